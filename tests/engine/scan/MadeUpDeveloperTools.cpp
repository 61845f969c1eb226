#include "tests/engine/scan/MadeUpDeveloperTools.h"

#include "tests/engine/scan/MadeUpApplications.h"
#include "tests/engine/scan/MadeUpChromium.h"
#include "tests/engine/scan/MadeUpHome.h"

#include <utility>

namespace MadeUpDeveloperTools {

namespace {

constexpr qint64 KiB = MadeUpHome::KiB;
constexpr qint64 MiB = MadeUpHome::MiB;

using MadeUpApplications::cacheTag;

// The crates a small Rust program depends on, by the names Cargo gives their files.
constexpr const char* crates[] = {
    "serde-1.0.203",        "serde_json-1.0.117", "serde_derive-1.0.203", "syn-2.0.66",
    "proc-macro2-1.0.85",   "quote-1.0.36",       "clap-4.5.7",           "clap_builder-4.5.7",
    "regex-1.10.5",         "regex-syntax-0.8.4", "memchr-2.7.4",         "tokio-1.38.0",
    "mio-0.8.11",           "libc-0.2.155",       "anyhow-1.0.86",        "chrono-0.4.38",
    "unicode-ident-1.0.12", "itoa-1.0.11",        "ryu-1.0.18",           "bytes-1.6.0",
    "aho-corasick-1.1.3",   "once_cell-1.19.0",   "log-0.4.21",           "cfg-if-1.0.0",
};

// The name of the crate `i`, without its version.
QByteArray crateName(int i)
{
    const QByteArray crate(crates[i]);
    return crate.left(crate.lastIndexOf('-'));
}

// A Git repository's own files: the history of the project.
void gitRepository(MadeUpHome& home, const QByteArray& folder, qint64 packBytes)
{
    const QByteArray git = folder + "/.git";
    home.text(Worth::Kept, git + "/HEAD", "ref: refs/heads/main\n");
    home.text(Worth::Kept, git + "/config", "[core]\n\trepositoryformatversion = 0\n");
    home.text(Worth::Kept, git + "/description", "Unnamed repository\n");
    home.file(Worth::Kept, git + "/index", 24 * KiB);
    home.text(Worth::Kept, git + "/refs/heads/main", home.hex(40) + '\n');
    home.file(Worth::Kept, git + "/logs/HEAD", 9 * KiB);
    home.file(Worth::Kept, git + "/hooks/pre-commit.sample", 1 * KiB + 600);
    home.text(Worth::Kept, git + "/info/exclude", "# git ls-files --others --exclude-from\n");
    const QByteArray pack = git + "/objects/pack/pack-" + home.hex(40);
    home.file(Worth::Kept, pack + ".pack", packBytes);
    home.file(Worth::Kept, pack + ".idx", packBytes / 40 + 1 * KiB);
    home.file(Worth::Kept, git + "/objects/" + home.hex(2) + '/' + home.hex(38), 900);
}

// What Cargo builds of the crates in one of its build folders (debug, release).
void builtCrates(MadeUpHome& home, const QByteArray& profile, qint64 bytes)
{
    home.files(Worth::Reclaimable, profile + "/deps", int(std::size(crates)) * 2, bytes * 7 / 10,
               [&home](int i) -> QByteArray {
                   return "lib" + crateName(i / 2).replace('-', '_') + '-' + home.hex(16) +
                          (i % 2 ? ".rmeta" : ".rlib");
               });
    home.files(
        Worth::Reclaimable, profile + "/.fingerprint", int(std::size(crates)), 400 * KiB,
        [&home](int i) -> QByteArray { return crateName(i) + '-' + home.hex(16) + "/lib.json"; });
    home.files(Worth::Reclaimable, profile + "/build", 4, bytes / 10, [&home](int i) -> QByteArray {
        return QByteArray(i % 2 ? "serde" : "libc") + '-' + home.hex(16) + "/build-script-build";
    });
    home.files(Worth::Reclaimable, profile + "/incremental/tally-" + home.hex(13), 6,
               bytes - bytes * 7 / 10 - bytes / 10, [&home](int i) -> QByteArray {
                   const char* names[] = {"dep-graph.bin", "query-cache.bin", "work-products.bin"};
                   return i < 3 ? QByteArray(names[i]) : home.hex(16) + ".o";
               });
}

} // namespace

void rustProject(MadeUpHome& home, const QByteArray& folder)
{
    home.files(Worth::Kept, folder,
               {{"Cargo.toml", 600},
                {"Cargo.lock", 31 * KiB},
                {"README.md", 2 * KiB},
                {"src/main.rs", 5 * KiB},
                {"src/report.rs", 11 * KiB}});
    home.text(Worth::Kept, folder + "/.gitignore", "/target\n");
    gitRepository(home, folder, 1 * MiB + 300 * KiB);
    const QByteArray target = folder + "/target";
    cacheTag(home, Worth::Reclaimable, target, "cargo");
    home.file(Worth::Reclaimable, target + "/.rustc_info.json", 1 * KiB);
    home.file(Worth::Reclaimable, target + "/debug/.cargo-lock", 0);
    home.file(Worth::Reclaimable, target + "/debug/tally", 48 * MiB);
    home.file(Worth::Reclaimable, target + "/debug/tally.d", 300);
    builtCrates(home, target + "/debug", 260 * MiB);
    home.file(Worth::Reclaimable, target + "/release/tally", 9 * MiB);
    builtCrates(home, target + "/release", 90 * MiB);
}

void pythonProject(MadeUpHome& home, const QByteArray& folder)
{
    home.files(Worth::Kept, folder,
               {{"pyproject.toml", 1 * KiB},
                {"README.md", 3 * KiB},
                {"src/ledger/__init__.py", 60},
                {"src/ledger/core.py", 14 * KiB},
                {"src/ledger/cli.py", 4 * KiB},
                {"tests/test_core.py", 9 * KiB}});
    gitRepository(home, folder, 700 * KiB);
    const QByteArray venv = folder + "/.venv";
    home.text(Worth::Kept, venv + "/pyvenv.cfg", "home = /usr/bin\nversion = 3.11.2\n");
    home.link(Worth::Kept, venv + "/bin/python", "/usr/bin/python3");
    home.files(Worth::Kept, venv,
               {{"bin/activate", 2 * KiB},
                {"bin/pytest", 220},
                {"lib/python3.11/site-packages/numpy/__init__.py", 16 * KiB},
                {"lib/python3.11/site-packages/numpy/core/"
                 "_multiarray_umath.cpython-311-x86_64-linux-gnu.so",
                 30 * MiB},
                {"lib/python3.11/site-packages/requests/__init__.py", 5 * KiB},
                {"lib/python3.11/site-packages/requests-2.32.3.dist-info/RECORD", 4 * KiB}});
    // The tools' caches, each tagged by the tool that made it.
    const QByteArray pytest = folder + "/.pytest_cache";
    cacheTag(home, Worth::Reclaimable, pytest, "pytest");
    home.files(Worth::Reclaimable, pytest,
               {{"README.md", 302},
                {".gitignore", 37},
                {"v/cache/nodeids", 4 * KiB},
                {"v/cache/lastfailed", 120},
                {"v/cache/stepwise", 2}});
    const QByteArray mypy = folder + "/.mypy_cache";
    cacheTag(home, Worth::Reclaimable, mypy, "mypy");
    home.file(Worth::Reclaimable, mypy + "/.gitignore", 34);
    home.files(Worth::Reclaimable, mypy + "/3.11", 40, 26 * MiB, [](int i) -> QByteArray {
        return "module" + QByteArray::number(i / 2) + (i % 2 ? ".meta.json" : ".data.json");
    });
    const QByteArray ruff = folder + "/.ruff_cache";
    cacheTag(home, Worth::Reclaimable, ruff, "ruff");
    home.file(Worth::Reclaimable, ruff + "/.gitignore", 34);
    home.file(Worth::Reclaimable, ruff + "/0.4.8/" + QByteArray("14912339427190471152"), 21 * KiB);
}

void nodeProject(MadeUpHome& home, const QByteArray& folder)
{
    home.files(Worth::Kept, folder,
               {{"package.json", 1 * KiB},
                {"package-lock.json", 420 * KiB},
                {"tsconfig.json", 600},
                {"src/index.ts", 3 * KiB},
                {"src/Cache/index.ts", 400},
                {"src/Cache/lru.ts", 5 * KiB},
                {"src/Cache/lru.test.ts", 6 * KiB}});
    gitRepository(home, folder, 2 * MiB);
    home.files(Worth::Kept, folder + "/node_modules",
               {{".package-lock.json", 400 * KiB},
                {"typescript/package.json", 3 * KiB},
                {"typescript/lib/typescript.js", 8 * MiB + 700 * KiB},
                {"react/index.js", 190},
                {"react/cjs/react.development.js", 85 * KiB},
                {"webpack/lib/index.js", 20 * KiB}});
    // What the build tools keep to build faster, by the convention of node_modules/.cache.
    home.files(Worth::Reclaimable, folder + "/node_modules/.cache/babel-loader", 30, 3 * MiB,
               [&home](int) -> QByteArray { return home.hex(64) + ".json"; });
    home.files(Worth::Reclaimable, folder + "/node_modules/.cache/webpack/default-development",
               {{"0.pack", 14 * MiB}, {"index.pack", 1 * MiB + 300 * KiB}});
}

void backupToolProject(MadeUpHome& home, const QByteArray& folder)
{
    home.files(Worth::Kept, folder,
               {{"go.mod", 300},
                {"go.sum", 6 * KiB},
                {"main.go", 4 * KiB},
                {"internal/exclude/cachedir.go", 2 * KiB},
                {"internal/exclude/cachedir_test.go", 3 * KiB}});
    gitRepository(home, folder, 900 * KiB);
    // Tags that are no cache tag: the signature must be exact.
    const std::pair<const char*, QByteArray> notTags[] = {
        {"wrong-signature", "Signature: 00000000000000000000000000000000\n"},
        {"cut-short", "Signature: 8a477f59"},
        {"lower-case", "signature: 8a477f597d28d172789f06886806bc55\n"},
    };
    for (const auto& [name, text] : notTags) {
        const QByteArray data = folder + "/testdata/" + name;
        home.text(Worth::Kept, data + "/CACHEDIR.TAG", text);
        home.file(Worth::Kept, data + "/family-photo.jpg", 2 * MiB + 100 * KiB);
    }
}

void cacheReaderProject(MadeUpHome& home, const QByteArray& folder)
{
    home.files(Worth::Kept, folder,
               {{"pyproject.toml", 800},
                {"chrome_cache/__init__.py", 100},
                {"chrome_cache/simple.py", 9 * KiB},
                {"chrome_cache/blockfile.py", 12 * KiB},
                {"tests/test_simple.py", 5 * KiB}});
    gitRepository(home, folder, 400 * KiB);
    // A profile copied for the tests, caches included: the project's own files now.
    const QByteArray profile = folder + "/tests/data/Default";
    home.text(Worth::Kept, profile + "/Preferences", "{}");
    MadeUpChromium::simpleCache(home, Worth::Kept, profile + "/Cache/Cache_Data", 6, 300 * KiB);
    MadeUpChromium::simpleCache(home, Worth::Kept, profile + "/Code Cache/js", 3, 40 * KiB);
    MadeUpChromium::blockFileCache(home, Worth::Kept, profile + "/GPUCache", 0, 0);
}

void javaProject(MadeUpHome& home, const QByteArray& folder)
{
    home.files(Worth::Kept, folder,
               {{"pom.xml", 3 * KiB}, {"src/main/java/org/example/App.java", 2 * KiB}});
    gitRepository(home, folder, 300 * KiB);
    home.file(Worth::Reclaimable, folder + "/hs_err_pid48211.log", 92 * KiB);
}

void toolchains(MadeUpHome& home)
{
    home.files(Worth::Reclaimable, ".cache/go-build", {{"README", 92}, {"trim.txt", 10}});
    home.files(Worth::Reclaimable, ".cache/go-build", 200, 260 * MiB, [&home](int i) -> QByteArray {
        return home.hex(2) + '/' + home.hex(64) + (i % 3 ? "-d" : "-a");
    });

    // Cargo keeps what it downloaded and what it unpacked of it; builds need the unpacked
    // sources and the registry's index, not the downloads.
    home.files(Worth::Kept, ".cargo",
               {{"env", 200},
                {"config.toml", 120},
                {"bin/cargo-watch", 8 * MiB},
                {".package-cache", 0},
                {".global-cache", 300 * KiB}});
    const QByteArray registry = ".cargo/registry/";
    const QByteArray index = "index.crates.io-6f17d22bba15001f";
    home.files(Worth::Reclaimable, registry + "cache/" + index, int(std::size(crates)), 80 * MiB,
               [](int i) -> QByteArray { return QByteArray(crates[i]) + ".crate"; });
    home.text(Worth::Kept, registry + "index/" + index + "/config.json",
              R"({"dl":"https://static.crates.io/crates"})");
    home.files(Worth::Kept, registry + "index/" + index + "/.cache", int(std::size(crates)),
               5 * MiB, [](int i) -> QByteArray {
                   const QByteArray name = crateName(i);
                   return name.left(2) + '/' + name.mid(2, 2) + '/' + name;
               });
    home.files(Worth::Kept, registry + "src/" + index, int(std::size(crates)) * 2, 350 * MiB,
               [](int i) -> QByteArray {
                   return QByteArray(crates[i / 2]) + (i % 2 ? "/Cargo.toml" : "/src/lib.rs");
               });
    home.files(Worth::Kept, ".rustup",
               {{"settings.toml", 150},
                {"update-hashes/stable-x86_64-unknown-linux-gnu", 64},
                {"toolchains/stable-x86_64-unknown-linux-gnu/bin/rustc", 600 * KiB},
                {"toolchains/stable-x86_64-unknown-linux-gnu/bin/cargo", 30 * MiB},
                {"toolchains/stable-x86_64-unknown-linux-gnu/lib/librustc_driver-2f4e1c0a.so",
                 130 * MiB}});

    home.files(Worth::Reclaimable, ".cache/pip/http-v2", 120, 150 * MiB,
               [&home](int i) -> QByteArray {
                   const QByteArray key = home.hex(56);
                   return key.left(1) + '/' + key.mid(1, 1) + '/' + key.mid(2, 1) + '/' +
                          key.mid(3, 1) + '/' + key.mid(4, 1) + '/' + key + (i % 2 ? ".body" : "");
               });
    home.files(Worth::Reclaimable, ".cache/pip/wheels", 4, 30 * MiB, [&home](int i) -> QByteArray {
        return home.hex(2) + '/' + home.hex(2) + '/' + home.hex(52) + "/package" +
               QByteArray::number(i) + "-1.0-cp311-cp311-linux_x86_64.whl";
    });
    home.file(Worth::Reclaimable, ".cache/pip/selfcheck/" + home.hex(56) + ".json", 120);

    home.files(Worth::Reclaimable, ".npm/_cacache", 160, 120 * MiB, [&home](int i) -> QByteArray {
        const QByteArray where = i % 2 ? "content-v2/sha512/" : "index-v5/";
        return where + home.hex(2) + '/' + home.hex(2) + '/' + home.hex(i % 2 ? 124 : 60);
    });
    home.folder(".npm/_cacache/tmp");
    home.file(Worth::Kept, ".npm/_logs/2024-06-11T09_13_12_345Z-debug-0.log", 14 * KiB);
    home.file(Worth::Kept, ".npm/_update-notifier-last-checked", 0);

    home.files(Worth::Reclaimable, ".cache/node-gyp/20.11.0",
               {{"installVersion", 3},
                {"include/node/node.h", 60 * KiB},
                {"include/node/v8.h", 500},
                {"include/node/v8-isolate.h", 70 * KiB},
                {"include/node/openssl/opensslv.h", 4 * KiB}});
    home.files(Worth::Reclaimable, ".cache/pre-commit",
               {{"db.db", 20 * KiB},
                {"README", 200},
                {"repo2j6h9x3w/.pre-commit-hooks.yaml", 3 * KiB},
                {"repo2j6h9x3w/py_env-python3/bin/python", 0}});
    home.files(Worth::Reclaimable, ".cache/typescript/5.4",
               {{"package.json", 200},
                {"node_modules/@types/node/index.d.ts", 4 * KiB},
                {"node_modules/@types/node/fs.d.ts", 190 * KiB},
                {"node_modules/types-registry/index.json", 2 * MiB}});
}

void jetBrainsIde(MadeUpHome& home)
{
    const QByteArray version = "IntelliJIdea2024.1";
    home.files(Worth::Kept, ".config/JetBrains/" + version,
               {{"idea64.vmoptions", 120},
                {"idea.key", 2 * KiB},
                {"options/editor.xml", 1 * KiB},
                {"options/recentProjects.xml", 3 * KiB},
                {"options/jdk.table.xml", 2 * KiB},
                {"keymaps/My Keymap.xml", 4 * KiB},
                {"codestyles/Default.xml", 6 * KiB}});
    home.file(Worth::Kept, ".local/share/JetBrains/" + version + "/intellij-rust/lib/rust.jar",
              40 * MiB);
    const QByteArray cache = ".cache/JetBrains/" + version;
    home.files(Worth::CostlyToFetch, cache + "/caches", 6, 420 * MiB, [](int i) -> QByteArray {
        const char* names[] = {"content.dat",   "content.dat.len", "names.dat",
                               "attribute.dat", "records.dat",     "vfs.dat"};
        return QByteArray(names[i]);
    });
    home.files(Worth::CostlyToFetch, cache + "/index", 40, 900 * MiB,
               [](int i) -> QByteArray { return "stubs/stubs" + QByteArray::number(i) + ".dat"; });
    home.file(Worth::CostlyToFetch, cache + "/log/idea.log", 1 * MiB);
}

void downloadedModels(MadeUpHome& home)
{
    // The hub keeps the user's login in its folder in the cache home, beside the models.
    home.text(Worth::Kept, ".cache/huggingface/token", "hf_" + home.hex(34) + '\n');
    home.text(Worth::Kept, ".cache/huggingface/stored_tokens",
              "[laptop]\nhf_token = hf_" + home.hex(34) + '\n');
    const QByteArray hub = ".cache/huggingface/hub";
    home.text(Worth::CostlyToFetch, hub + "/version.txt", "1");
    const QByteArray model = hub + "/models--sentence-transformers--all-MiniLM-L6-v2";
    const QByteArray weights = home.hex(64);
    const QByteArray config = home.hex(40);
    const QByteArray commit = home.hex(40);
    home.file(Worth::CostlyToFetch, model + "/blobs/" + weights, 86 * MiB + 700 * KiB);
    home.file(Worth::CostlyToFetch, model + "/blobs/" + config, 612);
    home.text(Worth::CostlyToFetch, model + "/refs/main", commit);
    home.link(Worth::CostlyToFetch, model + "/snapshots/" + commit + "/model.safetensors",
              "../../blobs/" + weights);
    home.link(Worth::CostlyToFetch, model + "/snapshots/" + commit + "/config.json",
              "../../blobs/" + config);

    home.file(Worth::CostlyToFetch, ".cache/torch/hub/checkpoints/resnet18-f37072fd.pth",
              44 * MiB + 700 * KiB);

    const QByteArray browsers = ".cache/ms-playwright";
    home.files(Worth::CostlyToFetch, browsers + "/chromium-1117",
               {{"INSTALLATION_COMPLETE", 0},
                {"DEPENDENCIES_VALIDATED", 0},
                {"chrome-linux/chrome", 250 * MiB},
                {"chrome-linux/resources.pak", 14 * MiB},
                {"chrome-linux/icudtl.dat", 10 * MiB},
                {"chrome-linux/locales/en-US.pak", 600 * KiB}});
    home.files(Worth::CostlyToFetch, browsers + "/ffmpeg-1009",
               {{"INSTALLATION_COMPLETE", 0}, {"ffmpeg-linux", 2 * MiB + 500 * KiB}});
}

} // namespace MadeUpDeveloperTools
