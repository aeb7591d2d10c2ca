#pragma once

#include <QStringList>

#include <functional>
#include <vector>

namespace vesk::drive {

/// How long the work takes by the wall clock.
double millisecondsOf(const std::function<void()>& work);
/// 0 when there are no values.
double percentile(std::vector<double> values, int percent);
double residentMegabytes();

/// One row of a table from the same row measured in several runs: each figure after the row's first cell
/// becomes its median over the runs, with the lowest and highest in brackets, "34.2 (33.1–35.0)". A single
/// run's row stays as it is. Cells are divided by " | ".
QString combinedRow(const QStringList& runs);

} // namespace vesk::drive
