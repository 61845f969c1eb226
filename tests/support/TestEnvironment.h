#pragma once

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test process runs with HOME, the XDG folders and the data folder pointed at a
// private temporary tree (see TestMain.cpp), so no test touches the real home folder,
// trash or autostart folder of whoever runs it.
namespace TestEnvironment {

// The root of the process's temporary tree; HOME and every fixture folder lie beneath it,
// on one filesystem, so the trash of a fixture file is the home trash.
QString root();

// A new empty folder under the root.
QString makeFolder(const QString& name);

} // namespace TestEnvironment

// Base fixture: a fresh, empty data folder for each test, removed afterwards.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString dataFile(const QString& name) const;
    void writeDataFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readDataFile(const QString& name) const;

    QString m_dataFolder;
};
