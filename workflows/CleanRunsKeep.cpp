// Keep: the selected rows of a results page go on the keep-list and off the list.
#include "engine/results/ResultListModel.h"
#include "engine/scan/KeepList.h"
#include "platform/desktop/DataFiles.h"
#include "workflows/CleanRuns.h"
#include "workflows/ResultPage.h"

void CleanRuns::quickKeepClicked()
{
    guarded(&CleanRuns::keepSelected, *m_quick);
}
void CleanRuns::deepKeepClicked()
{
    guarded(&CleanRuns::keepSelected, *m_deep);
}

// Each row is kept by its entry's exact path bytes, never by a text shown. The rows leave
// only once the keep-list holds them: when it cannot be written, the error box says so and
// the list stays as it was. The byte total of the run drops by them, so the rows a running
// scan still finds add to what is left.
void CleanRuns::keepSelected(ResultPage& page)
{
    // A delete goes through its list by the rows' places until it is done.
    if (ownedByDeleteWorker(page))
        return;
    page.flush();
    const std::vector<int> rows = page.selectedRows();
    if (rows.empty())
        return;
    const FoundEntries& entries = page.list().entries();
    QList<QByteArray> paths;
    qint64 bytes = 0;
    for (const int row : rows) {
        paths += entries.path(row);
        bytes += entries.size(row);
    }
    KeepList::add(DataFiles::KeepListFile, paths);
    m_foundBytes -= bytes;
    page.takeOutRows(rows, m_foundBytes);
}
