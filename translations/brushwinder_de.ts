<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick, one-click clean-up and care for your disk</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BarChartModel</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartBars</name>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanEndNotification</name>
    <message>
        <source>Clean completed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanEndNotifier</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanRecord</name>
    <message>
        <source>The last clean deleted %1 for good, which cannot be restored (caches always go for good: in the trash they would free nothing).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CleanTotalsText</name>
    <message>
        <source>%1 freed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 moved to the trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CostlyCaches</name>
    <message>
        <source>Not ticked: it takes long or costs money to fetch again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryDeleter</name>
    <message>
        <source>locked by another program</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryGrouper</name>
    <message>
        <source>Cache of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell a friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scan has finished; the junk it found is ready to clean.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Scan settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What is removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Safety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Clean folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current state:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last clean:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaned:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean the places where junk collects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search whole drives for junk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View history</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space freed by the last cleans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cleans to show yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaceWalk</name>
    <message>
        <source>it is a symbolic link or not a folder, and links are not followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it lies on another filesystem</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 folder, %2 found, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 folders, %2 found, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 entry, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 entries, %3 of %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultGroupModel</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, group of %2, %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Largest groups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing found yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete completed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanRoots</name>
    <message>
        <source>the home folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the programs folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the temporary folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the whole system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quick Clean skips %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleBox</name>
    <message>
        <source>Scheduled clean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A systemd user timer runs the clean without asking, as &quot;brushwinder schedule&quot; sets it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The scheduled clean leaves files modified within the last days alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Age limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next run:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no command line there to run the scheduled clean; it is installed beside the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Until then, systemd keeps the schedule it had.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleChange</name>
    <message>
        <source>%1: systemd runs no program whose path holds %2; move brushwinder to a folder without it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The systemd user manager cannot be reached from here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer could not be stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The timer could not be enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; to finish, run:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemClean</name>
    <message>
        <source>scan --system needs root: run it with sudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clean --system --root needs root: run it with sudo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as a user, clean --system takes only --yes and --dry-run; run it with sudo for the other options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pkexec could not be started (%1): a system clean needs it, or root; nothing was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system clean was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the administrator&apos;s consent was not given; nothing was removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system clean was not authorized: the consent was refused, or no polkit authentication agent could ask for it; nothing was removed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SystemTypes</name>
    <message>
        <source>APT&apos;s downloaded packages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>APT downloads a package again when it needs it; installed packages stay installed. APT&apos;s lock file is left alone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archived journals older than 30 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The journal only writes its active files; archived files hold old log entries and are never written again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Core dumps</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memory images of programs that crashed, kept for debugging; no program needs them to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apport crash reports</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reports of crashes that Apport kept to send; no program needs them to run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotated logs older than 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log rotation moved them aside; programs write only the current logs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old temporary files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries of /var/tmp older than 30 days and of /tmp older than 10 days, the ages systemd-tmpfiles removes them at; a file a program holds open or locks is left alone.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
