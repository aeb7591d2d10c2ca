/*
 * Ties the name of each screen to the QML view that draws it and the function that makes its
 * controller. The terminal reads both tables once while it is being built, registers their rows
 * with the screens and passes the lobby entries on to the menu. A row holds a function pointer
 * rather than an object, so no controller exists until its screen is shown, and a screen opened
 * again gets a fresh one. Game controllers are connected and opened by the terminal, while the
 * offline board gets its way back to the lobby here.
 */
#include "app/games.h"

#include "games/cards/ab_main.h"
#include "games/cards/baccarat_main.h"
#include "games/cards/fun_ab.h"
#include "games/derby/derby_main.h"
#include "games/dice/three_dice_main.h"
#include "games/double_chance/double_main.h"
#include "games/fun/joker_manager.h"
#include "games/fun/offline_board.h"
#include "games/fun/single_jp.h"
#include "games/keno/keno_main.h"
#include "games/matka/matka_main.h"
#include "games/roulette/electronic/qer_main.h"
#include "games/roulette/multi_wheel/eight_wheels.h"
#include "games/roulette/multi_wheel/three_wheels.h"
#include "games/roulette/table3d/double_zero_table.h"
#include "games/roulette/table3d/single_zero_table.h"
#include "games/scratch/scratch_main.h"
#include "games/single_target/single_target_main.h"
#include "games/triple/triple_main.h"
#include "state/catalogue.h"

namespace vesk {
namespace {

// Each game class named below gets its own instance of this function, all with one signature, so
// that a plain function pointer fits GameRow::make. The class must derive from GameScreen and be
// constructible without arguments; the terminal connects its signals and calls open() after this
// returns.
template <class Game>
std::unique_ptr<GameScreen> make() {
    return std::make_unique<Game>();
}

// The callback comes from the terminal and loads the lobby. That load replaces the screen in a
// later frame, so the board may emit the signal from its own code without being destroyed under
// it.
std::unique_ptr<QObject> makeOfflineBoard(std::function<void()> exit) {
    auto board = std::make_unique<Jackpot_GameManger>();
    QObject::connect(board.get(), &Jackpot_GameManger::exited, std::move(exit));
    return board;
}

} // namespace

// Screen names must be unique, since Screens::add overwrites an earlier entry of the same name.
// Views may repeat: the two triple games share one view with different controllers. The count of
// numbers covers all wheels of a game: 37 for one single-zero wheel, so 3 × 37 = 111 and 8 × 37 =
// 296.
std::vector<GameRow> gameTable() {
    using namespace Globals;
    // clang-format off
    return {
        // Screen, title, tile, game type, buttons (timed, on demand, table), count of numbers; view, controller.
        {{"Roulette", "Roulette", "Roulette", LTTYPE_ROULETTE, "RouletteTimer", "RouletteSpin", "RouletteTable", 37},
         "Roulette/SingleZeroScreen.qml", make<roulette::SingleZeroTable>},
        {{"ARoulette", "American Roulette", "DoubleZero", LTTYPE_ROULETTE, "AmericanRouletteTimer", "AmericanRouletteSpin", "", 38},
         "Roulette/DoubleZeroScreen.qml", make<roulette::DoubleZeroTable>},
        {{"DravoniER", "Electronic Roulette", "Electronic", LTTYPE_ROULETTE, "dravoniRouletteTimer", "dravoniRouletteSpin", "", 37},
         "Roulette/ElectronicScreen.qml", make<roulette::QERMainScript>},
        {{"8Rollete", "8 Wheel Roulette", "EightWheel", LTTYPE_ROULETTE, "8WheelRolletTimer", "8WheelRolletSpin", "", 296},
         "Roulette/EightWheelScreen.qml", make<roulette::EightWheels>},
        {{"3Rollete", "3 Wheel Roulette", "ThreeWheel", LTTYPE_ROULETTE, "3WheelRolletTimer", "3WheelRolletSpin", "", 111},
         "Roulette/ThreeWheelScreen.qml", make<roulette::ThreeWheels>},
        {{"TripleChance", "Triple Chance", "TripleChance", LTTYPE_TRIPPLE, "TargetTimer", "TargetSpin"},
         "Triple/TripleScreen.qml", make<TripleMainScript>},
        {{"TripleJackpot", "Triple Jackpot", "TripleJackpot", LTTYPE_TRIPPLE_JP, "TrippleJPTimer", "TrippleJPSpin"},
         "Triple/TripleScreen.qml", make<TrippleJPMainScript>},
        {{"DOUBLEJP", "Double Chance", "DoubleChance", LTTYPE_DOUBLE_JP, "DoubleJPTimer", "DoubleJPSpin"},
         "DoubleChance/DoubleChanceScreen.qml", make<DoubleMainSCript>},
        {{"SingleTarget", "Single Target", "SingleTarget", LTTYPE_SINGLE, "SingleTargetTimer", "SingleTargetSpin"},
         "SingleTarget/SingleTargetScreen.qml", make<STMainScript>},
        {{"SingleTargetJP", "Single Jackpot", "SingleJackpot", LTTYPE_SINGLE_JP, "JPSingleTargetTimer", "JPSingleTargetSpin"},
         "SingleTarget/SingleTargetScreen.qml", make<SingleJPMainScript>},
        {{"AndarBahar", "Andar Bahar", "AndarBahar", LTTYPE_ANDAR_BAHAR, "AndarBaharTimer", "AndarBaharSpin"},
         "Cards/AndarBaharScreen.qml", make<ABMainScript>},
        {{"FunAB", "Fun Andar Bahar", "AndarBahar", LTTYPE_ANDAR_BAHAR},
         "Cards/FunABScreen.qml", make<FunAB>},
        {{"Baccarat", "Baccarat", "Baccarat", LTTYPE_BACCARAT, "BaccaratTimer", "BaccaratSpin"},
         "Cards/BaccaratScreen.qml", make<BaccaratMainScript>},
        {{"ThreeDice", "Three Dice", "Dice", LTTYPE_THREEDICE, "3DiceTimer", "3DiceSpin"},
         "Dice/ThreeDiceScreen.qml", make<ThreeDiceMainScript>},
        {{"Matka", "Matka", "Matka", LTTYPE_MATAKA, "MatkaTimer", "MatkaSpin"},
         "Matka/MatkaScreen.qml", make<MatkaMainScript>},
        {{"Keno", "Keno", "Keno", LTTYPE_KENO, "KenoTimer", "KenoSpin"},
         "Keno/KenoScreen.qml", make<KenoMainScript>},
        {{"Scratch", "Scratch Card", "Scratch", LTTYPE_SCRATCH, "Scratch"},
         "Scratch/ScratchScreen.qml", make<ScratchMainScript>},
        {{"FunTarget", "Fun Target", "FunTarget", LTTYPE_SINGLE_JP, "FunSingleTimer", "FunSingleSpin"},
         "Fun/FunTargetScreen.qml", make<SingleJP>},
        {{"JOKER", "Joker", "Joker", LTTYPE_JOKER, "LuckyCardTimer", "LuckyCardSpin"},
         "Fun/JokerScreen.qml", make<JokerManager>},
        {{"Derby", "Derby", "Derby", LTTYPE_DERBY, "DerbyTimer", "DerbySpin"},
         "Derby/DerbyScreen.qml", make<DerbyMainScript>},
    };
    // clang-format on
}

// An offline row carries no lobby entry, so it adds nothing to the list given to the menu.
std::vector<OfflineRow> offlineTable() {
    return {{"OfflineJackpot", "Fun/OfflineScreen.qml", makeOfflineBoard}};
}

} // namespace vesk
