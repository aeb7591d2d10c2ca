/*
 * Builds the fixed grids of ready-made bets that the advanced play mode shows and addresses by
 * sheet and cell number. sheets() fills one static list on its first call: the pair sheets, a
 * sequence sheet for each first horse, the single places and the boxes. The order of sheets and
 * cells is a contract, because quantities are kept under those two numbers alone.
 */
#include "games/derby/bet_sheets.h"

#include <algorithm>

namespace vesk::derby {
namespace {

// Each label takes four characters with its space, also at the end of a row; a lost space would
// shift the labels after it.
constexpr std::string_view boxLabels = "128 129 12Z 13Z 14Z 123 124 125 126 127 "
                                       "137 138 139 149 159 15Z 16Z 134 135 136 "
                                       "146 147 148 158 168 169 179 17Z 18Z 145 "
                                       "236 156 157 167 23Z 178 25Z 189 234 19Z "
                                       "245 237 238 239 249 24Z 269 26Z 27Z 235 "
                                       "29Z 246 247 248 258 259 278 279 289 28Z "
                                       "38Z 345 256 257 267 268 34Z 35Z 36Z 37Z "
                                       "47Z 39Z 346 347 348 349 359 369 379 389 "
                                       "489 48Z 49Z 356 357 358 368 378 45Z 46Z "
                                       "56Z 57Z 58Z 59Z 456 367 458 459 469 479 "
                                       "579 589 67Z 68Z 69Z 457 467 468 478 569 "
                                       "678 679 689 789 78Z 79Z 89Z 567 568 578 ";

/// Every way to fill two more places: a row for each horse in the earlier one.
Sheet pairs(Places places, int earlier, int later) {
    // A horse fixed beforehand drops out of both loops, so its rows have 8 cells instead of 9.
    Sheet sheet{.columns = places == noPlaces ? 9 : 8};
    for (places[earlier] = 0; places[earlier] < horseCount; ++places[earlier])
        for (places[later] = 0; places[later] < horseCount; ++places[later])
            if (allDifferent(places))
                sheet.cells.push_back({places});
    return sheet;
}

Sheet positions() {
    Sheet sheet{.columns = horseCount};
    // Cell 23 is place 2 and horse 3, the bet "--4".
    for (int cell = 0; cell < 3 * horseCount; ++cell)
        sheet.cells.emplace_back().places[cell / horseCount] = cell % horseCount;
    return sheet;
}

Sheet boxes() {
    Sheet sheet{.columns = 10};
    for (std::size_t at = 0; at < boxLabels.size(); at += 4)
        sheet.cells.push_back({placesOf(boxLabels.substr(at, 3)), true});
    return sheet;
}

} // namespace

const std::vector<Sheet>& sheets() {
    // The order has to match firstSequenceSheet, positionSheet and boxSheet, here 3, 13 and 14.
    static const std::vector<Sheet> all = [] {
        std::vector<Sheet> made{pairs(noPlaces, 0, 1), pairs(noPlaces, 1, 2), pairs(noPlaces, 0, 2)};
        for (int first = 0; first < horseCount; ++first)
            made.push_back(pairs({first, noHorse, noHorse}, 1, 2));
        made.push_back(positions());
        made.push_back(boxes());
        return made;
    }();
    return all;
}

} // namespace vesk::derby
