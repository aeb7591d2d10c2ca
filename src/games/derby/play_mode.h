#pragma once

#include "games/derby/bet_sheets.h"

#include <QObject>
#include <QVariantList>

#include <map>

namespace vesk {

/// The advanced grids. Those of the "Next" group keep their quantities and are sold together; of the
/// "Box" group only the one that is shown holds any.
class DerbyPlayModeScript : public QObject {
    Q_OBJECT
    Q_PROPERTY(int scheme READ CurrentScheme NOTIFY gridChanged)
    Q_PROPERTY(int activeSequenceToggle MEMBER activeSequenceToggle_ NOTIFY gridChanged)
    /// The shown grid's fields, row by row, each {role, name, label}.
    Q_PROPERTY(QVariantList fields READ shownFields NOTIFY gridChanged)
    Q_PROPERTY(int columns READ columns NOTIFY gridChanged)
    /// What stands in each of `fields`.
    Q_PROPERTY(QVariantList texts READ texts NOTIFY changed)

public:
    enum BettingScheme {
        MainScheme,
        _1st2ndPosition,
        _2nd3rdPosition,
        _1st3rdPosition,
        Sequence,
        Position,
        Box,
        BoxCombinations
    };

    int CurrentScheme() const { return scheme_; }
    Q_INVOKABLE void showScheme(int scheme);
    Q_INVOKABLE void NextButtonOnclick();
    Q_INVOKABLE void BoxButtonOnclick();
    Q_INVOKABLE void MainButtonOnclick() { showScheme(MainScheme); }
    /// To a neighbouring grid of the same group.
    Q_INVOKABLE void turnPage(int step);
    Q_INVOKABLE void SequenceSubTogglesOnValueChanged(int val);

    /// Keeps of the text what the field accepts.
    Q_INVOKABLE void enter(int field, const QString& text);
    Q_INVOKABLE void LuckyPick(int count, const QString& quantity);
    void clear();

    std::vector<derby::Stake> stakes() const;

signals:
    void gridChanged();
    void changed();

private:
    enum class Role { Corner, ColumnFill, RowFill, Cell, Horses, Quantity };
    struct Field {
        Role role;
        /// Of its column, row, cell or combination.
        int index;
    };
    struct Combination {
        QString horses;
        int quantity = 0;
    };

    int sheet() const;
    bool hasFills() const;
    int columns() const;
    std::vector<Field> fields() const;
    QVariantList shownFields() const;
    QVariantList texts() const;
    void gridReplaced();

    int scheme_ = MainScheme;
    /// The grid whose tab is on in the "Next" group and in the "Box" group; a tab clicks as it goes on.
    std::array<int, 2> tabOn_{_1st2ndPosition, Box};
    int activeSequenceToggle_ = 0;
    /// By sheet and cell.
    std::map<std::pair<int, int>, int> quantities_;
    std::map<std::pair<Role, int>, int> fills_;
    std::array<Combination, 30> combinations_;
};

} // namespace vesk
