<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>AddScanTypeDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add a junk file type</source>
        <translation>Art von Datenmüll hinzufügen</translation>
    </message>
    <message>
        <source>Enter a pattern of file names, such as *.bck</source>
        <translation>Ein Muster für Dateinamen eingeben, etwa *.bck</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
</context>
<context>
    <name>Banner</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Quick, one-click clean-up and care for your disk</source>
        <translation>Schnelles Aufräumen mit einem Klick und Pflege für den Datenträger</translation>
    </message>
</context>
<context>
    <name>BarChartModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>ChartBars</name>
    <message>
        <source>Other</source>
        <translation>Sonstige</translation>
    </message>
</context>
<context>
    <name>CleanEndNotification</name>
    <message>
        <source>Clean completed</source>
        <translation>Bereinigung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>CleanEndNotifier</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>CleanRecord</name>
    <message>
        <source>The last clean deleted %1 for good, which cannot be restored (caches always go for good: in the trash they would free nothing).</source>
        <translation>Die letzte Bereinigung hat %1 endgültig gelöscht; das lässt sich nicht wiederherstellen (Zwischenspeicher werden immer endgültig gelöscht: Im Papierkorb würden sie keinen Platz freigeben).</translation>
    </message>
</context>
<context>
    <name>CleanRuns</name>
    <message>
        <source>Deleting: %1</source>
        <translation>Wird gelöscht: %1</translation>
    </message>
</context>
<context>
    <name>CleanTotalsText</name>
    <message>
        <source>%1 freed</source>
        <translation>%1 freigegeben</translation>
    </message>
    <message>
        <source>%1 moved to the trash</source>
        <translation>%1 in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>nothing removed</source>
        <translation>nichts entfernt</translation>
    </message>
</context>
<context>
    <name>CostlyCaches</name>
    <message>
        <source>Not ticked: it takes long or costs money to fetch again</source>
        <translation>Nicht angekreuzt: Das erneute Herunterladen dauert lange oder kostet Geld</translation>
    </message>
</context>
<context>
    <name>DriveChoicePage</name>
    <message>
        <source>File system</source>
        <translation>Dateisystem</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Total size</source>
        <translation>Gesamtgröße</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Freier Speicher</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation>Tiefenbereinigung</translation>
    </message>
    <message>
        <source>Choose the drives to search and click Next. You can then choose which of the junk files found to delete.</source>
        <translation>Die zu durchsuchenden Laufwerke auswählen und auf „Weiter“ klicken. Danach lässt sich auswählen, welcher gefundene Datenmüll gelöscht wird.</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
</context>
<context>
    <name>EntryDeleter</name>
    <message>
        <source>locked by another program</source>
        <translation>von einem anderen Programm gesperrt</translation>
    </message>
    <message>
        <source>holds a mount point</source>
        <translation>enthält einen Einhängepunkt</translation>
    </message>
</context>
<context>
    <name>EntryGrouper</name>
    <message>
        <source>Cache of %1</source>
        <translation>Zwischenspeicher von %1</translation>
    </message>
</context>
<context>
    <name>EntryTexts</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
</context>
<context>
    <name>GeneralSettingsPage</name>
    <message>
        <source>Start at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Move junk files to the trash</source>
        <translation>Datenmüll in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Delete junk files permanently</source>
        <translation>Datenmüll endgültig löschen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Keep the last</source>
        <translation>Im Verlauf behalten:</translation>
    </message>
    <message>
        <source>Starts %1 when you log in, through your desktop session&apos;s autostart folder:
%2</source>
        <translation>Startet %1 beim Anmelden über den Autostart-Ordner der Desktop-Sitzung:
%2</translation>
    </message>
    <message>
        <source>The files go to your desktop&apos;s trash, where they can be restored from the file manager.</source>
        <translation>Die Dateien kommen in den Papierkorb der Arbeitsumgebung und lassen sich dort mit der Dateiverwaltung wiederherstellen.</translation>
    </message>
    <message>
        <source>Clean options</source>
        <translation>Bereinigungsoptionen</translation>
    </message>
