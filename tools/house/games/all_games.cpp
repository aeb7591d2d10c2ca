#include "house/games/keno.h"
#include "house/games/joker.h"
#include "house/games/number_wheels.h"
#include "house/games/scratch_cards.h"

namespace vesk::house {

Games allGames() {
    Games games;
    addNumberWheels(games);
    games.push_back(keno());
    addScratchCards(games);
    addJoker(games);
    return games;
}

} // namespace vesk::house
