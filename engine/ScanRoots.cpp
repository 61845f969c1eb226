/*
 * Turns variable names into root paths, asking the environment first and a small built-in table
 * second. ResolveScanRoots applies this to a list in place, overwriting captions.
 */
#include "engine/ScanRoots.h"

#include "platform/desktop/Environment.h"
#include "platform/models/CheckableListModel.h"

namespace {

// Where Linux keeps what the four folder names stand for on the original platform.
QString fallbackFor(const QString& name)
{
    const auto is = [&](const char* known) {
        return name.compare(QLatin1String(known), Qt::CaseInsensitive) == 0;
    };
    if (is("userprofile"))
        return EnvironmentValue(QStringLiteral("HOME"));
    if (is("SystemRoot"))
        return QStringLiteral("/var");
    if (is("ProgramFiles"))
        return QStringLiteral("/opt");
    if (is("temp")) {
        // Reached only when the environment has no value for "temp" itself, so that variable wins
        // over TMPDIR.
        const QString temporary = EnvironmentValue(QStringLiteral("TMPDIR"));
        return temporary.isEmpty() ? QStringLiteral("/tmp") : temporary;
    }
    return {};
}

} // namespace

QString ScanRootOf(const QString& variable)
{
    QString value = EnvironmentValue(variable);
    // A variable set to an empty string counts as unset and takes the fallback too.
    if (value.isEmpty())
        value = fallbackFor(variable);
    return value + u'/';
}

void ResolveScanRoots(CheckableListModel& list)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        const QString name = list.subItem(row, 0);
        // A row without a variable name keeps its caption and its check state.
        if (name.isEmpty())
            continue;
        list.setCaption(row, ScanRootOf(name));
        list.setChecked(row, true);
    }
}
