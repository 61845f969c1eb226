#pragma once

#include <QByteArrayView>

#include <vector>

// A relative path (no leading "/") split into the folders to step through, in order, and the
// name of the entry in the last of them; empty steps ("a//b", a final "/") are dropped. False
// when it names no entry, or has a "." or ".." step, which a verified walk never takes.
bool SplitPathSteps(QByteArrayView path, std::vector<QByteArrayView>& folders,
                    QByteArrayView& name);
