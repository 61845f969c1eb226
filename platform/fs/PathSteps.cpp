/*
 * Cuts a path at each "/" into views of the caller's bytes, which must outlive the results.
 */
#include "platform/fs/PathSteps.h"

bool SplitPathSteps(QByteArrayView path, std::vector<QByteArrayView>& folders, QByteArrayView& name)
{
    folders.clear();
    for (qsizetype start = 0; start < path.size();) {
        qsizetype end = path.indexOf('/', start);
        if (end < 0)
            end = path.size();
        const QByteArrayView part = path.sliced(start, end - start);
        start = end + 1;
        if (part.isEmpty())
            continue;
        if (part == "." || part == "..")
            return false;
        folders.push_back(part);
    }
    if (folders.empty())
        return false;
    // The last step is the entry, the rest its folders: "a//b/c" gives folders a and b, name c.
    name = folders.back();
    folders.pop_back();
    return true;
}
