#pragma once

#include "house/game_server.h"
#include "house/result_server.h"

#include <mutex>
#include <thread>

namespace vesk::house {

/// Both servers, for play points. A thread of its own answers requests, because a terminal waits for
/// some of them; time passes only through advanceTo().
class House {
public:
    struct Options {
        /// 0 takes any free port.
        int gamePort = 0;
        int resultPort = 0;
        wire::DateTime start =
            std::chrono::local_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12);
        unsigned seed = 1;
        double balance = 10'000;
        /// What a point or a ticket of every game costs, in place of each game's own price.
        std::optional<double> price;
    };

    /// The inside of the house, to oneself for as long as this lives.
    struct Access {
        std::unique_lock<std::mutex> lock;
        Books& books;
        GameServer& game;
        ResultServer& results;

        Access* operator->() { return this; }
    };

    explicit House(const Options& options, Games games = allGames());

    /// Answers what has arrived first, so that what one sees does not depend on the thread's luck.
    Access access();
    Access operator->() { return access(); }

    /// Runs the schedule up to `elapsed` after the start.
    void advanceTo(std::chrono::nanoseconds elapsed);

private:
    void answerRequests(const std::stop_token& stop);

    wire::DateTime start_;
    std::mutex mutex_;
    Books books_;
    GameServer game_;
    ResultServer results_;
    std::jthread thread_;
};

} // namespace vesk::house
