/*
 * Turns one line of a script into calls on the Driver and a JSON answer. `execute` splits the line
 * at its first space, `carryOut` picks the handler for the command, and whatever object that
 * returns is completed with the outcome. Queries return data, while actions return an empty
 * object. Handlers report a bad argument by throwing Error, which becomes the answer's error text,
 * so that the script can go on.
 */
#include "drive/commands.h"

#include "drive/figures.h"

#include <QJsonArray>

#include <cmath>

namespace vesk::drive {
namespace {

std::vector<double> numbers(const QString& text, int count) {
    std::vector<double> values;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        values.push_back(word.toDouble(&isNumber));
        if (!isNumber || !std::isfinite(values.back()) || values.back() < 0)
            throw Error(word + " is not a number from 0 up");
    }
    if (std::ssize(values) != count)
        throw Error(QString("%1 number(s) expected").arg(count));
    return values;
}

QJsonObject list(Driver& driver) {
    QJsonArray items;
    // The items come back to front, so where a name occurs twice, the later entry is the one that
    // `click` and `drag` use.
    for (const Driver::Item& item : driver.list()) {
        const QRect area = item.area.toRect();
        items.append(QJsonObject{{"name", item.name},
                                 {"text", item.text},
                                 {"enabled", item.enabled},
                                 {"x", area.x()},
                                 {"y", area.y()},
                                 {"width", area.width()},
                                 {"height", area.height()}});
    }
    return {{"items", items}};
}

QJsonObject frames(Driver& driver) {
    // Driver::wait notes frame times only when it runs in real time; otherwise it adds nothing to
    // this count.
    const std::vector<double> times = driver.takeFrameTimes();
    const auto rounded = [](double value) { return std::round(value * 100) / 100; };
    return {{"count", static_cast<int>(times.size())},
            {"median_ms", rounded(percentile(times, 50))},
            {"p99_ms", rounded(percentile(times, 99))},
            {"rss_mb", rounded(residentMegabytes())}};
}

/// The clips asked for since the last `sounds`, oldest first, each with the game time it was asked at.
QJsonObject sounds(Driver& driver) {
    QJsonArray heard;
    // The exchange empties the queue, so that each clip is reported once. Times are rounded to
    // milliseconds: 12.34567 becomes 12.346.
    for (const Driver::Heard& clip : std::exchange(driver.outside.unasked, {}))
        heard.append(QJsonObject{{"clip", clip.clip}, {"at", std::round(clip.at * 1000) / 1000}});
    return {{"sounds", heard}};
}

/// "X1 Y1 X2 Y2" in the window, or "NAME X1 Y1 X2 Y2" as fractions of that item, so that a script drags the
/// same part of a board at every window size.
void drag(Driver& driver, const QString& argument) {
    const QString first = argument.section(' ', 0, 0, QString::SectionSkipEmpty);
    bool isNumber = false;
    first.toDouble(&isNumber);
    // The first word alone decides the form, so an item whose name reads as a number cannot be
    // dragged by name.
    if (isNumber) {
        const auto at = numbers(argument, 4);
        driver.drag(QPointF(at[0], at[1]).toPoint(), QPointF(at[2], at[3]).toPoint());
        return;
    }
    const auto item = driver.find(first);
    if (!item)
        throw Error("no item named " + first + " is on screen");
    const auto at = numbers(argument.section(' ', 1, -1, QString::SectionSkipEmpty), 4);
    const QRectF area = item->area;
    // With an item at x 100 and 200 wide, the fraction 0.25 gives 150. Fractions above 1 are
    // accepted and land outside the item.
    const auto point = [&](double x, double y) {
        return QPointF(area.x() + x * area.width(), area.y() + y * area.height()).toPoint();
    };
    driver.drag(point(at[0], at[1]), point(at[2], at[3]));
}

/// "CODE TEXT|TEXT|...": the next draw of that table of the terminal's own house. The bars keep the blanks
/// that end a result text.
void fixDraw(Driver& driver, const QString& argument) {
    const QString code = argument.section(' ', 0, 0);
    std::vector<std::string> slnos;
    // "BS7 |BH7 |" gives "BS7 " and "BH7 ": the blanks stay, and the empty piece after the last
    // bar is dropped. The argument must therefore arrive here untrimmed.
    for (const QString& text : argument.section(' ', 1).split('|', Qt::SkipEmptyParts))
        slnos.push_back(text.toStdString());
    // Has to come before the table lookup, which goes through the house.
    if (!driver.ownsHouse())
        throw Error("fix needs the terminal's own house");
    house::Table* table = driver.house()->books.table(code.toStdString());
    if (!table || slnos.empty())
        throw Error("fix takes a table's code and its result texts, such as ANBHO BS7 |BH7 |");
    table->fixed.push_back(house::outcomeOf(slnos));
}

QJsonObject carryOut(Driver& driver, const QString& command, const QString& argument) {
    if (command == "list")
        return list(driver);
    if (command == "frames")
        return frames(driver);
    if (command == "sounds")
        return sounds(driver);

    if (command == "click" || command == "rclick") {
        driver.click(argument.trimmed(), command == "click" ? Qt::LeftButton : Qt::RightButton);
    } else if (command == "drag") {
        drag(driver, argument);
    } else if (command == "hover") {
        driver.hover(argument.trimmed());
    } else if (command == "type") {
        // Not trimmed, unlike names and keys, because blanks are part of the text to type.
        driver.type(argument);
    } else if (command == "key") {
        driver.key(argument.trimmed());
    } else if (command == "keydown" || command == "keyup") {
        driver.holdKey(argument.trimmed(), command == "keydown");
    } else if (command == "wait") {
        driver.wait(numbers(argument, 1)[0]);
    } else if (command == "fix") {
        fixDraw(driver, argument);
    } else if (command == "shot") {
        driver.shot(argument.trimmed());
    } else {
        throw Error("there is no command named " + command);
    }
    return {};
}

} // namespace

// A line must start with its command, as a leading space would make the command empty and so
// unknown. Exceptions other than Error pass through to the caller.
QJsonObject execute(Driver& driver, const QString& line) {
    try {
        QJsonObject answer = carryOut(driver, line.section(' ', 0, 0), line.section(' ', 1));
        answer["ok"] = true;
        return answer;
    } catch (const Error& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace vesk::drive
