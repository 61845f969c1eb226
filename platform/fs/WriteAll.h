#pragma once

#include <QByteArrayView>

// Writes all of `bytes` to the descriptor, going on after a signal or a short write; false,
// with errno set, when a write fails.
bool WriteAll(int fd, QByteArrayView bytes);
