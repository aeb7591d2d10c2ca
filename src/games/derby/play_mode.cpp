/*
 * Keeps the quantities typed into the advanced grids and turns them into stakes. scheme_ and the
 * sequence toggle choose a sheet, and fields() lays it out as a flat list; the view's field
 * numbers, enter() and texts() all rely on that same order. Cell quantities are stored by sheet
 * and cell, so they survive paging within the "Next" group, while row and column fills belong to
 * the shown grid only. gridChanged() announces a new layout and changed() new contents.
 */
#include "games/derby/play_mode.h"

#include "engine/sound.h"
#include "state/message_box.h"

namespace vesk {
namespace {

using derby::sheets;
using Grids = DerbyPlayModeScript;

// Relies on the order of BettingScheme: the group's members must stay adjacent.
bool inNextGroup(int scheme) {
    return scheme >= Grids::_1st2ndPosition && scheme <= Grids::Position;
}

bool inBoxGroup(int scheme) {
    return scheme == Grids::Box || scheme == Grids::BoxCombinations;
}

// Characters that are no digits are skipped, so "1a2" is 12 and empty text is 0.
int quantityIn(const QString& text) {
    int quantity = 0;
    for (const QChar typed : text)
        if (typed.isDigit())
            quantity = 10 * quantity + typed.digitValue();
    return quantity;
}

/// Distinct horse labels. A zero stands for "Z", so that a keyboard of digits is enough.
QString horsesIn(const QString& text) {
    QString kept;
    const QString labels = text.toUpper().replace('0', 'Z');
    for (const QChar typed : labels)
        if (((typed >= '1' && typed <= '9') || typed == 'Z') && !kept.contains(typed))
            kept += typed;
    // Cut only after repeats are dropped, so "1102" still yields three horses, "1Z2".
    return kept.left(3);
}

QString textOf(int quantity) {
    return quantity == 0 ? QString() : QString::number(quantity);
}

template <class Map>
QString textAt(const Map& quantities, const typename Map::key_type& key) {
    return textOf(quantities.contains(key) ? quantities.at(key) : 0);
}

} // namespace

void DerbyPlayModeScript::showScheme(int scheme) {
    if (scheme == scheme_)
        return;
    // Paging within the "Next" group keeps the bets; any other switch drops them, also one between
    // the two box grids. This happens while scheme_ still names the old grid, so listeners to
    // changed() read texts that fit the fields they show.
    if (!inNextGroup(scheme) || !inNextGroup(scheme_))
        clear();
    scheme_ = scheme;
    // The first entry of tabOn_ is for the "Next" group and the second for the "Box" group. Coming
    // back from the main scheme to a tab that is still on makes no sound.
    if (scheme != MainScheme && std::exchange(tabOn_.at(inBoxGroup(scheme)), scheme) != scheme)
        engine::Sound::play("button");
    gridReplaced();
}

void DerbyPlayModeScript::NextButtonOnclick() {
    if (!inNextGroup(scheme_))
        showScheme(_1st2ndPosition);
}

void DerbyPlayModeScript::BoxButtonOnclick() {
    if (!inBoxGroup(scheme_))
        showScheme(Box);
}

void DerbyPlayModeScript::turnPage(int step) {
    const int next = scheme_ + step;
    // Both ends are tested because the groups adjoin: Position plus 1 is Box, and that step is
    // refused.
    if ((inNextGroup(scheme_) && inNextGroup(next)) || (inBoxGroup(scheme_) && inBoxGroup(next)))
        showScheme(next);
}

// Takes 0 to 9, the first horse of the sheet to show. Quantities on the other sequence sheets stay
// and are still sold.
void DerbyPlayModeScript::SequenceSubTogglesOnValueChanged(int val) {
    activeSequenceToggle_ = val;
    gridReplaced();
}

void DerbyPlayModeScript::gridReplaced() {
    // Fills are kept without a sheet number, so they would otherwise appear beside the next grid.
    fills_.clear();
    emit gridChanged();
    emit changed();
}

void DerbyPlayModeScript::enter(int field, const QString& text) {
    const auto [role, index] = fields().at(field);
    const int quantity = quantityIn(text);
    if (role == Role::Horses || role == Role::Quantity) {
        Combination& combination = combinations_.at(index);
        if (role == Role::Horses)
            combination.horses = horsesIn(text);
        else
            combination.quantity = quantity;
        // A box needs three horses. A quantity typed too early, or left over when a horse is
        // deleted, goes back to 0, so an unfinished combination is never staked.
        if (combination.horses.size() < 3)
            combination.quantity = 0;
    } else if (role == Role::Cell) {
        quantities_[{sheet(), index}] = quantity;
    } else {
        fills_[{role, index}] = quantity;
        const derby::Sheet& shown = sheets()[sheet()];
        // A fill overwrites its whole line, also with 0 when the text is emptied. With 9 columns,
        // cell 20 lies in row 2 and column 2, and row 2 covers cells 18 to 26.
        for (int cell = 0; cell < std::ssize(shown.cells); ++cell)
            if ((role == Role::RowFill ? cell / shown.columns : cell % shown.columns) == index)
                quantities_[{sheet(), cell}] = quantity;
    }
    emit changed();
}

void DerbyPlayModeScript::LuckyPick(int count, const QString& quantity) {
    if (!hasFills())
        return;
    engine::Sound::play("lucky-pick");
    if (quantity.isEmpty())
        return MessageBox::Show("Please enter the QUANTITY!");
    fills_.clear();
    // Only the shown sheet is redrawn; picks on other sheets of the group remain.
    std::erase_if(quantities_, [this](const auto& entry) { return entry.first.first == sheet(); });
    const int cells = static_cast<int>(sheets()[sheet()].cells.size());
    // The count is held between 0 and the number of cells, so no more cells are asked for than the
    // sheet has.
    for (const int cell : engine::TRandom::GenerateRandom(std::clamp(count, 0, cells), 0, cells))
        quantities_[{sheet(), cell}] = quantityIn(quantity);
    emit changed();
}

void DerbyPlayModeScript::clear() {
    quantities_.clear();
    fills_.clear();
    combinations_ = {};
    emit changed();
}

// Entries of quantity 0 are included, among them the unused combinations, and the caller has to
// drop them. The map's key order makes the grid bets follow the order of sheets().
std::vector<derby::Stake> DerbyPlayModeScript::stakes() const {
    std::vector<derby::Stake> stakes;
    for (const auto& [at, quantity] : quantities_)
        stakes.push_back({sheets()[at.first].cells[at.second], quantity});
    for (const auto& [horses, quantity] : combinations_)
        stakes.push_back({{derby::placesOf(horses.toStdString()), true}, quantity});
    return stakes;
}

int DerbyPlayModeScript::sheet() const {
    switch (scheme_) {
    case _1st2ndPosition:
    case _2nd3rdPosition:
    case _1st3rdPosition: return scheme_ - _1st2ndPosition;
    // Toggle 4 selects sheet 7, the sequences that start with horse 4.
    case Sequence: return derby::firstSequenceSheet + activeSequenceToggle_;
    case Position: return derby::positionSheet;
    // The main scheme also ends up here, which gives columns() a valid sheet even when no grid is
    // shown.
    default: return derby::boxSheet;
    }
}

bool DerbyPlayModeScript::hasFills() const {
    return scheme_ != MainScheme && scheme_ != Position && scheme_ != BoxCombinations;
}

int DerbyPlayModeScript::columns() const {
    // Six columns hold three pairs of horses and quantity side by side; elsewhere the row fills
    // add one column to the sheet's own.
    return scheme_ == BoxCombinations ? 6 : sheets()[sheet()].columns + hasFills();
}

std::vector<DerbyPlayModeScript::Field> DerbyPlayModeScript::fields() const {
    std::vector<Field> fields;
    if (scheme_ == BoxCombinations) {
        for (int pair = 0; pair < std::ssize(combinations_); ++pair)
            fields.insert(fields.end(), {{Role::Horses, pair}, {Role::Quantity, pair}});
    } else if (scheme_ != MainScheme) {
        const derby::Sheet& shown = sheets()[sheet()];
        // Column -1 is the corner, which keeps the column fills above their cells. On a 9-column
        // sheet the header takes fields 0 to 9, the first row fill is 10 and cell 0 is field 11.
        for (int column = -1; hasFills() && column < shown.columns; ++column)
            fields.push_back({column < 0 ? Role::Corner : Role::ColumnFill, column});
        for (int cell = 0; cell < std::ssize(shown.cells); ++cell) {
            if (hasFills() && cell % shown.columns == 0)
                fields.push_back({Role::RowFill, cell / shown.columns});
            fields.push_back({Role::Cell, cell});
        }
    }
    return fields;
}

QVariantList DerbyPlayModeScript::shownFields() const {
    // Indexed by the value of Role, so the names must stay in the order of that enum.
    const QStringList roles{"corner", "column", "row", "spot", "horses", "tickets"};
    QVariantList shown;
    for (const auto [role, index] : fields()) {
        const QString& kind = roles[static_cast<int>(role)];
        const QString label =
            role == Role::Cell ? QString::fromStdString(derby::labelOf(sheets()[sheet()].cells[index].places))
                               : QString::number(index);
        shown << QVariantMap{{"role", kind}, {"name", kind + ':' + label}, {"label", label}};
    }
    return shown;
}

// Walks fields() just as shownFields() does, so each text lines up with its field. A quantity of 0
// appears as empty text.
QVariantList DerbyPlayModeScript::texts() const {
    QVariantList texts;
    for (const auto [role, index] : fields())
        texts << (role == Role::Horses     ? combinations_[index].horses
                  : role == Role::Quantity ? textOf(combinations_[index].quantity)
                  : role == Role::Cell     ? textAt(quantities_, {sheet(), index})
                                           : textAt(fills_, {role, index}));
    return texts;
}

} // namespace vesk
