#pragma once

#include "state/round.h"

#include <QColor>
#include <QObject>
#include <QVariant>

namespace vesk {

/// What only a game can say about its history rows.
class HistorySource {
public:
    /// One bet in a ticket's detail.
    struct Line {
        std::string label;
        /// Usually amountText().
        std::string amount;
        bool won = false;
    };

    virtual ~HistorySource() = default;

    virtual std::vector<Line> ticketDetail(const Globals::history_struct& row) const = 0;
    /// The text of a ticket's result column.
    virtual std::string resultCell(const Globals::history_struct& row) const { return row.result; }
    /// The row is drawn in yellow.
    virtual bool standsOut(const Globals::history_struct&) const { return false; }
    /// For a game with several such colours; an invalid one leaves the row plain.
    virtual QColor rowTint(const Globals::history_struct& row) const {
        return standsOut(row) ? QColor(255, 235, 4) : QColor();
    }

    /// A bet's stake and win, in points or tickets, as the money they stand for: "20 : 1800" for 10
    /// points that won 900 at a price of 2.
    static std::string amountText(int stake, float win);
};

/// Pages through the tickets of this visit, and opens the detail of one.
class History : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool shortForm READ shortForm CONSTANT)
    Q_PROPERTY(QStringList columns READ columns CONSTANT)
    Q_PROPERTY(bool rolling READ rolling CONSTANT)
    Q_PROPERTY(bool paged READ paged CONSTANT)
    Q_PROPERTY(QVariantList rows MEMBER rows_ NOTIFY pageChanged)
    Q_PROPERTY(QString page MEMBER page_ NOTIFY pageChanged)
    Q_PROPERTY(QString totals MEMBER totals_ NOTIFY pageChanged)
    Q_PROPERTY(QVariant detail MEMBER detail_ NOTIFY detailChanged)

public:
    struct Settings {
        QString title = "History";
        QString betTitle = "TOTAL BET";
        QString winTitle = "TOTAL WIN";
        std::string noHistory = "No History ";
        int recordesOn1Page = 8;
        /// Otherwise the tickets of one draw share an opening and a closing balance.
        bool balancesOnEveryRow = false;
        /// The window of brand layout 2: four columns, and first and last page are never refused.
        bool shortForm = false;
        std::string noRecord = "No Record";
        /// First and last page are refused when they are shown already.
        bool refusesEnds = true;
        /// The columns, by the names of a row's cells; none for those of the form.
        QStringList columns;
        /// The newest row is number 1.
        bool numbersFromNewest = false;
        /// A row that is no sale, such as a change of the limit, leaves its result empty.
        bool resultsOfSalesOnly = false;
        /// The colour of a balance change above 0; none leaves it as every other amount.
        QColor changeAboveZero;
        /// The oldest row comes first on a page, and the first page holds the oldest rows.
        bool oldestFirst = false;
        /// Played as the window opens on rows; none where empty, and never for the message that there are
        /// none.
        std::string openSound;
        /// Every row in one list that scrolls, and no pages.
        bool onePage = false;
    };

    History(Settings settings, const HistorySource& source)
        : settings_(std::move(settings)), source_(source) {}

    /// Shows the last page. False, with a message, when there are no rows.
    bool OpenHistory();

    Q_INVOKABLE void homepg();
    Q_INVOKABLE void prevpg();
    Q_INVOKABLE void nextpg();
    Q_INVOKABLE void endpg();

    /// `index` is a row's place in the whole history.
    Q_INVOKABLE void OpenHistoryDetails(int index, bool winsOnly);
    Q_INVOKABLE void closeDetails();

    QString title() const { return settings_.title; }
    bool shortForm() const { return settings_.shortForm; }
    bool paged() const { return !settings_.onePage; }
    QStringList columns() const { return settings_.columns; }
    bool rolling() const;

signals:
    void pageChanged();
    void detailChanged();

private:
    int rowsOnAPage() const;
    int pageCount() const;
    void step(bool possible, int pageno);
    QVariantMap cellsOf(int index) const;

    Settings settings_;
    const HistorySource& source_;
    int pageno_ = 0;
    int endHistoryindex_ = 0;
    QVariantList rows_;
    QString page_;
    QString totals_;
    QVariant detail_;
};

} // namespace vesk