</context>
<context>
    <name>HeaderCheckBox</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
</context>
<context>
    <name>HistoryPage</name>
    <message>
        <source>Put what the last clean moved to the trash back where it was</source>
        <translation>Was die letzte Bereinigung in den Papierkorb verschoben hat, an den ursprünglichen Ort zurücklegen</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Clear the history</source>
        <translation>Verlauf leeren</translation>
    </message>
    <message>
        <source>Restore the last clean</source>
        <translation>Letzte Bereinigung wiederherstellen</translation>
    </message>
</context>
<context>
    <name>KeptFilesPage</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Files and folders no scan lists again. Keep one from a result list (right-click or Ctrl+K) or with &quot;brushwinder keep&quot;.</source>
        <translation>Dateien und Ordner, die kein Suchlauf mehr auflistet. Einträge lassen sich in einer Ergebnisliste (Rechtsklick oder Strg+K) oder mit „brushwinder keep“ behalten.</translation>
    </message>
    <message>
        <source>Kept files</source>
        <translation>Behaltene Dateien</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Tell a friend</source>
        <translation>Weiterempfehlen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Scan completed</source>
        <translation>Suchlauf abgeschlossen</translation>
    </message>
    <message>
        <source>The scan has finished; the junk it found is ready to clean.</source>
        <translation>Der Suchlauf ist beendet; der gefundene Datenmüll kann jetzt bereinigt werden.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quick Clean</source>
        <translation>Schnellbereinigung</translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation>Tiefenbereinigung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 keeps running in the tray. Choose Exit in its menu to end it.</source>
        <translation>%1 läuft im Infobereich weiter. Zum Beenden im Menü des Symbols „Beenden“ wählen.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Scan settings</source>
        <translation>Sucheinstellungen</translation>
    </message>
    <message>
        <source>Ignore list</source>
        <translation>Ausnahmeliste</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation>Arten von Datenmüll</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>What is removed</source>
        <translation>Was entfernt wird</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Scan type</source>
        <translation>Suchart</translation>
    </message>
    <message>
        <source>Quick Clean folders</source>
        <translation>Ordner der Schnellbereinigung</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Kept files</source>
        <translation>Behaltene Dateien</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>OverviewPage</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Current state:</source>
        <translation>Aktueller Zustand:</translation>
    </message>
    <message>
        <source>Last clean:</source>
        <translation>Letzte Bereinigung:</translation>
    </message>
    <message>
        <source>Processed:</source>
        <translation>Verarbeitet:</translation>
    </message>
    <message>
        <source>Cleaned:</source>
        <translation>Bereinigt:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quick Clean</source>
        <translation>Schnellbereinigung</translation>
    </message>
    <message>
        <source>Clean the places where junk collects</source>
        <translation>Die Orte bereinigen, an denen sich Datenmüll sammelt</translation>
    </message>
    <message>
        <source>Deep Clean</source>
        <translation>Tiefenbereinigung</translation>
    </message>
    <message>
        <source>Search whole drives for junk</source>
        <translation>Ganze Laufwerke nach Datenmüll durchsuchen</translation>
    </message>
    <message>
        <source>Advanced functions</source>
        <translation>Erweiterte Funktionen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation>Arten von Datenmüll</translation>
    </message>
    <message>
        <source>View history</source>
        <translation>Verlauf anzeigen</translation>
    </message>
    <message>
        <source>Space freed by the last cleans</source>
        <translation>Durch die letzten Bereinigungen freigegebener Speicherplatz</translation>
    </message>
    <message>
        <source>No cleans to show yet.</source>
        <translation>Noch keine Bereinigungen vorhanden.</translation>
    </message>
