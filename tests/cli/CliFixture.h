#pragma once

#include "tests/support/TestEnvironment.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// What the fixture's scandisk enables: *.tmp and *~ ("*.log" is there but off).
inline constexpr char FixtureScanTypes[] =
    "1&*.tmp&Temporary files&1\r\n1&*~&Backup copies&1\r\n0&*.log&Log files&0\r\n";

// Runs the real brushwinder executable. A copy of it lives in a temporary folder whose
// name holds a blank and a "%" (so the unit files must quote its path), and that folder is
// its data folder: every test starts there with the junk-file types above and without
// config.ini, scanhistoryfile or lastcleantrash. HOME and the XDG folders are the test
// process's temporary ones; no D-Bus session is handed on, so no test reaches a real systemd
// user manager.
class CliTest : public ::testing::Test {
protected:
    struct Run {
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };

    void SetUp() override;
    void TearDown() override;

    // The executable's folder, ending in "/", and a data file in it.
    static QString programFolder();
    static QString dataFile(const QString& name);
    static QString program();

    Run run(const QStringList& arguments) const;
    // The same with another copy of the executable (a link to one is run as the file it
    // names).
    Run runProgram(const QString& program, const QStringList& arguments) const;
    // The same with arguments of any bytes (not only text), started in `folder`.
    Run runInFolder(const QByteArray& folder, const QByteArrayList& arguments) const;
    // The scandisk, written anew: the fixture's types, or these records.
    static void writeScanTypes(const QByteArray& records);
    static void writeScanTypes() { writeScanTypes(FixtureScanTypes); }

    // The environment every run gets.
    QProcessEnvironment runEnvironment() const;

    // A fixture folder of its own for this test, and a file in it (folders made as
    // needed) with `bytes` as its content.
    QByteArray makeFile(const QByteArray& relativePath, const QByteArray& bytes = {}) const;
    QByteArray m_tree; // ends in "/"

    // Extra environment for the runs (the Quick Clean folder names, PATH), and variables
    // taken out of it.
    QProcessEnvironment m_environment;
    QStringList m_unsetVariables;
    // A command the program is started through, its path and arguments following.
    QStringList m_launcher;
};
