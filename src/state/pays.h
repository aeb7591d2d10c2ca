#pragma once

#include "wire/queries.h"

namespace vesk::Globals {

/// What the open game may be staked with, and what it pays. Each game knows which column and which
/// row belongs to which of its bets.
struct Pays {
    /// Level n is entry n - 1.
    std::vector<wire::olet_lmt> limit;
    /// -1 while unknown.
    int currentGameLevel = -1;
    wire::PayoutScheme scheme;
    /// The series, whose combinations are the bet codes of some games.
    std::vector<std::string> GetGameSeriesList;
    /// What the player has staked today, by bet index.
    std::map<int, int> stakesOfTheDay;
};

inline Pays pays;

/// Pays that outlast the visit to a game, for the whole run: a game that reads its pays by row keeps them
/// here under its name, so that a scheme which sends fewer rows leaves the others as they were.
struct KeptPays {
    std::map<std::string, std::vector<float>, std::less<>> byGame;

    /// The game's pays, with the rows that the open game's scheme sends taken from it.
    const std::vector<float>& update(const std::string& game, std::size_t rows);
};

inline KeptPays keptPays;

struct Limit {
    int min = 0;
    int max = 0;
};

/// A limit text as a number; 0 when it is none.
int GetLimit(std::string_view text);
/// The limits of one bet kind at the player's level; zeros when there is no such level.
Limit limitOf(int column);

} // namespace vesk::Globals
