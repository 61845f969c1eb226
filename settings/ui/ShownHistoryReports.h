#pragma once

#include <QIdentityProxyModel>

// The history list as the options show it: each report's sizes for people
// (CleanTotalsText::historyReportText), while the list underneath keeps the stored texts
// the history file is saved from.
class ShownHistoryReports final : public QIdentityProxyModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ShownHistoryReports)

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
