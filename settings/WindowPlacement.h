#pragma once

#include <QList>
#include <QSize>
#include <QString>

// How the user left the main window: its size (the normal size when maximised), whether it
// was maximised, and the column widths of the two result lists. Kept in config.ini's
// [Window] group; the other groups are left as they are.
struct WindowPlacement {
    QSize size; // invalid when none is stored
    bool maximised = false;
    QList<int> quickColumns; // empty when none are stored
    QList<int> deepColumns;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

    // What the data file of the given bare name holds; a missing or unreadable value is left
    // at its default.
    static WindowPlacement read(const QString& fileName);
    // Writes the values that differ from the stored ones, and nothing when none does.
    // Throws PlatformError naming the file when it cannot be written.
    void write(const QString& fileName) const;
};
