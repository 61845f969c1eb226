#pragma once

#include "tests/engine/scan/MadeUpHome.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QtGlobal>

// Desktop applications and what a desktop session keeps, laid out as they lay out their
// files, wherever a packaging puts them. Paths are below the home.
namespace MadeUpApplications {

// A Gecko application (Firefox, Thunderbird): the profile `profile` in `data`
// (".mozilla/firefox") and its caches, `cacheBytes` in all, in `cache`
// (".cache/mozilla/firefox").
void gecko(MadeUpHome& home, const QByteArray& data, const QByteArray& cache,
           const QByteArray& profile, qint64 cacheBytes);

// Steam run with `base` as its home ("" for the home itself): a native game and one run by
// Proton, their files, saves and shader caches, and the user's settings.
void steam(MadeUpHome& home, const QByteArray& base);

// Spotify's cache of streamed music, `cacheBytes`, in the cache home `cacheHome`, and its
// settings in `configHome`.
void spotify(MadeUpHome& home, const QByteArray& cacheHome, const QByteArray& configHome,
             qint64 cacheBytes);

// LibreOffice's user profile in the configuration home `configHome`: its settings, macros
// and the extensions installed, which LibreOffice keeps in a folder it calls a cache.
void libreOffice(MadeUpHome& home, const QByteArray& configHome);

// The folder a Flatpak application `id` has in the home (".var/app/ID"), with the font
// cache and the settings every such application keeps.
QByteArray flatpak(MadeUpHome& home, const QByteArray& id);

// The folder a Snap has in the home ("snap/NAME"): the data of each of its `revisions`, the
// last one linked as `current`, and its common folder.
QByteArray snap(MadeUpHome& home, const QByteArray& name, const QByteArrayList& revisions);

// Fontconfig's cache in the cache home `cacheHome`, which it tags as a cache.
void fontCache(MadeUpHome& home, const QByteArray& cacheHome, int files);

// A CACHEDIR.TAG in `folder`, as the program `maker` writes it: the signature, then a comment.
void cacheTag(MadeUpHome& home, Worth worth, const QByteArray& folder, const QByteArray& maker);

// What a desktop session piles up in ~/.cache (thumbnails, GStreamer's registry, Tracker's
// index, Mesa's shader caches, ...), and the cleaner's own cache there.
void desktopCaches(MadeUpHome& home, qint64 thumbnailBytes);

// What every user keeps: the shell's settings and history, keys, keyrings and the
// desktop's settings.
void userBasics(MadeUpHome& home);

} // namespace MadeUpApplications
