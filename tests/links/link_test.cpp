/*
 * Runs both links of the terminal against a house in the same process, over real sockets and in
 * simulated frames. The constructor points the deployment at the house's ports and replaces the
 * platform's folders and actions, so that quitting and opening pages are merely noted. Helpers
 * then drive queries, logins and sales frame by frame until their effect can be checked.
 */
#include "links/link_test.h"

#include "shell/game_entry.h"

namespace vesk::test {

LinkTest::LinkTest() {
    const auto inside = house.access();
    Globals::deployment.server.server_port = inside.game.port();
    Globals::deployment.server.trdb_port = inside.results.port();
    inside.game.recording = inside.results.recording = true;

    // This object is shared by the whole process and its callbacks capture this fixture, so the
    // destructor has to put the native platform back.
    engine::Platform& platform = engine::platform();
    platform.dataFolder = platform.temporaryFolder = folder.path();
    platform.quit = [this] { ++quits; };
    platform.openUrl = [this](const QString& address) { opened << address; };
}

LinkTest::~LinkTest() {
    engine::platform() = engine::Platform::native();
}

bool LinkTest::logIn(const std::string& password) {
    bool loggedIn = false;
    // The steps write to loggedIn by reference; that works because complete() returns after they
    // have ended.
    complete(links.logIn("anna", password, loggedIn));
    return loggedIn;
}

void LinkTest::complete(engine::Steps steps) {
    engine::Sequence sequence;
    sequence.start(std::move(steps));
    // There is no limit on the frames, so steps that never end would hang the test here.
    while (sequence.running())
        pump(1 / 30.0);
}

void LinkTest::openGame(char dr_type) {
    // As on the terminal, where no game is on screen while another one is entered.
    links.client.setOpenGame(nullptr);
    ASSERT_TRUE(Globals::login.isLoggedIn || logIn());
    const wire::game_menu menu{"", {{std::string("SNGL") + dr_type}}};
    TRDB::Listing listing{};
    complete(links.trdb.Get_Games(menu, listing));
    ASSERT_EQ(listing, TRDB::Listing::Read);
    // The menu must be read first, since the game is entered with the item just listed; for 'F'
    // its code is "SNGLF".
    complete(LevelValuesInitFunc(links.trdb, 0, menu.menuitems[0]));
    Globals::GetLastDraw();
    links.client.setOpenGame(&game);
}

void LinkTest::pump(double seconds) {
    for (long frames = std::lround(seconds * 30); frames > 0; --frames) {
        house.access();
        run(1 / 30.0);
    }
}

void LinkTest::pass(double seconds) {
    for (long frames = std::lround(seconds * 30); frames > 0; --frames) {
        // The house gets the terminal's whole uptime and not a step, so the first frame also makes
        // up for seconds that pump() kept from it.
        house.advanceTo(clock.uptime());
        run(1 / 30.0);
    }
}

void LinkTest::receive(std::uint16_t tran_type, std::string_view data, int srv_trno) {
    house->game.sendToAll({.tran_type = tran_type, .data = hex(data), .srv_trno = srv_trno});
    pump(1 / 30.0);
}

bool LinkTest::sell() {
    // The result tells whether the sale was sent. The six frames after it let the reply arrive, so
    // callers can check history and balance at once.
    const bool sent = links.client.Submit_Data();
    pump();
    return sent;
}

} // namespace vesk::test
