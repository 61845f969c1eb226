/*
 * Checks how a variable name becomes a folder to scan, or a reason to skip it, and that the Quick
 * Clean list agrees with names resolved one by one. Each test changes the process environment
 * through a ScopedEnvironment, resolves names while it is in scope, and gets the old values back
 * when it ends. Guards can be stacked: a later one overrides part of an earlier one and is undone
 * first.
 */
#include "engine/scan/ScanRoots.h"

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
            // The old value is saved before the change. No value stands for an unset variable, so
            // the destructor removes it again instead of leaving it set to empty text.
            m_saved[name] =
                qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt;
            // A null pointer unsets the variable, while "" sets it to empty text; the HOME cases
            // below need both.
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
    // The keys are the pointers passed in, not copies of the names, so the names must outlive the
    // guard, as string literals do.
    std::map<const char*, std::optional<QByteArray>> m_saved;
};

QStringList resolvedCaptions()
{
    QStringList captions;
    // The order is fixed and "temp" comes last, which is why the tests read the temporary folder
    // with last().
    for (const char* name : {"userprofile", "SystemRoot", "ProgramFiles", "temp"}) {
        const ResolvedRoot resolved = ResolveScanRoot(QString::fromLatin1(name));
        EXPECT_TRUE(resolved.whySkipped.isEmpty()) << name;
        captions += resolved.root;
    }
    return captions;
}

TEST(ScanRootsTest, WithoutTheVariablesTheUsualLinuxPlacesAreTaken)
{
    // Both spellings are cleared because lookup ignores case. HOME stays as it is, since the first
    // expected folder is built from it.
    const ScopedEnvironment environment{
        {"USERPROFILE", nullptr}, {"userprofile", nullptr},  {"SYSTEMROOT", nullptr},
        {"SystemRoot", nullptr},  {"PROGRAMFILES", nullptr}, {"ProgramFiles", nullptr},
        {"TEMP", nullptr},        {"temp", nullptr},         {"TMPDIR", nullptr}};
    EXPECT_EQ(resolvedCaptions(),
              (QStringList{qEnvironmentVariable("HOME") + u'/', QStringLiteral("/var/"),
                           QStringLiteral("/opt/"), QStringLiteral("/tmp/")}));
    // The first guard still holds, so TEMP and temp remain unset and TMPDIR decides.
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
    // With "temp" gone, "TEMP" is found in its place, and its "/scratch/" becomes "/scratch//".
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
        // Null for the link case, whose text holds a path known only at run time.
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
        QList<ResolvedRoot> resolved;
        QStringList skipped;
        for (const QString& name : QuickCleanVariables()) {
            resolved += ResolveScanRoot(name);
            if (!resolved.last().whySkipped.isEmpty())
                skipped += resolved.last().whySkipped;
        }
        const QuickCleanRoots places = ResolveQuickCleanRoots();
        const QString why =
            c.why ? QString::fromUtf8(c.why)
                  : u'"' + QFile::decodeName(linkToTop) + QStringLiteral("\" is the whole system");
        EXPECT_EQ(skipped,
                  QStringList{QStringLiteral("The Quick Clean skips the home folder: ") + why});
        EXPECT_EQ(places.skipped, skipped);
        EXPECT_EQ(resolved[0].root, QString());
        EXPECT_EQ(places.roots.size(), 3);
        // The skipped home folder is missing from places.roots, so the indexes differ by one:
        // resolved[1] pairs with roots[0].
        for (int at = 1; at < 4; ++at) {
            EXPECT_EQ(resolved[at].root, places.roots[at - 1]);
            EXPECT_NE(QDir::cleanPath(places.roots[at - 1]), QStringLiteral("/"));
        }
    }
}

} // namespace
