#pragma once

#include "wire/queries.h"

namespace vesk::Globals {

inline constexpr char DRTYPE_SPIN = 'O';
inline constexpr char DRTYPE_TIMER = 'F';
inline constexpr char DRTYPE_TABLE = 'T';

inline constexpr char LTTYPE_ROULETTE = 'R';
inline constexpr char LTTYPE_KENO = 'K';
inline constexpr char LTTYPE_BACCARAT = 'T';
inline constexpr char LTTYPE_ANDAR_BAHAR = 'N';
inline constexpr char LTTYPE_TRIPPLE = 'C';
inline constexpr char LTTYPE_TRIPPLE_JP = 'P';
inline constexpr char LTTYPE_DERBY = 'D';
inline constexpr char LTTYPE_THREEDICE = 'I';
inline constexpr char LTTYPE_MATAKA = 'M';
inline constexpr char LTTYPE_SINGLE_JP = 'O';
inline constexpr char LTTYPE_SINGLE = 'A';
inline constexpr char LTTYPE_SCRATCH = 'X';
inline constexpr char LTTYPE_DOUBLE_JP = 'E';
inline constexpr char LTTYPE_JOKER = 'J';

/// How the servers treat a game type differently from the others.
struct TypeTraits {
    /// The result server keeps limits and a player level for it.
    bool hasLevels = true;
    /// The player-level request carries the level's digits.
    bool sendsLevel = false;
    /// The level that the result server remembers is taken over.
    bool remembersLevel = false;
    /// Its tickets are sold at any time, each with a history row of its own, and belong to today's draw.
    bool instant = false;
    /// The bet-spot count, where it does not come with the menu entry.
    std::optional<int> spots;
};
TypeTraits traitsOf(char lt_type);

/// What the result server offers, and which of it is open.
struct Catalogue {
    std::vector<wire::game_menu> MenuItems;
    /// Whether the menus and the account came whole at the login. Otherwise MenuItems holds those
    /// that could be read.
    bool readWhole = true;
    /// The games of the chosen menu, in the order of its entries.
    std::vector<wire::lottery> GameList;
    /// The open game's position in GameList, or -1.
    int CurrentGameNumber = -1;
    int NumberOfButtons = 0;
    bool isrolling = false;
};

inline Catalogue catalogue;

inline bool isGameOpen() {
    return catalogue.CurrentGameNumber >= 0;
}

/// The open game; a blank entry while there is none.
const wire::lottery& currentGame();

} // namespace vesk::Globals