</context>
<context>
    <name>PermanentDeleteQuestion</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Selected files: %1</source>
        <translation>Ausgewählte Dateien: %1</translation>
    </message>
    <message>
        <source>Selected size: %1</source>
        <translation>Ausgewählte Größe: %1</translation>
    </message>
    <message>
        <source>Delete the selected files for good?</source>
        <translation>Ausgewählte Dateien endgültig löschen?</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Delete part of the selection for good?</source>
        <translation>Einen Teil der Auswahl endgültig löschen?</translation>
    </message>
    <message>
        <source>Freed at once, for good: %1</source>
        <translation>Sofort und endgültig freigegeben: %1</translation>
    </message>
    <message>
        <source>Moved to the trash: %1</source>
        <translation>In den Papierkorb verschoben: %1</translation>
    </message>
    <message>
        <source>Caches and old trash items go for good: in the trash they would free nothing.</source>
        <translation>Zwischenspeicher und alte Elemente im Papierkorb werden endgültig gelöscht: Im Papierkorb würden sie keinen Platz freigeben.</translation>
    </message>
    <message>
        <source>What goes for good cannot be undone.</source>
        <translation>Endgültig Gelöschtes lässt sich nicht wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>PlaceWalk</name>
    <message>
        <source>it is a symbolic link or not a folder, and links are not followed</source>
        <translation>es ist eine symbolische Verknüpfung oder kein Ordner, und Verknüpfungen wird nicht gefolgt</translation>
    </message>
    <message>
        <source>it lies on another filesystem</source>
        <translation>es liegt auf einem anderen Dateisystem</translation>
    </message>
</context>
<context>
    <name>ProgressTexts</name>
    <message>
        <source>%1 folder, %2 found, %3</source>
        <translation>%1 Ordner, %2 gefunden, %3</translation>
    </message>
    <message>
        <source>%1 folders, %2 found, %3</source>
        <translation>%1 Ordner, %2 gefunden, %3</translation>
    </message>
    <message>
        <source>%1 of %2 entry, %3 of %4</source>
        <translation>%1 von %2 Eintrag, %3 von %4</translation>
    </message>
    <message>
        <source>%1 of %2 entries, %3 of %4</source>
        <translation>%1 von %2 Einträgen, %3 von %4</translation>
    </message>
</context>
<context>
    <name>ResultGroupModel</name>
    <message numerus="yes">
        <source>%n entries</source>
        <translation>
            <numerusform>%n Eintrag</numerusform>
            <numerusform>%n Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ticked</source>
        <translation>%1 angekreuzt</translation>
    </message>
    <message>
        <source>%1, group of %2, %3, %4</source>
        <translation>%1, Gruppe: %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>ResultPage</name>
    <message>
        <source>Largest groups</source>
        <translation>Größte Gruppen</translation>
    </message>
    <message>
        <source>Nothing found yet.</source>
        <translation>Noch nichts gefunden.</translation>
    </message>
    <message>
        <source>Scanning:</source>
        <translation>Wird durchsucht:</translation>
    </message>
    <message>
        <source>Total files:</source>
        <translation>Dateien insgesamt:</translation>
    </message>
    <message>
        <source>Total size:</source>
        <translation>Gesamtgröße:</translation>
    </message>
    <message>
        <source>Selected files:</source>
        <translation>Ausgewählte Dateien:</translation>
    </message>
    <message>
        <source>Selected size:</source>
        <translation>Ausgewählte Größe:</translation>
    </message>
    <message>
        <source>Result list</source>
        <translation>Ergebnisliste</translation>
    </message>
    <message>
        <source>Keep: never list again</source>
        <translation>Behalten: nie wieder auflisten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Scan completed.</source>
        <translation>Suchlauf abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Delete completed: %1.</source>
        <translation>Löschen abgeschlossen: %1.</translation>
    </message>
