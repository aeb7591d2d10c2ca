/*
 * Builds the full list of games by calling one builder per family; single games are pushed here,
 * groups append themselves. The list keeps the order of these calls.
 */
#include "house/games/card_games.h"
#include "house/games/derby.h"
#include "house/games/dice_and_matka.h"
#include "house/games/joker.h"
#include "house/games/keno.h"
#include "house/games/number_wheels.h"
#include "house/games/roulettes.h"
#include "house/games/scratch_cards.h"

namespace vesk::house {

Games allGames() {
    Games games;
    addRoulettes(games);
    addNumberWheels(games);
    addJoker(games);
    addCardGames(games);
    games.push_back(threeDice());
    games.push_back(matka());
    games.push_back(keno());
    addScratchCards(games);
    games.push_back(derby());
    return games;
}

} // namespace vesk::house
