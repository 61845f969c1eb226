#include "settings/ui/ShownHistoryReports.h"

#include "settings/CleanTotalsText.h"

namespace {

constexpr int ReportColumn = 1;

} // namespace

QVariant ShownHistoryReports::data(const QModelIndex& index, int role) const
{
    QVariant value = QIdentityProxyModel::data(index, role);
    // Only what is shown: the edit role keeps giving the stored text.
    if (index.column() == ReportColumn && role == Qt::DisplayRole &&
        value.typeId() == QMetaType::QString)
        return CleanTotalsText::historyReportText(value.toString());
    return value;
}
