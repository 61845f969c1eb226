#include "engine/scan/WildcardSet.h"

#include <QByteArray>

#include <algorithm>

namespace {

bool isWildcard(char c)
{
    return c == '*' || c == '?';
}

bool hasWildcard(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), isWildcard);
}

bool allStars(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '*'; });
}

// Bytes of the UTF-8 character that starts with `lead` ("?" and "*" step over characters,
// not bytes). A stray continuation byte counts as a character of its own.
size_t characterLength(unsigned char lead)
{
    if (lead < 0xC0)
        return 1;
    if (lead < 0xE0)
        return 2;
    if (lead < 0xF0)
        return 3;
    return 4;
}

std::string fold(const QString& text)
{
    const QByteArray folded = text.toCaseFolded().toUtf8();
    return {folded.constData(), size_t(folded.size())};
}

// Folds a name into `out`: ASCII byte by byte, which is what nearly every name is; any other
// name through Unicode case folding, so that it compares with the folded patterns.
void foldName(std::string_view name, std::string& out)
{
    out.resize(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0x80) {
            out = fold(QString::fromUtf8(name.data(), qsizetype(name.size())));
            return;
        }
        out[i] = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    }
}

// "*" and "?" over folded UTF-8 text; the last star is retried one character further on
// each mismatch, which keeps the match linear for the patterns people write.
bool glob(std::string_view pattern, std::string_view name)
{
    size_t p = 0;
    size_t n = 0;
    size_t starPattern = std::string_view::npos;
    size_t starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starPattern = ++p;
            starName = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += characterLength(static_cast<unsigned char>(name[n]));
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starPattern != std::string_view::npos) {
            p = starPattern;
            starName += characterLength(static_cast<unsigned char>(name[starName]));
            n = starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size() && n == name.size();
}

} // namespace

WildcardSet::WildcardSet(const QStringList& patterns)
{
    m_patterns.reserve(size_t(patterns.size()));
    for (const QString& pattern : patterns)
        m_patterns.push_back(compile(pattern));
}

WildcardSet::Pattern WildcardSet::compile(const QString& pattern)
{
    Pattern compiled;
    if (pattern.isEmpty() || pattern.contains(u'/'))
        return compiled;
    const std::string text = fold(pattern);
    const std::string_view view = text;
    if (allStars(view))
        return {Kind::Everything, {}, {}};

    if (view.ends_with(".*")) {
        // The classic search lets a final ".*" also match the end of the name, so "X.*"
        // matches what "X.*" and what "X" match.
        const std::string_view head = view.substr(0, view.size() - 2);
        if (head.empty())
            return {Kind::Prefix, ".", {}};
        if (allStars(head))
            return {Kind::Everything, {}, {}};
        if (!hasWildcard(head))
            return {Kind::ExactOrPrefix, std::string(head), {}};
        // "lit*.*" matches every name "lit*" matches, and nothing else.
        const std::string_view lit = head.substr(0, head.size() - 1);
        if (head.back() == '*' && !hasWildcard(lit))
            return {Kind::Prefix, std::string(lit), {}};
        return {Kind::Glob, text, std::string(head)};
    }

    if (!hasWildcard(view))
        return {Kind::Exact, text, {}};
    const std::string_view inner = view.substr(1, view.size() >= 2 ? view.size() - 2 : 0);
    if (view.size() >= 3 && view.front() == '*' && view.back() == '*' && !hasWildcard(inner))
        return {Kind::Infix, std::string(inner), {}};
    if (view.front() == '*' && !hasWildcard(view.substr(1)))
        return {Kind::Suffix, std::string(view.substr(1)), {}};
    if (view.back() == '*' && !hasWildcard(view.substr(0, view.size() - 1)))
        return {Kind::Prefix, std::string(view.substr(0, view.size() - 1)), {}};
    return {Kind::Glob, text, {}};
}

bool WildcardSet::matches(const Pattern& pattern, std::string_view name)
{
    switch (pattern.kind) {
    case Kind::Nothing:
        return false;
    case Kind::Everything:
        return true;
    case Kind::Exact:
        return name == pattern.text;
    case Kind::Prefix:
        return name.starts_with(pattern.text);
    case Kind::Suffix:
        return name.ends_with(pattern.text);
    case Kind::Infix:
        return name.find(pattern.text) != std::string_view::npos;
    case Kind::ExactOrPrefix:
        return name.starts_with(pattern.text) &&
               (name.size() == pattern.text.size() || name[pattern.text.size()] == '.');
    case Kind::Glob:
        return glob(pattern.text, name) ||
               (!pattern.withoutDot.empty() && glob(pattern.withoutDot, name));
    }
    return false;
}

void WildcardSet::match(std::string_view name, std::vector<int>& hits)
{
    hits.clear();
    if (m_patterns.empty() || name.empty() || name == "." || name == "..")
        return;
    foldName(name, m_folded);
    for (size_t i = 0; i < m_patterns.size(); ++i) {
        if (matches(m_patterns[i], m_folded))
            hits.push_back(int(i));
    }
}
