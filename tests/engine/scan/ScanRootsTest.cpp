#include "engine/scan/ScanRoots.h"
#include "platform/models/CheckableListModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& [name, value] : values) {
            m_saved[name] =
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            if (value)
                qputenv(name, value);
            else
                qunsetenv(name);
        }
    }
    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }

private:
    std::map<const char*, std::optional<QByteArray>> m_saved;
};

QStringList resolvedCaptions()
{
    CheckableListModel list({QString(), QString()});
    for (const char* name : {"userprofile", "SystemRoot", "ProgramFiles", "temp"})
        list.appendRow({false, QString(), {QString::fromLatin1(name)}});
    list.appendRow({false, QStringLiteral("left alone"), {QString()}});
    ResolveScanRoots(list);
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(list.isChecked(row));
    EXPECT_FALSE(list.isChecked(4));
    EXPECT_EQ(list.caption(4), QStringLiteral("left alone"));
    QStringList captions;
    for (int row = 0; row < 4; ++row)
        captions += list.caption(row);
    return captions;
}

TEST(ScanRootsTest, WithoutTheVariablesTheUsualLinuxPlacesAreTaken)
{
    const ScopedEnvironment environment{
        {"USERPROFILE", nullptr}, {"userprofile", nullptr},  {"SYSTEMROOT", nullptr},
        {"SystemRoot", nullptr},  {"PROGRAMFILES", nullptr}, {"ProgramFiles", nullptr},
        {"TEMP", nullptr},        {"temp", nullptr},         {"TMPDIR", nullptr}};
    EXPECT_EQ(resolvedCaptions(),
              (QStringList{qEnvironmentVariable("HOME") + u'/', QStringLiteral("/var/"),
                           QStringLiteral("/opt/"), QStringLiteral("/tmp/")}));
    const ScopedEnvironment temporary{{"TMPDIR", "/var/tmp"}};
    EXPECT_EQ(resolvedCaptions().last(), QStringLiteral("/var/tmp/"));
}

TEST(ScanRootsTest, VariablesAreFoundWhateverTheirCase)
{
    const ScopedEnvironment environment{{"USERPROFILE", "/home/someone"},
                                        {"SYSTEMROOT", "/srv/system"},
                                        {"programfiles", "/usr/local"},
                                        {"TEMP", "/scratch/"},
                                        {"temp", "/exact"}};
    // A value ending in "/" gets a second one; the exact spelling wins over others.
    EXPECT_EQ(resolvedCaptions(),
              (QStringList{QStringLiteral("/home/someone/"), QStringLiteral("/srv/system/"),
                           QStringLiteral("/usr/local/"), QStringLiteral("/exact/")}));
    const ScopedEnvironment onlyUpperCase{{"temp", nullptr}};
    EXPECT_EQ(resolvedCaptions().last(), QStringLiteral("/scratch//"));
}

// An unset HOME once made the home folder "/" and a Quick Clean of the whole system: a
// place to look is an absolute folder, never "/", or it is skipped with the reason.
TEST(ScanRootsTest, AValueThatIsNoAbsoluteFolderOrIsTheWholeSystemIsSkipped)
{
    QTemporaryDir links;
    ASSERT_TRUE(QFile::link(QStringLiteral("/"), links.filePath(QStringLiteral("top"))));
    const QByteArray linkToTop = QFile::encodeName(links.filePath(QStringLiteral("top")));
    const struct {
        const char* home; // nullptr: unset
        const char* why;
    } cases[] = {{nullptr, "HOME is not set"},
                 {"", "HOME is not set"},
                 {"relative/home", "\"relative/home\" is not an absolute path"},
                 {"/", "\"/\" is the whole system"},
                 {"/usr/..//.", "\"/usr/..//.\" is the whole system"},
                 {linkToTop.constData(), nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.home ? c.home : "unset");
        const ScopedEnvironment environment{
            {"USERPROFILE", nullptr}, {"userprofile", nullptr}, {"HOME", c.home}};
        CheckableListModel list({QString(), QString()});
        for (const QString& name : QuickCleanVariables())
            list.appendRow({false, QString(), {name}});
        const QStringList skipped = ResolveScanRoots(list);
        const QuickCleanRoots places = ResolveQuickCleanRoots();
        const QString why =
            c.why ? QString::fromUtf8(c.why)
                  : u'"' + QFile::decodeName(linkToTop) + QStringLiteral("\" is the whole system");
        EXPECT_EQ(skipped,
                  QStringList{QStringLiteral("The Quick Clean skips userprofile: ") + why});
        EXPECT_EQ(places.skipped, skipped);
        EXPECT_FALSE(list.isChecked(0));
        EXPECT_EQ(list.caption(0), QString());
        EXPECT_EQ(places.roots.size(), 3);
        for (int row = 1; row < 4; ++row) {
            EXPECT_TRUE(list.isChecked(row));
            EXPECT_EQ(list.caption(row), places.roots[row - 1]);
            EXPECT_NE(QDir::cleanPath(places.roots[row - 1]), QStringLiteral("/"));
        }
    }
}

} // namespace
