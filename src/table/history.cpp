/*
 * Pages through the rows in Globals::round.listHistory and turns them into texts and flags for the
 * view. Each page move goes through step(), which refuses it or rebuilds the rows, the page label
 * and the totals and then emits pageChanged. The list is read in place, so it may grow between two
 * presses; pageno_ and endHistoryindex_ remember what was last shown. The game's HistorySource
 * supplies the tints, results and ticket lines.
 */
#include "table/history.h"

#include "engine/sound.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {
namespace {

using Globals::history_struct;

const std::vector<history_struct>& allRows() {
    return Globals::round.listHistory;
}

int rowCount() {
    return static_cast<int>(allRows().size());
}

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

const QString notKnown = QStringLiteral("not known");

QString amount(double value) {
    return text(Globals::numberText(Globals::get2Decimal(value)));
}

/// A ticket that has no draw time yet is a draw of its own.
bool shareDraw(int earlier, int later) {
    // The range tests must stand first: cellsOf() asks about the neighbours of the first and last
    // rows too, at -1 and rowCount(), and these must not be read.
    return earlier >= 0 && later < rowCount() && allRows()[earlier].play_draw == allRows()[later].play_draw &&
           allRows()[earlier].play_draw != history_struct::undrawn;
}

} // namespace

std::string HistorySource::amountText(int stake, float win) {
    return Globals::numberText(Globals::priceOf(stake)) + " : " + Globals::numberText(Globals::priceOf(win));
}

bool History::rolling() const {
    return Globals::catalogue.isrolling;
}

bool History::OpenHistory() {
    if (allRows().empty()) {
        MessageBox::Show(settings_.noHistory);
        return false;
    }
    if (!settings_.openSound.empty())
        engine::Sound::play(settings_.openSound);
    // Opens on the last page, where the newest rows are, since newer rows have higher indices.
    step(true, pageCount());
    return true;
}

void History::homepg() {
    // Unless the ends are refused, a press on page 1 builds it again.
    step(pageno_ > 1 || settings_.shortForm || !settings_.refusesEnds, 1);
}

void History::prevpg() {
    step(pageno_ > 1, pageno_ - 1);
}

void History::nextpg() {
    // A page that has gained rows since it was shown is shown again before the next one.
    const bool full = endHistoryindex_ == pageno_ * rowsOnAPage();
    // With 10 rows a page and 17 rows, page 2 ends at 17. Once the list has grown to 23, one press
    // shows page 2 again up to 20 and the next goes to page 3.
    step(endHistoryindex_ < rowCount(), full ? pageno_ + 1 : pageno_);
}

void History::endpg() {
    step(endHistoryindex_ < rowCount() || settings_.shortForm || !settings_.refusesEnds, pageCount());
}

int History::rowsOnAPage() const {
    // At least 1 for an empty list, because pageCount() divides by it; recordesOn1Page must be
    // above zero for the same reason.
    return settings_.onePage ? std::max(rowCount(), 1) : settings_.recordesOn1Page;
}

int History::pageCount() const {
    // Rounds up: at 10 a page, 20 rows make 2 pages and 21 make 3. No rows make 0 pages.
    return (rowCount() + rowsOnAPage() - 1) / rowsOnAPage();
}

void History::step(bool possible, int pageno) {
    // An empty list is refused whatever the caller found possible, as its page count of 0 would
    // give a negative start index.
    if (!possible || allRows().empty())
        return MessageBox::Show(settings_.noRecord);

    pageno_ = pageno;
    const int startHistoryindex = (pageno - 1) * rowsOnAPage();
    endHistoryindex_ = std::min(startHistoryindex + rowsOnAPage(), rowCount());
    rows_.clear();
    for (int index = startHistoryindex; index < endHistoryindex_; ++index) {
        // The walk goes from old to new, so prepending puts the newest row on top.
        if (settings_.oldestFirst)
            rows_.append(cellsOf(index));
        else
            rows_.prepend(cellsOf(index));
    }
    page_ = QString("%1/%2").arg(pageno_).arg(pageCount());
    const Globals::HistoryTotals sums = Globals::historyTotals();
    // A win that could not be read is not shown as 0, nor counted so in what adds it up.
    totals_ = "Total Bet : " + amount(sums.bet) +
              "        Total Win : " + (sums.winKnown ? amount(sums.win) : notKnown);
    emit pageChanged();
}

QVariantMap History::cellsOf(int index) const {
    const history_struct& row = allRows()[index];
    // Unless each row shows its balances, rows of one draw share them: if rows 4 to 6 belong
    // together, the opening balance stands at 4 and the closing one at 6.
    const bool grouped = !settings_.balancesOnEveryRow;
    const QColor tint = row.isSale() ? source_.rowTint(row) : QColor();
    const bool resultShown = row.isSale() || !settings_.resultsOfSalesOnly;
    const bool changeTinted = settings_.changeAboveZero.isValid() && row.bal_cr_dr > 0;
    // "index" is the place in the whole list, as OpenHistoryDetails() needs it, while "position"
    // is for reading: of 24 rows, index 23 is number 1 counted from the newest and 24 otherwise.
    return {{"index", index},
            {"position", QString::number(settings_.numbersFromNewest ? rowCount() - index : index + 1)},
            {"sale", row.isSale()},
            {"tint", tint.isValid() ? tint.name() : ""},
            {"draw", text(row.play_draw)},
            {"ticket", text(row.trans_id)},
            {"date", text(row.date)},
            {"game", text(row.lt_name)},
            {"opening", grouped && shareDraw(index - 1, index) ? "" : amount(row.open_bal)},
            {"bet", amount(row.total_bet)},
            {"win", row.winUnread ? notKnown : amount(row.total_win)},
            {"winUnread", row.winUnread},
            {"change", text(row.changeText())},
            {"changeTint", changeTinted ? settings_.changeAboveZero.name() : ""},
            {"rolling", row.rolling_com ? amount(*row.rolling_com) : ""},
            {"closing", grouped && shareDraw(index, index + 1) ? ""
                        : row.winUnread                        ? notKnown
                                                               : amount(row.close_bal())},
            {"result", resultShown ? text(source_.resultCell(row)) : ""},
            {"resultArray",
             resultShown ? QVariantList(row.resultArray.begin(), row.resultArray.end()) : QVariantList()}};
}

void History::OpenHistoryDetails(int index, bool winsOnly) {
    // at() throws for an index outside the list, unlike the unchecked access in cellsOf().
    const history_struct& row = allRows().at(index);
    if (!row.isSale())
        return;
    QVariantList lines;
    for (const HistorySource::Line& line : source_.ticketDetail(row))
        if (line.won || !winsOnly)
            lines << QVariantMap{
                {"label", text(line.label)}, {"amount", text(line.amount)}, {"won", line.won}};
    // The total below is taken from these cells, not summed from the lines, so an unread win reads
    // "not known" there too.
    const QVariantMap cells = cellsOf(index);
    detail_ = QVariantMap{{"title", winsOnly ? settings_.winTitle : settings_.betTitle},
                          {"row", cells},
                          {"total", cells[winsOnly ? "win" : "bet"]},
                          {"lines", lines}};
    emit detailChanged();
}

void History::closeDetails() {
    detail_.clear();
    emit detailChanged();
}

} // namespace vesk
