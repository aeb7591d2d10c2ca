#pragma once

#include "engine/platform.h"
#include "frames.h"
#include "hex.h"
#include "house/house.h"
#include "links/connectivity.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vesk::test {

/// A game that stakes what it is told to and notes what the links tell it.
struct NotingGame : OpenGame {
    std::vector<std::pair<std::string, int>> stakes{{"7   ", 10}};
    ResultEntry entry{.result = "7", .listed = {{.slno = "7   "}}};
    std::string log;

    void writeBets(wire::BetWriter& bets) const override {
        for (const auto& [code, qty] : stakes)
            bets.coded(code, qty);
    }
    void saleAccepted(const wire::SaleReply&) override { log += "accepted "; }
    void saleRefused() override { log += "refused "; }
    ResultEntry readResult(const wire::Draw&) const override { return entry; }
    void resultArrived(const wire::Draw&, bool current) override { log += current ? "current " : "other "; }
    void tableChanged(bool open) override { log += open ? "opened " : "closed "; }
};

/// Both links, without a window, against the house over real sockets.
class LinkTest : public testing::Test, protected Frames {
protected:
    LinkTest();
    ~LinkTest() override;

    bool logIn(const std::string& password = "secret");
    /// Runs the steps, a query or a login, to their end in the frames of pump().
    void complete(engine::Steps steps);
    /// Logs in and opens the single target of that draw type.
    void openGame(char dr_type);
    /// Frames for the terminal only: the house answers, but its clock stands still.
    void pump(double seconds = 0.2);
    /// Lets time pass on both sides.
    void pass(double seconds);
    /// From the game server, with the data written out by hand.
    void receive(std::uint16_t tran_type, std::string_view data, int srv_trno = 0);
    bool sell();

    static std::vector<Globals::history_struct>& rows() { return Globals::round.listHistory; }

    house::House house{{}};
    Connectivity links;
    NotingGame game;
    QTemporaryDir folder;
    int quits = 0;
    QStringList opened;
};

} // namespace vesk::test
