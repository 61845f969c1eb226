#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

// File-name patterns with the wildcard rules stored junk-file types rely on: names match
// without regard to case, "*" stands for any run of characters and "?" for one character,
// and a final ".*" may also match the end of the name, so that "*.*" matches every name,
// "core.*" matches "core" and "~*.*" every name starting with "~". A pattern holding "/"
// or nothing at all matches no name.
//
// A scan matches every name of a tree against every pattern, so each pattern is sorted once
// into the cheapest check that decides it (exact name, prefix, suffix, infix, everything)
// and each name is folded to lower case once for all of them.
class WildcardSet final {
public:
    explicit WildcardSet(const QStringList& patterns);

    // The indices of the patterns that match the file name (bytes, as the file system
    // spells it), ascending, written to `hits`.
    void match(std::string_view name, std::vector<int>& hits);

    qsizetype size() const { return qsizetype(m_patterns.size()); }

private:
    enum class Kind { Nothing, Everything, Exact, Prefix, Suffix, Infix, ExactOrPrefix, Glob };
    struct Pattern {
        Kind kind = Kind::Nothing;
        std::string text;       // folded literal, or the whole folded glob
        std::string withoutDot; // Glob ending in ".*": the glob without it
    };

    static Pattern compile(const QString& pattern);
    static bool matches(const Pattern& pattern, std::string_view name);

    std::vector<Pattern> m_patterns;
    std::string m_folded; // the name being matched, folded (kept to spare an allocation)
};
