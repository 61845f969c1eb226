#include "engine/scan/CrashFolders.h"

namespace CrashFolders {

bool isCrashFolder(std::string_view name)
{
    return name == "Crash Reports" || name == "Crashpad";
}

bool isReportFolder(std::string_view name)
{
    // A report still being written ("new") is left to its program.
    return name == "pending" || name == "completed";
}

bool isMinidumps(std::string_view name)
{
    return name == "minidumps";
}

} // namespace CrashFolders
