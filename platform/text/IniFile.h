#pragma once

#include <QString>

// A settings file in INI form (sections in square brackets, "key=value" lines), read and
// written by these rules, which the files written by earlier versions rely on:
// - section and key names match without regard to case;
// - a value reads back without surrounding blanks and without one pair of enclosing quotes;
// - a write replaces the value in place (or adds the key, the section, the file) and keeps
//   every other line byte for byte, in the file's own encoding (see TextLines), so the
//   value reads back as written whatever else the file holds;
// - a NUL ends a line for reading, as for the C strings the profile service reads into;
// - every write replaces the file atomically, so a failed write leaves the old file whole.
// Nothing is cached: every call reads the file afresh. As with the profile service, a file
// that is missing or cannot be read gives the fallbacks; a write refuses to replace a file
// it cannot read and throws PlatformError naming it.
class IniFile final {
public:
    explicit IniFile(const QString& path);

    QString readText(const QString& section, const QString& key,
                     const QString& fallback = {}) const;
    void writeText(const QString& section, const QString& key, const QString& value);

    // Flags are integers: decimal, or hexadecimal after "0x"; non-zero is true. A missing,
    // empty or non-numeric value gives the fallback. They are written as "1" or "0".
    bool readFlag(const QString& section, const QString& key, bool fallback) const;
    void writeFlag(const QString& section, const QString& key, bool value);

private:
    QString m_path;
};
