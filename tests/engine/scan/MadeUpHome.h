#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <functional>
#include <initializer_list>
#include <random>
#include <utility>

// What a careful cleaner does with a file of a made-up home, decided by what the file is on
// a real system, not by what a rule of the scan would catch.
enum class Worth {
    Reclaimable,   // junk or a cache the application makes again: taken
    CostlyToFetch, // a cache that takes long or costs money to get again: listed unticked
    Kept,          // what the user keeps: never listed
};

// One file or link a made-up home holds.
struct HomeFile {
    QByteArray path; // absolute
    qint64 bytes = 0;
    Worth worth = Worth::Kept;
};

// Writes a home folder as applications lay out their files, recording each file with what
// it is worth. Sizes are the files' lengths; the files themselves are sparse, so a home of
// gigabytes takes no room. Names and sizes that stand for many (cache entries, hashes) are
// drawn from a generator seeded by the home, so a home is the same at every run.
class MadeUpHome final {
public:
    MadeUpHome(QByteArray home, quint32 seed);

    // The home folder, ending in "/".
    const QByteArray& home() const { return m_home; }
    const QList<HomeFile>& files() const { return m_files; }

    // A file at `path` below the home of `bytes` bytes.
    void file(Worth worth, const QByteArray& path, qint64 bytes);
    // A file at `path` below the home holding `content`.
    void text(Worth worth, const QByteArray& path, const QByteArray& content);
    // A symbolic link at `path` below the home pointing at `target`.
    void link(Worth worth, const QByteArray& path, const QByteArray& target);
    // An empty folder at `path` below the home.
    void folder(const QByteArray& path);

    // Files of these names (they may hold folders) and sizes in `folder`.
    using Sizes = std::initializer_list<std::pair<const char*, qint64>>;
    void files(Worth worth, const QByteArray& folder, Sizes named);
    // `count` files in `folder` named by `name` (given their number; it may hold folders),
    // `bytes` bytes in all, spread from small to large.
    void files(Worth worth, const QByteArray& folder, int count, qint64 bytes,
               const std::function<QByteArray(int)>& name);

    // `count` random lowercase hexadecimal digits; uppercase with `upper`.
    QByteArray hex(int count, bool upper = false);
    // A random UUID in its usual spelling.
    QByteArray uuid();

    // Units, so sizes read as they are meant.
    static constexpr qint64 KiB = 1024;
    static constexpr qint64 MiB = 1024 * KiB;
    static constexpr qint64 GiB = 1024 * MiB;

private:
    void add(Worth worth, const QByteArray& path, qint64 bytes);

    QByteArray m_home;
    QList<HomeFile> m_files;
    std::mt19937 m_random;
};
