/*
 * Holds the whole usage text as one constant string, with nothing filled in at run time. It
 * describes in words what CommandLine::parse() accepts, and nothing links the two: an option
 * added, renamed or restricted there has to be changed here by hand. The same goes for the exit
 * codes, which repeat the numbers in ExitCode.
 */
#include "cli/HelpText.h"

// Some details depend on code elsewhere. The 7 days named for schedule are not set by
// CommandLine::parse(), which leaves olderThanDays empty when the option is missing, so that
// number has to agree with the code that fills it in. The 130 is 128 + 2, the number of SIGINT. In
// the example with cut, the fields are size, date, kind, type and path, so -f5- starts at the
// path, and its open end keeps a path whole when it holds a tab. A change to the order of the
// fields would break that example.
QString HelpText()
{
    return QStringLiteral(R"(Usage: brushwinder COMMAND [OPTIONS]

Finds and removes junk files with the junk-file types, settings and history of
Vantrel Brushwinder (the same data folder as the window).

Commands:
  scan       list the junk files: one line per entry (size, date, kind, type,
             path; a folder is one entry of kind "folder", its size all it
             holds), the totals on standard error
  clean      scan, then remove every junk file found, to the trash or for good
             as the options say; caches and old trash items go for good in
             either case (in the trash they would free nothing), and caches
             that take long or cost money to fetch again (model hubs, test
             browsers, toolchains) are left alone, as the window lists them
             unticked; the clean is recorded in the overview and the history
             as the window records one, with how much was freed for good and
             how much moved to the trash
  restore --last
             put every file and folder the last clean moved to the trash back
             where it was, when that place is free; those that cannot go back
             are named on standard error with the reason (what it deleted for
             good, caches among them, cannot be restored)
  schedule daily|weekly|off
             run "clean --yes --notify --older-than DAYS" daily or weekly
             through a systemd user timer, or stop doing so (the options
             dialog sets the same timer)
  keep PATH...
             put files and folders on the keep-list: scan and clean never list
             them again (nor the window); a path is made absolute without
             following links and may name something that does not exist yet

Options of scan and clean:
  --deep MOUNT...     walk these mount points (a Deep Clean) instead of the
                      Quick Clean folders (home, /var, /opt, the temporary folder)
  --older-than DAYS   leave out files modified within the last DAYS days
  --json              one JSON object per line; "path_base64" holds a path that
                      is not UTF-8; "unticked" says why clean leaves an entry
                      alone; clean writes one per file with its outcome
                      (removed, trashed, refused with the reason, or left),
                      then a summary object with the counts, bytes freed and
                      moved to the trash, and exit code
  -0, --null          the fields separated by tabs, the path's exact bytes, each
                      file ended by a NUL character instead of a line end
  --system            list or remove the system's own junk instead (needs root):
                      APT's downloaded packages, archived journals older than
                      30 days, core dumps, Apport crash reports, rotated logs
                      older than 7 days, /var/tmp entries older than 30 days
                      and /tmp entries older than 10 days; always deleted for
                      good, never a file held open or locked
  --root DIR          with --system: take every system place below DIR (a
                      system image, a chroot, a container's root folder), and
                      reach nothing outside it
Options of scan:
  --summary           one line per group instead of per entry, largest first:
                      its size, its number of entries and what it is (a type,
                      or an application's cache); not with --json or -0
Options of clean:
  --trash             move the files to the trash (the default unless the
                      options say "Delete junk files permanently")
  --permanent         delete the files for good
  -y, --yes           do not ask; without it clean asks on the terminal and
                      refuses when there is no terminal to ask on
  -n, --dry-run       list what would be removed and remove nothing
  --notify            when the clean ends, say in a desktop notification what
                      it freed and what it moved to the trash; without a
                      notification server it says so and goes on
Options of schedule:
  --older-than DAYS   what the scheduled clean leaves alone (default 7)
Options of keep:
  --remove            take the paths off the keep-list instead
  --list              list the kept paths, one a line (escaped as scan escapes
                      them); with -0 (--null) their exact bytes, each ended by
                      a NUL character
  --                  every argument after it is a path, even one that
                      begins with "-"
Other:
  -h, --help          show this help
  --version           show the version

In text lines, a path that is not UTF-8 or holds control characters shows each
such byte as \xNN and a backslash as \\; -0 and --json give the exact bytes.
Progress is shown on standard error when it is a terminal. Ctrl+C stops at the
next file; what was removed until then is recorded.

Exit codes: 0 everything asked was done, 1 some files could not be removed (or,
for restore, put back), 2 wrong usage, a data file that cannot be read or
written, or a schedule that systemd would not run, 130 stopped by Ctrl+C.

Examples:
  brushwinder scan
  brushwinder scan --summary
  brushwinder scan --deep /mnt/data --older-than 30 --json
  brushwinder scan -0 | cut -z -f5- | xargs -0 ls -ld
  brushwinder clean --dry-run
  brushwinder clean --yes --older-than 7 --trash
  sudo brushwinder clean --system --dry-run
  sudo brushwinder clean --system --root /srv/image --yes
  brushwinder restore --last
  brushwinder schedule weekly --older-than 14
  brushwinder schedule off
  brushwinder keep ~/.cache/thumbnails ./notes.tmp
  brushwinder keep --list -0 | xargs -0 ls -ld
)");
}
