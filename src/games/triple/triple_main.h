#pragma once

#include "games/triple/left_panel.h"
#include "table/number_game.h"

namespace vesk {

/// Triple chance: three digit wheels, and a single, a double and a triple board.
class TripleMainScript : public NumberGame {
    Q_OBJECT
    Q_PROPERTY(QObject* panels READ panelsObject CONSTANT)
    Q_PROPERTY(int paneSelected MEMBER paneSelected_ NOTIFY paneChanged)
    Q_PROPERTY(QList<double> boardWins MEMBER boardWins_ NOTIFY boardWinsChanged)

public:
    TripleMainScript() : TripleMainScript(false) {}

    /// Shows the triples from `first` on: 0, 100, ... 900.
    Q_INVOKABLE void selectPane(int first);
    /// Ten spots from `first` on, `step` apart.
    Q_INVOKABLE void pressLine(int first, int step);
    /// Replaces the board's stakes by `count` random ones.
    Q_INVOKABLE void luckyPick(int board, int count);

    std::string resultCell(const Globals::history_struct& row) const override;

signals:
    void paneChanged();
    void boardWinsChanged();

protected:
    explicit TripleMainScript(bool jackpot);

    engine::Steps settle(Result result) override;
    void clearBoard() override;
    /// What a lucky pick stakes on each number that it draws.
    virtual int luckyPickStake(int board) const;
    /// A double left below its minimum says so.
    std::optional<int> warnedMinimum(int spot) const override;

private:
    QObject* panelsObject() { return &panels_; }

    LeftPanelScript panels_;

    int paneSelected_ = 0;
    QList<double> boardWins_{0, 0, 0};
};

/// The same with a multiplier, and without the check of the limits at Play, nor when a double spot loses
/// the selection.
class TrippleJPMainScript final : public TripleMainScript {
public:
    TrippleJPMainScript() : TripleMainScript(true) {}

    std::string resultCell(const Globals::history_struct& row) const override { return row.result; }

private:
    int luckyPickStake(int board) const override { return CheckBetLimit(board, 0); }
    std::optional<int> warnedMinimum(int /*spot*/) const override { return std::nullopt; }
};

} // namespace vesk
