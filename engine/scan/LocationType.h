#pragma once

#include "engine/scan/WildcardSet.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

// A junk-file type whose filter names places rather than names: it holds a "/" and begins
// with "~/" (the home folder; "~/.cache/" is the cache folder, $XDG_CACHE_HOME when set) or
// "/". Its leading folders without wildcards are the place where it lies, walked only
// there; the rest is matched folder by folder with the wildcard rules of names, and an
// entry that matches the last part is listed, a folder as one row with all it holds.
// "~/.cache/mozilla/firefox/*/cache2/*" lists everything in the cache2 folder of every
// Firefox profile, and nothing else.
class LocationType final {
public:
    // Whether the filter is meant to name places: it holds a "/".
    static bool namesPlaces(const QString& filter);

    // Whether the filter looks inside a folder named as a cache: one of its folders (every
    // part but the last) has "cache" in its name, in any case (".cache", "cache2", "GLCache",
    // "_cacache", "shadercache", "CachedData").
    static bool looksInACache(const QString& filter);

    // Why `filter`, which holds a "/", names no place; empty when it names one. Such a
    // filter begins with "~/" or "/", has at least one part after its place, and no part
    // is empty, "." or "..".
    static QString whyNotAPlace(const QString& filter);

    // The filter's place with "~/" taken as `home` and "~/.cache/" as `cacheHome`
    // (absolute folders, with or without a final "/"); none when it names no place, or
    // names the home folder while `home` is empty.
    static std::optional<LocationType> parse(const QString& filter, const QByteArray& home,
                                             const QByteArray& cacheHome);

    // A place of the system below `root` (a folder, followed when it is a link): the
    // entries matching one of `names` and none of `leftAlone` in the folders `folders`
    // ("var/log/journal/*", whose parts are matched as a filter's are). None when `folders`
    // names no place. Below "/" the way to the place may cross onto the machine's other
    // mounts (/var on a partition of its own); below any other root it never does.
    static std::optional<LocationType> inSystem(const QByteArray& root, const QString& folders,
                                                const QStringList& names,
                                                const QStringList& leftAlone);

    // The folder opened first, by its path (a link there is followed, as for any root):
    // the home folder, the cache folder or "/". Ends in "/".
    const QByteArray& base() const { return m_base; }
    // The folders below the base down to the place, each opened in the previous one
    // without following a link.
    const std::vector<QByteArray>& placeFolders() const { return m_placeFolders; }
    // Whether the steps down to the place may go onto another mount.
    bool stepsOntoOtherMounts() const { return m_stepsOntoOtherMounts; }
    // The base and the place folders as one path, ending in "/".
    QByteArray place() const;

    // The parts matched below the place, folder by folder; the last names what is listed.
    int partCount() const { return int(m_parts.size()); }
    bool partMatches(int part, std::string_view name) const;
    // Whether the part is a plain name, without wildcards.
    bool partIsName(int part) const;

    // One line that says what the filter will match, for the add-type dialog.
    static QString explain(const QString& filter);

private:
    QByteArray m_base;
    std::vector<QByteArray> m_placeFolders;
    std::vector<QString> m_parts;
    mutable std::vector<WildcardSet> m_matchers;
    mutable std::optional<WildcardSet> m_leftAlone; // by the last part
    bool m_stepsOntoOtherMounts = false;
    mutable std::vector<int> m_hits;
};
