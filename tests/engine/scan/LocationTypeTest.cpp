/*
 * Checks what LocationType makes of a filter's text: the place it starts from, the number of parts
 * below it, how one part matches a name, and the sentence that explains it. The home and cache
 * folders are handed to parse() as made-up paths, so the expected places are fixed strings.
 */
#include "engine/scan/LocationType.h"

#include <gtest/gtest.h>

namespace {

struct Parsed {
    QByteArray place;
    int parts = 0;
};

// Takes the place and the count out of the parsed type, so that a case compares plain values;
// nullopt means the filter names no place.
std::optional<Parsed> parsed(const char* filter, const QByteArray& cacheHome = "/cache")
{
    const auto type = LocationType::parse(QString::fromUtf8(filter), "/home/ann", cacheHome);
    if (!type)
        return std::nullopt;
    return Parsed{type->place(), type->partCount()};
}

// The place of a filter is its leading folders without wildcards, never its last part;
// "~/" is the home folder and "~/.cache/" the cache folder wherever that is.
TEST(LocationTypeTest, AFilterIsSplitIntoItsPlaceAndTheParts)
{
    const struct {
        const char* filter;
        const char* place; // nullptr: names no place
        int parts;
    } cases[] = {
        {"~/.cache/thumbnails/*", "/cache/thumbnails/", 1},
        {"~/.cache/mozilla/firefox/*/cache2/*", "/cache/mozilla/firefox/", 3},
        {"~/.cache", "/home/ann/", 1},
        {"~/.npm/_cacache", "/home/ann/.npm/", 1},
        {"/var/tmp/*/x?", "/var/tmp/", 2},
        {"/*", "/", 1},
        {"~/*/Cache/*", "/home/ann/", 3},
        {"thumbnails/*", nullptr, 0},
        {"~thumbs/*", nullptr, 0},
        {"~/.cache/", nullptr, 0},
        {"/var//tmp", nullptr, 0},
        {"/var/../etc/*", nullptr, 0},
        {"~/./x", nullptr, 0},
        {"*.tmp", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter);
        const auto result = parsed(c.filter);
        // An ASSERT leaves the whole test on a mismatch. Past it, a result means that c.place is
        // not null and can be compared.
        ASSERT_EQ(result.has_value(), c.place != nullptr);
        if (!result)
            continue;
        EXPECT_EQ(result->place, QByteArray(c.place));
        EXPECT_EQ(result->parts, c.parts);
    }
    // Without a cache folder of its own the cache is ~/.cache; without a home, "~/" is none.
    EXPECT_EQ(parsed("~/.cache/thumbnails/*", {})->place, "/home/ann/.cache/thumbnails/");
    EXPECT_FALSE(LocationType::parse(QStringLiteral("~/x/*"), {}, {}).has_value());
}

TEST(LocationTypeTest, PartsMatchByTheWildcardRulesOfNames)
{
    // Parts count from 0 below the place: "*" is 0, "CACHE2" is 1 and the last "*" is 2.
    const auto type = LocationType::parse(QStringLiteral("~/.cache/mozilla/firefox/*/CACHE2/*"),
                                          "/home/ann", "/cache");
    ASSERT_TRUE(type);
    EXPECT_TRUE(type->partMatches(0, "abcd.default-release"));
    // Case makes no difference: CACHE2 in the filter matches cache2.
    EXPECT_TRUE(type->partMatches(1, "cache2"));
    // A part has to match the whole name, not just its beginning.
    EXPECT_FALSE(type->partMatches(1, "cache22"));
    EXPECT_TRUE(type->partMatches(2, "entries"));
}

TEST(LocationTypeTest, OneLineSaysWhatAFilterMatches)
{
    EXPECT_EQ(LocationType::explain(QStringLiteral("~/.cache/thumbnails/*")),
              QStringLiteral("Lists every entry named like \"*\" in ~/.cache/thumbnails/, a "
                             "folder with all it holds"));
    EXPECT_EQ(LocationType::explain(QStringLiteral("~/.cache/mozilla/firefox/*/cache2/*")),
              QStringLiteral("Lists every entry named like \"*\" in the folders \"*/cache2\" of "
                             "~/.cache/mozilla/firefox/, a folder with all it holds"));
    EXPECT_EQ(LocationType::explain(QStringLiteral("*.tmp")),
              QStringLiteral("Lists every entry named like \"*.tmp\" in the folders searched"));
    EXPECT_TRUE(LocationType::explain(QStringLiteral("thumbnails/*")).startsWith(u'A'));
}

} // namespace
