#pragma once

#include "widgets/ChartBars.h"

#include <QList>

struct HistoryRow;

// The bars of the overview's chart: what each of the last `count` cleans freed for good,
// newest first, named by its time. Rows that do not say what they freed (those of older
// versions) are left out rather than drawn as nothing.
QList<ChartBar> freedSpaceBars(const QList<HistoryRow>& history, int count);
