/*
 * Turns the felt, the racetrack and the wheel order into lists of maps for QML. The lists keep the
 * order of their sources, and the maps of spots and groups carry the same spot index that the game
 * code uses.
 */
#include "games/roulette/felt_layout.h"

#include "games/roulette/felt.h"
#include "games/roulette/wheel.h"

#include <QRectF>

namespace vesk::roulette {

QVariantMap entryOf(int number) {
    return {{"number", QString::fromStdString(numberName(number))},
            {"color", isZero(number)  ? "#12834a"
                      : isRed(number) ? "#c41e32"
                                      : "#1b1a22"}};
}

QSizeF FeltLayout::size() const {
    return {feltWidth, feltHeight};
}

QVariantList FeltLayout::spots(int pockets) const {
    QVariantList list;
    for (const auto& [numbers, index, area] : feltOf(pockets)) {
        QVariantMap spot = numbers.size() == 1 ? entryOf(numbers[0]) : QVariantMap();
        // The list's size before the append is the spot's index in feltOf.
        spot.insert({{"spot", list.size()},
                     {"label", QString::fromStdString(betName(numbers))},
                     {"numbers", QVariantList(numbers.begin(), numbers.end())},
                     {"area", QRectF(area.x, area.y, area.width, area.height)}});
        list << spot;
    }
    return list;
}

QVariantList FeltLayout::groups() const {
    QVariantList list;
    for (const auto& [label, components] : racetrack()) {
        QVariantList numbers;
        // A number that several components cover is repeated: 17 appears twice for Orphelins.
        for (const int component : components)
            for (const int number : feltOf(37)[component].numbers)
                numbers << number;
        // The first 37 groups follow the wheel order, so a group's index is also its middle
        // number's place on the wheel. The sections after them get no number or color.
        QVariantMap group = list.size() < 37 ? entryOf(wheelOrder(37)[list.size()]) : QVariantMap();
        group.insert({{"spot", static_cast<int>(feltOf(37).size() + list.size())},
                      {"label", QString::fromStdString(label)},
                      {"numbers", numbers}});
        list << group;
    }
    return list;
}

QVariantList FeltLayout::pockets() const {
    QVariantList list;
    for (const int number : wheelOrder(37))
        list << entryOf(number);
    return list;
}

} // namespace vesk::roulette
