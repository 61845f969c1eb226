#pragma once

// Raises the process's soft limit of open files to its hard limit, as far as the system
// lets it. A walk keeps a part of the soft limit as its budget of open folders (WalkPath)
// and the delete opens folders of its own, so the whole limit the user may have is asked
// for. A process-wide setting: each main() calls it once, at its start, before any thread.
void RaiseOpenFileLimit();