</context>
<context>
    <name>ScanRoots</name>
    <message>
        <source>the home folder</source>
        <translation>den persönlichen Ordner</translation>
    </message>
    <message>
        <source>the system folder</source>
        <translation>den Systemordner</translation>
    </message>
    <message>
        <source>the programs folder</source>
        <translation>den Programmordner</translation>
    </message>
    <message>
        <source>the temporary folder</source>
        <translation>den Ordner für temporäre Dateien</translation>
    </message>
    <message>
        <source>HOME is not set</source>
        <translation>HOME ist nicht gesetzt</translation>
    </message>
    <message>
        <source>it is not set</source>
        <translation>nicht festgelegt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an absolute path</source>
        <translation>„%1“ ist kein absoluter Pfad</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the whole system</source>
        <translation>„%1“ ist das gesamte System</translation>
    </message>
    <message>
        <source>The Quick Clean skips %1: %2</source>
        <translation>Die Schnellbereinigung überspringt %1: %2</translation>
    </message>
</context>
<context>
    <name>ScanTypesPage</name>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Junk file types</source>
        <translation>Arten von Datenmüll</translation>
    </message>
</context>
<context>
    <name>ScheduleBox</name>
    <message>
        <source>Scheduled clean</source>
        <translation>Geplante Bereinigung</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>A systemd user timer runs the clean without asking, as &quot;brushwinder schedule&quot; sets it</source>
        <translation>Ein systemd-Benutzer-Timer führt die Bereinigung ohne Rückfrage aus, so wie „brushwinder schedule“ ihn einrichtet</translation>
    </message>
    <message>
        <source>The scheduled clean leaves files modified within the last days alone</source>
        <translation>Die geplante Bereinigung lässt Dateien unberührt, die in den letzten Tagen geändert wurden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Runs:</source>
        <translation>Ausführung:</translation>
    </message>
    <message>
        <source>Age limit:</source>
        <translation>Altersgrenze:</translation>
    </message>
    <message>
        <source>Next run:</source>
        <translation>Nächste Ausführung:</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1: no command line there to run the scheduled clean; it is installed beside the window</source>
        <translation>%1: Dort gibt es kein Befehlszeilenprogramm, das die geplante Bereinigung ausführen könnte; es wird neben dem Programm mit Fenster installiert</translation>
    </message>
    <message>
        <source>Until then, systemd keeps the schedule it had.</source>
        <translation>Bis dahin behält systemd den bisherigen Zeitplan bei.</translation>
    </message>
</context>
<context>
    <name>ScheduleChange</name>
    <message>
        <source>%1: systemd runs no program whose path holds %2; move brushwinder to a folder without it</source>
        <translation>%1: systemd führt kein Programm aus, dessen Pfad %2 enthält; brushwinder in einen Ordner verschieben, dessen Pfad dies nicht enthält</translation>
    </message>
    <message>
        <source>The systemd user manager cannot be reached from here</source>
        <translation>Der Benutzerdienste-Manager von systemd ist von hier aus nicht erreichbar</translation>
    </message>
    <message>
        <source>The timer could not be stopped</source>
        <translation>Der Timer konnte nicht angehalten werden</translation>
    </message>
    <message>
        <source>The timer could not be enabled</source>
        <translation>Der Timer konnte nicht aktiviert werden</translation>
    </message>
    <message>
        <source>; to finish, run:</source>
        <translation>; zum Abschließen Folgendes ausführen:</translation>
    </message>
