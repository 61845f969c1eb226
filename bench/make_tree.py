#!/usr/bin/env python3
"""Generates a home-like tree for the scan benchmark, the same for the same seed.

    bench/make_tree.py TREE [--files N] [--seed S] [--scandisk FILE]

About 5% of the files are named after the enabled patterns of scandisk (in mixed case),
some names only look like junk, and the tree holds what a real home folder holds: hidden
files and folders, links to files and folders, a link loop, folders no one but root may
read, sparse files over 4 GiB and names that are not valid UTF-8.
"""
import argparse
import os
import random
import sys

WORDS = ("cache config data local share mozilla firefox chromium thumbnails fonts icons "
         "project src include lib build docs photos music video notes backup archive "
         "report invoice draft final summary holiday family work tax receipt letter "
         "module test util core common widget engine platform settings history").split()
EXTENSIONS = ("txt md pdf jpg jpeg png gif svg mp3 ogg flac mp4 mkv json xml yaml toml "
              "ini conf py c h cpp hpp js ts html css so a o sqlite db gz xz zip tar "
              "desktop list lock pid sock").split()
TOP_FOLDERS = (".cache", ".config", ".local/share", ".mozilla/firefox", ".thunderbird",
               "Documents", "Downloads", "Pictures", "Music", "Videos", "Desktop",
               "projects", ".var/app", "snap", ".npm", ".cargo/registry")
# Names that only look like the junk patterns: the matcher must tell them apart.
ALMOST = ("notes.tmpl", "x.tmp.txt", "temperature", "core.dump", "core.1.zst.txt",
          "thumbs.db.bak", "partial", "lock.#", "dmp", "crash.log.txt")


def enabled_patterns(scandisk):
    patterns = []
    with open(scandisk, encoding="utf-8", errors="replace") as records:
        for line in records:
            fields = line.rstrip("\r\n").split("&")
            # A pattern with "/" names a place, not a file name.
            if len(fields) > 1 and fields[0] == "1" and "/" not in fields[1]:
                patterns.append(fields[1])
    return patterns


def word(rng):
    return rng.choice(WORDS) + (str(rng.randrange(100)) if rng.random() < 0.3 else "")


def junk_name(rng, pattern):
    name = "".join(word(rng) if c == "*" else rng.choice("abcxyz") if c == "?" else c
                   for c in pattern)
    # Mixed case: the match must not depend on it.
    return "".join(c.upper() if rng.random() < 0.2 else c for c in name)


def plain_name(rng):
    roll = rng.random()
    if roll < 0.01:
        return rng.choice(ALMOST)
    name = word(rng) + ("-" + word(rng) if rng.random() < 0.4 else "")
    if roll < 0.08:
        name = "." + name  # hidden
    if roll < 0.9:
        name += "." + rng.choice(EXTENSIONS)
    return name


def make_file(path, rng):
    with open(path, "wb") as file:
        if rng.random() < 0.2:
            file.write(os.urandom(rng.randrange(1, 4096)))


def generate(root, files, seed, patterns):
    rng = random.Random(seed)
    os.makedirs(root)
    folders = [root]
    for top in TOP_FOLDERS:
        path = os.path.join(root, top)
        os.makedirs(path, exist_ok=True)
        folders.append(path)

    made = junk = 0
    while made < files:
        parent = rng.choice(folders)
        depth = parent.count(os.sep) - root.count(os.sep)
        # A new folder about every twelve files, deeper ones less often.
        if rng.random() < 0.08 and depth < 12:
            name = word(rng) if rng.random() > 0.1 else "." + word(rng)
            path = os.path.join(parent, name)
            if not os.path.exists(path):
                os.mkdir(path)
                folders.append(path)
            continue
        if rng.random() < 0.05 and patterns:
            name = junk_name(rng, rng.choice(patterns))
            junk += 1
        else:
            name = plain_name(rng)
        path = os.path.join(parent, name)
        if os.path.exists(path):
            continue
        make_file(path, rng)
        made += 1

    extras(root, rng, folders)
    return made, junk, len(folders)


def extras(root, rng, folders):
    # Links to files and to folders (never walked into), and a loop.
    for i in range(200):
        target = rng.choice(folders)
        os.symlink(target, os.path.join(rng.choice(folders), "link-%d" % i))
    os.symlink("..", os.path.join(folders[1], "loop"))
    # Sparse files over 4 GiB: their sizes do not fit 32 bits.
    for i in range(3):
        path = os.path.join(rng.choice(folders), "disk-image-%d.tmp" % i)
        with open(path, "wb") as file:
            file.truncate((5 + i) << 30)
    # Names that are not valid UTF-8.
    for i in range(50):
        folder = os.fsencode(rng.choice(folders))
        name = b"latin1-\xe9t\xe9-%d" % i + (b".tmp" if i % 5 == 0 else b".txt")
        with open(os.path.join(folder, name), "wb"):
            pass
    # Folders no one may read or enter, but root.
    for folder in rng.sample(folders[len(TOP_FOLDERS) + 1:], 5):
        os.chmod(folder, 0o000)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("tree")
    parser.add_argument("--files", type=int, default=200_000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--scandisk", default=os.path.join(here, "..", "resources", "scandisk"))
    arguments = parser.parse_args()
    if os.path.exists(arguments.tree):
        sys.exit("%s exists already" % arguments.tree)
    made, junk, folders = generate(arguments.tree, arguments.files, arguments.seed,
                                   enabled_patterns(arguments.scandisk))
    print("%d files (%d named like junk) in %d folders" % (made, junk, folders))


if __name__ == "__main__":
    main()
