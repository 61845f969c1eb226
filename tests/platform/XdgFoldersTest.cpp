/*
 * Checks which folders XdgFolders resolves from environment variables. The tests change the
 * process's real environment, so each one first constructs a Variables object, then sets the
 * values of a case and calls the resolver; the object's destructor puts the old values back. The
 * first test runs one table of values over both the configuration and the data folder, with HOME
 * as the fallback and a PlatformError as the last outcome. The second shows that the runtime
 * folder has no such fallback.
 */
#include "platform/desktop/XdgFolders.h"

#include "platform/error/PlatformError.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Sets the variables of one case, and puts the process's own back afterwards.
class Variables final {
public:
    Variables()
    {
        // qgetenv gives an empty array for an unset variable and for an empty one, so
        // qEnvironmentVariableIsSet is asked first to keep the two apart.
        for (const char* name : Names)
            m_saved.push_back(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name))
                                                              : std::nullopt);
    }
    ~Variables()
    {
        // m_saved was filled in the order of Names, so one index pairs a name with its old value;
        // nullopt unsets the variable again.
        for (std::size_t i = 0; i < std::size(Names); ++i)
            set(Names[i], m_saved[i]);
    }
    Variables(const Variables&) = delete;
    Variables& operator=(const Variables&) = delete;

    static void set(const char* name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }

private:
    // A variable that a test sets has to be listed here, or its value stays behind for the tests
    // that run after it.
    static constexpr const char* Names[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                            "XDG_RUNTIME_DIR"};
    std::vector<std::optional<QByteArray>> m_saved;
};

// The variable's own absolute value, else its default below an absolute HOME, else the
// refusal saying what is wrong with HOME.
TEST(XdgFolders, TheVariableThenHomeElseARefusal)
{
    const Variables restore;
    const struct {
        const char* variable;
        std::function<QString()> resolve;
        const char* underHome;
        const char* folder;
    } folders[] = {
        {"XDG_CONFIG_HOME", &XdgFolders::configHome, "/.config", "configuration folder"},
        {"XDG_DATA_HOME", &XdgFolders::dataHome, "/.local/share", "data folder"},
    };
    const std::optional<QByteArray> unset;
    const struct {
        std::optional<QByteArray> value;
        std::optional<QByteArray> home;
        // For example, XDG_DATA_HOME "relative" with HOME "/h" expects "~", which stands for
        // "/h/.local/share".
        const char* expected; // "~" for HOME; a refusal starts with "HOME"
    } cases[] = {
        {"/x/y", "/h", "/x/y"},    {"/x/y", unset, "/x/y"},
        {"relative", "/h", "~"},   {"", "/h", "~"},
        {unset, "/h", "~"},        {unset, unset, "HOME is not set"},
        {"", "", "HOME is empty"}, {"relative", "h", "HOME \"h\" is not an absolute path"},
    };
    for (const auto& folder : folders) {
        for (const auto& c : cases) {
            Variables::set(folder.variable, c.value);
            Variables::set("HOME", c.home);
            const QString expected = QString::fromUtf8(c.expected);
            const std::string name = std::string(folder.variable) + '=' +
                                     c.value.value_or("(unset)").toStdString() +
                                     " HOME=" + c.home.value_or("(unset)").toStdString();
            if (!expected.startsWith(u"HOME")) {
                EXPECT_EQ(folder.resolve(),
                          expected == u"~"
                              ? QStringLiteral("/h") + QLatin1StringView(folder.underHome)
                              : expected)
                    << name;
                continue;
            }
            // With both variables unset, the data folder's message reads "HOME is not set: cannot
            // find the data folder (set XDG_DATA_HOME or HOME)".
            try {
                folder.resolve();
                ADD_FAILURE() << name << ": resolved";
            } catch (const PlatformError& error) {
                EXPECT_EQ(error.message(), QStringLiteral("%1: cannot find the %2 (set %3 or HOME)")
                                               .arg(expected, QLatin1StringView(folder.folder),
                                                    QLatin1StringView(folder.variable)))
                    << name;
            }
        }
    }
}

// The runtime folder has no default: without an absolute value there is none.
TEST(XdgFolders, TheRuntimeFolderOnlyFromItsVariable)
{
    const Variables restore;
    // HOME is absolute here, so an empty result shows that it was not used as a fallback.
    qputenv("HOME", "/h");
    const struct {
        std::optional<QByteArray> value;
        const char* expected;
    } cases[] = {{"/run/user/1", "/run/user/1"}, {"run/user/1", ""}, {"", ""}, {std::nullopt, ""}};
    for (const auto& c : cases) {
        Variables::set("XDG_RUNTIME_DIR", c.value);
        EXPECT_EQ(XdgFolders::runtimeDir(), QString::fromUtf8(c.expected));
    }
}

} // namespace
