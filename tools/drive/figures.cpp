/*
 * Times work, reads the process's memory use and condenses measured figures. To combine rows, a
 * first pass gathers each figure into a column with one value per run, and a second pass walks the
 * first row again and puts medians and ranges where its figures stood. Rows that differ in label
 * or in their number of figures end in an Error.
 */
#include "drive/figures.h"

#include "drive/driver.h"

#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace vesk::drive {

double millisecondsOf(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    // The index rounds down to a measured value, without interpolation: for 10 values and 95
    // percent it is 9 * 95 / 100 = 8, the second highest. The percent must lie from 0 to 100.
    return values.empty() ? 0 : values[(values.size() - 1) * percent / 100];
}

double residentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

QString combinedRow(const QStringList& runs) {
    if (runs.size() < 2)
        return runs.value(0);
    static const QRegularExpression number(R"(\d+(\.\d+)?)");
    const QString separator = " | ";
    const QString first = runs.front();
    const qsizetype figuresFrom = first.indexOf(separator);
    if (figuresFrom < 0)
        return first;

    std::vector<std::vector<double>> values;
    std::vector<qsizetype> decimals;
    for (const QString& row : runs) {
        if (row.section(separator, 0, 0) != first.section(separator, 0, 0))
            throw Error("the runs measured different things: " + first + " and " + row);
        std::size_t index = 0;
        // The first cells are equal here, so the first row's offset fits this row too, and digits
        // in the label are not taken for figures.
        for (const QRegularExpressionMatch& match : number.globalMatch(row, figuresFrom)) {
            if (index == values.size()) {
                values.emplace_back();
                decimals.push_back(0);
            }
            values[index].push_back(match.captured().toDouble());
            // The group includes the point: ".25" has length 3 and gives 2 decimals. A whole
            // number gives -1, and the 0 stays.
            decimals[index] = std::max(decimals[index], match.capturedLength(1) - 1);
            ++index;
        }
        if (index != values.size())
            throw Error("the runs' rows differ in their figures: " + first + " and " + row);
    }
    // A later row with too many figures has opened a column of its own above, which is then
    // shorter than the number of runs.
    for (const std::vector<double>& column : values)
        if (column.size() != static_cast<std::size_t>(runs.size()))
            throw Error("the runs' rows differ in their figures: " + runs.join(", "));

    QString combined = first.left(figuresFrom);
    qsizetype copiedTo = figuresFrom;
    std::size_t index = 0;
    for (const QRegularExpressionMatch& match : number.globalMatch(first, figuresFrom)) {
        std::vector<double> column = values[index];
        std::ranges::sort(column);
        const std::size_t middle = column.size() / 2;
        // An even number of runs has no single middle value: 1, 2, 4, 9 gives (2 + 4) / 2 = 3.
        const double median = column.size() % 2 ? column[middle] : (column[middle - 1] + column[middle]) / 2;
        const auto text = [&](double value) {
            return QString::number(value, 'f', static_cast<int>(decimals[index]));
        };
        combined += first.mid(copiedTo, match.capturedStart() - copiedTo) +
                    QString("%1 (%2–%3)").arg(text(median), text(column.front()), text(column.back()));
        copiedTo = match.capturedEnd();
        ++index;
    }
    return combined + first.mid(copiedTo);
}

} // namespace vesk::drive