</context>
<context>
    <name>SystemClean</name>
    <message>
        <source>scan --system needs root: run it with sudo</source>
        <translation>scan --system benötigt Root-Rechte: mit sudo ausführen</translation>
    </message>
    <message>
        <source>clean --system --root needs root: run it with sudo</source>
        <translation>clean --system --root benötigt Root-Rechte: mit sudo ausführen</translation>
    </message>
    <message>
        <source>as a user, clean --system takes only --yes and --dry-run; run it with sudo for the other options</source>
        <translation>als normaler Benutzer akzeptiert clean --system nur --yes und --dry-run; für die anderen Optionen mit sudo ausführen</translation>
    </message>
    <message>
        <source>pkexec could not be started (%1): a system clean needs it, or root; nothing was removed</source>
        <translation>pkexec konnte nicht gestartet werden (%1): Eine Systembereinigung benötigt pkexec oder Root-Rechte; es wurde nichts entfernt</translation>
    </message>
    <message>
        <source>the system clean was stopped</source>
        <translation>die Systembereinigung wurde abgebrochen</translation>
    </message>
    <message>
        <source>the administrator&apos;s consent was not given; nothing was removed</source>
        <translation>die Zustimmung des Administrators wurde nicht erteilt; es wurde nichts entfernt</translation>
    </message>
    <message>
        <source>the system clean was not authorized: the consent was refused, or no polkit authentication agent could ask for it; nothing was removed</source>
        <translation>die Systembereinigung wurde nicht genehmigt: Die Zustimmung wurde verweigert oder kein polkit-Legitimierungsagent konnte danach fragen; es wurde nichts entfernt</translation>
    </message>
</context>
<context>
    <name>SystemTypes</name>
    <message>
        <source>APT&apos;s downloaded packages</source>
        <translation>Von APT heruntergeladene Pakete</translation>
    </message>
    <message>
        <source>APT downloads a package again when it needs it; installed packages stay installed. APT&apos;s lock file is left alone.</source>
        <translation>APT lädt ein Paket erneut herunter, wenn es benötigt wird; installierte Pakete bleiben installiert. Die Sperrdatei von APT bleibt unberührt.</translation>
    </message>
    <message>
        <source>Archived journals older than 30 days</source>
        <translation>Archivierte Journale, die älter als 30 Tage sind</translation>
    </message>
    <message>
        <source>The journal only writes its active files; archived files hold old log entries and are never written again.</source>
        <translation>Das Journal schreibt nur in seine aktiven Dateien; archivierte Dateien enthalten alte Protokolleinträge und werden nie wieder beschrieben.</translation>
    </message>
    <message>
        <source>Core dumps</source>
        <translation>Speicherabzüge (Core-Dumps)</translation>
    </message>
    <message>
        <source>Memory images of programs that crashed, kept for debugging; no program needs them to run.</source>
        <translation>Speicherabbilder abgestürzter Programme, zur Fehlersuche aufbewahrt; kein Programm benötigt sie zum Laufen.</translation>
    </message>
    <message>
        <source>Apport crash reports</source>
        <translation>Absturzberichte von Apport</translation>
    </message>
    <message>
        <source>Reports of crashes that Apport kept to send; no program needs them to run.</source>
        <translation>Berichte über Abstürze, die Apport zum Senden aufbewahrt hat; kein Programm benötigt sie zum Laufen.</translation>
    </message>
    <message>
        <source>Rotated logs older than 7 days</source>
        <translation>Rotierte Protokolle, die älter als 7 Tage sind</translation>
    </message>
    <message>
        <source>Log rotation moved them aside; programs write only the current logs.</source>
        <translation>Die Protokollrotation hat sie beiseitegelegt; Programme schreiben nur in die aktuellen Protokolle.</translation>
    </message>
    <message>
        <source>Old temporary files</source>
        <translation>Alte temporäre Dateien</translation>
    </message>
    <message>
        <source>Entries of /var/tmp older than 30 days and of /tmp older than 10 days, the ages systemd-tmpfiles removes them at; a file a program holds open or locks is left alone.</source>
        <translation>Einträge in /var/tmp, die älter als 30 Tage sind, und in /tmp, die älter als 10 Tage sind – ab diesem Alter entfernt systemd-tmpfiles sie; eine Datei, die ein Programm geöffnet hält oder sperrt, bleibt unberührt.</translation>
    </message>
</context>
</TS>
