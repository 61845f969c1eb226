#include "engine/scan/WildcardSet.h"
#include "tests/engine/scan/WildcardMatch.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* pattern;
    const char* name;
    bool matches;
};

TEST(WildcardSetTest, NamesMatchByTheClassicWildcardRules)
{
    const Case cases[] = {
        // Case does not matter, on either side.
        {"*.tmp", "REPORT.TMP", true},
        {"*.TMP", "report.tmp", true},
        {"Thumbs.db", "thumbs.DB", true},
        {"*.tmp", "report.tmp.txt", false},
        {"*.tmp", "tmp", false},
        // "*" and "?"
        {"*", "anything at all", true},
        {"?", "a", true},
        {"?", "ab", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"*~", "notes.txt~", true},
        {"*cache*", "thumbnail-CACHE-1", true},
        {"core.*", "core.1234", true},
        {"*.t?p", "x.tmp", true},
        {"*.t?p", "x.tp", false},
        {"a*b*c", "a-bb-c", true},
        {"a*b*c", "a-bb-cd", false},
        {"*a*a*a*b", "aaaaaaaaaaaaaaaaaaaac", false},
        // A final ".*" may also match the end of the name.
        {"*.*", "Makefile", true},
        {"*.*", ".bashrc", true},
        {"~*.*", "~lock", true},
        {"~*.*", "~$report.docx", true},
        {"~*.*", "report~", false},
        {"core.*", "core", true},
        {"core.*", "corefile", false},
        {"a?.*", "ab", true},
        {"a?.*", "ab.c", true},
        {"a?.*", "abc", false},
        {"a?.*", "a.", true},
        {"*.b.*", "a", false},
        {"*.b.*", "a.b", true},
        {".*", ".hidden", true},
        {".*", "visible", false},
        // "?" is one character, however many bytes it takes.
        {"?.txt", "\xc3\xa9.txt", true},
        {"caf?", "caf\xc3\xa9", true},
        {"CAF\xc3\x89*", "caf\xc3\xa9-latte", true},
        // Patterns that can match nothing.
        {"", "", false},
        {"", "a", false},
        {"sub/*.tmp", "x.tmp", false},
        {"*/", "x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " ~ " + c.name);
        EXPECT_EQ(WildcardMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)),
                  c.matches);
    }
}

TEST(WildcardSetTest, ReportsEveryMatchingPatternInOrder)
{
    WildcardSet set({QStringLiteral("*.tmp"), QStringLiteral("x*"), QStringLiteral("*.log"),
                     QStringLiteral("*.*")});
    std::vector<int> hits;
    set.match("x.tmp", hits);
    EXPECT_EQ(hits, (std::vector<int>{0, 1, 3}));
    set.match("plain", hits);
    EXPECT_EQ(hits, (std::vector<int>{3}));
    // "." and ".." are never entries of a listing.
    set.match(".", hits);
    EXPECT_TRUE(hits.empty());
    set.match("..", hits);
    EXPECT_TRUE(hits.empty());
    // A name that is not valid UTF-8 still matches by its readable parts.
    set.match("junk\xff.tmp", hits);
    EXPECT_EQ(hits, (std::vector<int>{0, 3}));
}

} // namespace
