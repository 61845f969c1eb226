/*
 * Writes files, links and folders to disk under one home and keeps a list of the files and links
 * with their sizes and worth. Both files() overloads go through file(), and file(), text() and
 * link() write the entry first and then record it through add(). Random names and spread sizes
 * come from one generator, so an extra draw changes all that is drawn after it.
 */
#include "tests/engine/scan/MadeUpHome.h"

#include "tests/support/FixtureEntries.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <vector>

MadeUpHome::MadeUpHome(QByteArray home, quint32 seed)
    : m_home(std::move(home))
    , m_random(seed)
{
    FixtureEntries::makeFolder(m_home);
}

void MadeUpHome::add(Worth worth, const QByteArray& path, qint64 bytes)
{
    // Paths are joined as they stand, so the home must end in "/". Nothing checks for duplicates:
    // a path written twice is listed twice.
    m_files += HomeFile{m_home + path, bytes, worth};
}

void MadeUpHome::file(Worth worth, const QByteArray& path, qint64 bytes)
{
    FixtureEntries::makeFileOfSize(m_home + path, bytes);
    add(worth, path, bytes);
}

void MadeUpHome::text(Worth worth, const QByteArray& path, const QByteArray& content)
{
    FixtureEntries::makeFile(m_home + path, content);
    add(worth, path, content.size());
}

void MadeUpHome::link(Worth worth, const QByteArray& path, const QByteArray& target)
{
    // A link cannot be made in a folder that does not exist yet.
    FixtureEntries::makeFolder(m_home + path.left(path.lastIndexOf('/')));
    EXPECT_TRUE(FixtureEntries::makeLink(target, m_home + path)) << path.constData();
    add(worth, path, 0);
}

void MadeUpHome::folder(const QByteArray& path)
{
    // Not recorded, so an empty folder is missing from files().
    FixtureEntries::makeFolder(m_home + path);
}

void MadeUpHome::files(Worth worth, const QByteArray& folder, Sizes named)
{
    for (const auto& [name, bytes] : named)
        file(worth, folder + '/' + name, bytes);
}

void MadeUpHome::files(Worth worth, const QByteArray& folder, int count, qint64 bytes,
                       const std::function<QByteArray(int)>& name)
{
    // Sizes spread evenly over three orders of magnitude, as cache entries are: many small
    // ones, a few that hold most of the bytes.
    std::uniform_real_distribution<double> magnitude(0.0, std::log(1000.0));
    std::vector<double> weights(static_cast<std::size_t>(count));
    for (double& weight : weights)
        weight = std::exp(magnitude(m_random));
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    qint64 left = bytes;
    for (int i = 0; i < count; ++i) {
        // Shares are rounded down and the last file takes the rest, so the sizes add up to exactly
        // `bytes`: 10 bytes at weights 1, 1 and 2 give 2, 2 and 6.
        const qint64 size =
            i + 1 == count ? left : std::min(left, qint64(double(bytes) * weights[i] / sum));
        file(worth, folder + '/' + name(i), size);
        left -= size;
    }
}

QByteArray MadeUpHome::hex(int count, bool upper)
{
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::uniform_int_distribution<int> digit(0, 15);
    QByteArray text(count, '0');
    for (char& c : text)
        c = digits[digit(m_random)];
    return text;
}

QByteArray MadeUpHome::uuid()
{
    return hex(8) + '-' + hex(4) + '-' + hex(4) + '-' + hex(4) + '-' + hex(12);
}
