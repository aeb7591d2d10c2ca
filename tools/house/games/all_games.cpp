#include "house/games/number_wheels.h"

namespace vesk::house {

Games allGames() {
    Games games;
    addNumberWheels(games);
    return games;
}

} // namespace vesk::house
