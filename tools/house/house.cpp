/*
 * Shares the books and both servers between the caller and an answering thread, under one mutex.
 * The mutex is not recursive, so a thread that still holds an Access must not ask for another or
 * call advanceTo().
 */
#include "house/house.h"

namespace vesk::house {

namespace {

Games priced(Games games, std::optional<double> price) {
    if (price)
        for (const auto& rules : games)
            rules->setPrice(*price);
    return games;
}

} // namespace

House::House(const Options& options, Games games)
    : start_(options.start),
      books_(priced(std::move(games), options.price), options.start, options.seed, options.balance),
      game_(books_, options.gamePort), results_(books_, options.resultPort),
      thread_([this](const std::stop_token& stop) { answerRequests(stop); }) {}

House::Access House::access() {
    std::unique_lock lock(mutex_);
    game_.serve();
    results_.serve();
    return {std::move(lock), books_, game_, results_};
}

void House::advanceTo(std::chrono::nanoseconds elapsed) {
    const Access inside = access();
    // Steps second by second, so a late call still runs the schedule for the seconds between.
    while (books_.now + std::chrono::seconds(1) <= start_ + elapsed) {
        books_.now += std::chrono::seconds(1);
        game_.runSchedule();
    }
}

void House::answerRequests(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::vector<int> fds;
        {
            // The lock ends with this block, before the wait, so that others can get in.
            const Access inside = access();
            fds = game_.descriptors();
            std::ranges::copy(results_.descriptors(), std::back_inserter(fds));
        }
        waitForInput(fds, 20);
    }
}

} // namespace vesk::house
