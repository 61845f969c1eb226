#pragma once

#include "app/StatusLabels.h"

#include <QList>
#include <QWidget>

class BarChartView;
class LinkButton;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class StartButton;
struct HistoryRow;

// Page 0 of the main window: the status of the last clean, the two start buttons, the
// links into the options dialog and, beside them, a chart of what the last cleans freed.
class OverviewPage final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OverviewPage)

public:
    explicit OverviewPage(QWidget* parent = nullptr);

    StatusLabels statusLabels() const { return m_status; }
    StartButton* quickStartButton() const { return m_quickStart; }
    StartButton* deepStartButton() const { return m_deepStart; }
    LinkButton* generalSettingsLink() const { return m_generalLink; } // "General Settings"
    LinkButton* scanTypesLink() const { return m_typesLink; }         // "Scan Type Settings"
    LinkButton* historyLink() const { return m_historyLink; }         // "View History Report"
    BarChartView* freedSpaceChart() const { return m_freedSpace; }

    // Charts what the last cleans of the history (oldest first) freed.
    void showFreedSpace(const QList<HistoryRow>& history);

private:
    QGroupBox* createStatusGroup();
    QGroupBox* createStartGroup();
    QGroupBox* createAdvancedGroup();
    QVBoxLayout* createFreedSpaceChart(QGroupBox* box);

    StatusLabels m_status{};
    StartButton* m_quickStart = nullptr;
    StartButton* m_deepStart = nullptr;
    LinkButton* m_generalLink = nullptr;
    LinkButton* m_typesLink = nullptr;
    LinkButton* m_historyLink = nullptr;
    BarChartView* m_freedSpace = nullptr;
};
