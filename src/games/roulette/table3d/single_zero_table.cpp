#include "games/roulette/table3d/single_zero_table.h"

#include "engine/sound.h"
#include "state/money.h"

namespace vesk::roulette {
namespace {

/// Each clear of this table clicks, whatever it finds to clear.
void clickOfClear() {
    engine::Sound::play("button");
}

} // namespace

/// Its time is white while the draw is far, and itself turns yellow and red.
SingleZeroTable::SingleZeroTable() : RouletteMainScript(37, groupCount, {.calm = Qt::white}) {
    connect(&chips_, &ChipRack::selectedChanged, this, &SingleZeroTable::closeSidePage);
    connect(&countdown_, &Countdown::closed, this, &SingleZeroTable::closePanels);
    connect(&autoPlay_, &AutoSpinControler::started, this, &SingleZeroTable::closePanels);
    // The clear of the round: at its end, at a refusal, and at the end of auto play; and the last one, as the
    // player leaves. The Clear button's click is the button's own.
    connect(this, &GameScreen::cleared, this, clickOfClear);
    connect(this, &GameScreen::exited, this, clickOfClear);
}

/// A refused spin is cleared away twice: at the reply, and again as the table finds the refusal in the next
/// frame.
void SingleZeroTable::saleRefused() {
    const bool refusedSpin = sold() && onDemand();
    RouletteMainScript::saleRefused();
    if (refusedSpin)
        clickOfClear();
}

Controls SingleZeroTable::controls() const {
    Controls now = RouletteMainScript::controls();
    now.play = now.play && !TierZoomBoolVal;
    if (barPutAway())
        now.hidden << "remove"
                   << "lastBet"
                   << "doubleUp"
                   << "clear";
    return now;
}

/// The zoomed racetrack covers Play.
bool SingleZeroTable::answers(Control control) const {
    return !TierZoomBoolVal && RouletteMainScript::answers(control);
}

void SingleZeroTable::press(int spot) {
    closeSidePage();
    // In delete mode a spot clicks as a button does, whether or not it holds a stake.
    if (controls().betting && removing())
        engine::Sound::play("button");
    RouletteMainScript::press(spot);
}

bool SingleZeroTable::placeChip(int spot) {
    if (!isGroup(spot))
        return RouletteMainScript::placeChip(spot);

    const Globals::Limit limit = limitAt(spot);
    const int chip = chips_.selected();
    const std::vector<int>& components = componentsOf(spot);
    const int amount = chip * static_cast<int>(components.size());
    CheckBetLimit(spot);
    if (!affordsOnTicket(amount))
        return false;
    if (!fits(spot, book()[spot] + chip, limit.max))
        return false;

    Stakes changes{{spot, amount}};
    for (const int component : components) {
        const int chips = static_cast<int>(std::ranges::count(components, component));
        if (!fits(component, book()[component] + chips * chip, limit.max))
            return false;
        changes.push_back({component, chip});
    }
    commit(changes);
    return true;
}

Stakes SingleZeroTable::takingOff(int spot, int amount) const {
    Stakes changes{{spot, -amount}};
    if (isGroup(spot)) {
        for (const int component : componentsOf(spot))
            changes.push_back({component, -amount / chipsPerPlacement(spot)});
        return changes;
    }
    // A group that has lost one of its chips leaves the others on the felt as plain stakes.
    for (const auto [group, stake] : book().placed())
        if (isGroup(group) && std::ranges::count(componentsOf(group), spot) > 0)
            changes.push_back({group, -stake});
    return changes;
}

/// The level's chips come with the first opening of the side page; until then the chip in hand is 1.
void SingleZeroTable::buildChipMenu() {
    if (chipMenuBuilt_)
        RouletteMainScript::buildChipMenu();
    else
        chips_.offer({1});
}

void SingleZeroTable::rememberBet() {
    closePanels();
    RouletteMainScript::rememberBet();
}

/// The last bet clicks as it is pressed, or as auto play lays it, and again as it clears the table, which it
/// does unless auto play lays it over what lies there.
void SingleZeroTable::repeatBet() {
    engine::Sound::play("button");
    if (bettingOpen() && !autoPlay_.running())
        clickOfClear();
    RouletteMainScript::repeatBet();
}

Stakes SingleZeroTable::repetition() const {
    return withoutGroups(RouletteMainScript::repetition());
}

Stakes SingleZeroTable::doubling() const {
    return withoutGroups(RouletteMainScript::doubling());
}

/// The group chips stay on the racetrack until the table is cleared, but the bet is the felt's.
Stakes SingleZeroTable::withoutGroups(Stakes stakes) const {
    std::erase_if(stakes, [this](Stake stake) { return isGroup(stake.spot); });
    return stakes;
}

engine::Steps SingleZeroTable::throwBall(BallThrow::Aim aim, engine::Random dice) {
    closePanels();
    wheel_.focusIn();
    const BallThrow spin = BallThrow::byTrigger(aim, dice.range(0, 7));
    co_await wheel_.roll(spin, true);
    showTotalWin();
    co_await engine::wait(3 * W);
}

engine::Steps SingleZeroTable::backToTable() {
    co_await engine::wait(W);
    // The chips fly as the table comes back into view.
    wheel_.focusOut();
    setDrawn({});
}

void SingleZeroTable::zoomInTier() {
    TierZoomBoolVal = controls().betting;
    emit panelsChanged();
}

void SingleZeroTable::zoomOutTier() {
    TierZoomBoolVal = false;
    emit panelsChanged();
}

void SingleZeroTable::OpenSidePAge() {
    if (!controls().betting)
        return;
    // Taking the menu's first chip in hand would close the page again.
    if (!std::exchange(chipMenuBuilt_, true))
        buildChipMenu();
    sidePageOpen_ = true;
    emit panelsChanged();
}

void SingleZeroTable::closeSidePage() {
    sidePageOpen_ = false;
    emit panelsChanged();
}

void SingleZeroTable::closePanels() {
    zoomOutTier();
    closeSidePage();
}

} // namespace vesk::roulette
