#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

// What the round-trip harnesses share: a failed property aborts, so libFuzzer keeps the
// input that broke it.
inline void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "round trip broken: %s\n", property);
    std::abort();
}

// A data folder for the whole run (put TMPDIR on a RAM disk to spare the disk).
inline const QString& fuzzFolder()
{
    static QTemporaryDir folder;
    static const QString path = folder.path() + u'/';
    return path;
}
