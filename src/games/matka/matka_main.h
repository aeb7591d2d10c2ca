#pragma once

#include "games/matka/matka_rules.h"
#include "games/matka/result_image.h"
#include "table/chip_table.h"

namespace vesk {

/// A panna is drawn, and 230 spots on four panels bet on it and on its Akda.
class MatkaMainScript : public ChipTable {
    Q_OBJECT
    Q_PROPERTY(QObject* reels READ reelsObject CONSTANT)
    /// The panel that is shown, a matka::PlayScheme.
    Q_PROPERTY(int playScheme MEMBER playScheme_ NOTIFY playSchemeChanged)
    /// {start, count, pay} of each panel.
    Q_PROPERTY(QVariantList groups READ groups CONSTANT)

public:
    MatkaMainScript();

    /// Rows are counted through all panels, columns within the one that is shown.
    Q_INVOKABLE void betRow(int row);
    Q_INVOKABLE void betColumn(int column);
    Q_INVOKABLE void BetAll();
    void secondaryPress(int spot) override;
    void DoubleBet() override;

    QVariantList groups() const;
    ResultEntry readResult(const wire::Draw& draw) const override;
    std::string resultCell(const Globals::history_struct& row) const override;
    std::vector<Line> ticketDetail(const Globals::history_struct& row) const override;

signals:
    void playSchemeChanged();

protected:
    /// Every spot is sold, whatever count the menu gives.
    bool offered(int) const override { return true; }
    Controls controls() const override;
    bool answers(Control control) const override;
    void answer(Control control) override;
    std::string upperLimitText(int spot) const override;
    Refusal lastBetRefusal() const override;
    Refusal doubleUpRefusal() const override;
    void bettingClosed() override;
    engine::Steps show(wire::Draw draw) override;
    QVariant stripEntry(const wire::Draw& draw) const override;
    void refreshResults() override;

private:
    /// What differs between a row, a column and a whole panel.
    struct Spread {
        std::vector<int> spots;
        /// Follows the maximum in a refusal.
        std::string where;
        std::string cannotDelete = "Can't delete all";
        std::string lowBalance = "Low balance";
    };
    /// Stakes all of the spots alike, or none of them.
    void stakeOn(const Spread& spread);
    engine::Steps OnAnimationEnd(std::string panna);
    QObject* reelsObject() { return &reels_; }

    Resultimage reels_;
    int playScheme_ = matka::Akda;
    /// What the last bet came to as the latest show began; the balance is held against it, and
    /// against nothing before the screen's first show.
    std::int64_t totalLastBet_ = 0;
    /// Taking chips off one by one changes only the stake total: the board's last stake may go so, and
    /// Clear and the delete toggle are left as they were until the board changes again.
    bool emptiedBySecondary_ = false;
};

} // namespace vesk
