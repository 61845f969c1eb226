#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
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

// Puts `bytes` into the file at `path`, as the data file the harness reads.
inline void writeFile(const QString& path, QByteArrayView bytes)
{
    QFile out(path);
    require(out.open(QIODevice::WriteOnly | QIODevice::Truncate), "the file can be written");
    require(out.write(bytes.data(), bytes.size()) == bytes.size(), "the file is written whole");
}

// What the file at `path` holds now.
inline QByteArray contents(const QString& path)
{
    QFile file(path);
    require(file.open(QIODevice::ReadOnly), "the written file can be read");
    return file.readAll();
}
