#pragma once

#include <QByteArray>

class MadeUpHome;

// A developer's tools and projects, laid out as the tools lay out their files. Paths are
// below the home.
namespace MadeUpDeveloperTools {

// A Rust project in `folder`, with what Cargo built in its target folder.
void rustProject(MadeUpHome& home, const QByteArray& folder);
// A Python project in `folder`, with its virtual environment and its tools' caches.
void pythonProject(MadeUpHome& home, const QByteArray& folder);
// A TypeScript project in `folder` whose code has a module called Cache, with its packages.
void nodeProject(MadeUpHome& home, const QByteArray& folder);
// A backup tool in Go that honours cache tags, with tags that must not be honoured among
// its test files.
void backupToolProject(MadeUpHome& home, const QByteArray& folder);
// A tool that reads browsers' disk caches, with a browser profile among its test files.
void cacheReaderProject(MadeUpHome& home, const QByteArray& folder);
// A Java project in `folder` where the virtual machine crashed once.
void javaProject(MadeUpHome& home, const QByteArray& folder);

// The toolchains and package managers' stores: Go's build cache, Cargo and rustup, pip,
// npm, node-gyp and pre-commit.
void toolchains(MadeUpHome& home);
// A JetBrains IDE: its settings and plugins, and the indexes it rebuilds slowly.
void jetBrainsIde(MadeUpHome& home);
// Machine learning models and the browsers that test tools download, with the login of the
// model hub beside its models.
void downloadedModels(MadeUpHome& home);

} // namespace MadeUpDeveloperTools
