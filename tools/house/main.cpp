/*
 * Starts the house from the command line and then moves its clock along with real time until the
 * process ends. Options come in pairs of name and value, and the helpers return nothing for a
 * value they cannot use, which leads to the usage text. Errors from options and from opening the
 * ports alike reach the handler of main(), which prints them and returns 1.
 */
#include "house/house.h"
#include "wire/text.h"

#include <charconv>
#include <ctime>
#include <iostream>

using namespace vesk;
using namespace std::chrono;

namespace {

constexpr const char* usage =
    R"(Usage: vesk-house [--game-port N] [--result-port N] [--balance N] [--price N] [--seed N] [--login KIND]

Both servers of a Vesk terminal, for play points, on the loopback address. Any name and password log in.
The ports are 9751 and 9752 unless given; 0 takes a free one. --price sets what a point or a ticket
of every game costs, such as 0.5; each game has its own price otherwise.
KIND is plain, printing, new-password, refused, offline or wrong-version.
)";

std::optional<house::GameServer::LoginKind> loginKind(const std::string& name) {
    const std::map<std::string, house::GameServer::LoginKind> kinds{
        {"plain", {}},
        {"printing", {.status = 'R'}},
        {"new-password", {.demandsNewPassword = true}},
        {"refused", {.refusal = -5}},
        {"offline", {.offline = true}},
        {"wrong-version", {.minorVersion = 99}},
    };
    return kinds.contains(name) ? std::optional(kinds.at(name)) : std::nullopt;
}

/// A balance may be larger than an int, as a ten-digit one is.
std::optional<double> amountOf(const std::string& text) {
    long long amount = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
    // The whole text must be a number, so "12x" is refused, and so are an empty value and one too
    // large for a long long.
    if (error != std::errc{} || end != text.data() + text.size() || amount < 0)
        return std::nullopt;
    return static_cast<double>(amount);
}

std::optional<double> priceOf(const std::string& text) {
    double price = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), price);
    // Written as a negation so that it also refuses NaN, which from_chars can read and which
    // compares false with everything.
    if (error != std::errc{} || end != text.data() + text.size() || !(price > 0))
        return std::nullopt;
    return price;
}

wire::DateTime localNow() {
    const std::time_t now = std::time(nullptr);
    // The house keeps local time, so the offset from UTC is added to the seconds: 7200 for a zone
    // two hours ahead.
    return wire::DateTime(seconds(now + std::localtime(&now)->tm_gmtoff));
}

} // namespace

int main(int argc, char** argv) try {
    // The seed is random unless --seed replaces it, so draws can be repeated only with a seed
    // given.
    house::House::Options options{9751, 9752, localNow(), std::random_device{}()};
    house::GameServer::LoginKind login;
    for (int i = 1; i < argc; i += 2) {
        // A last option without its value gets an empty one, which amountOf(), priceOf() and
        // loginKind() refuse.
        const std::string option = argv[i], value = i + 1 < argc ? argv[i + 1] : "";
        const auto number = wire::parseInt(value);
        if (option == "--game-port" && number)
            options.gamePort = *number;
        else if (option == "--result-port" && number)
            options.resultPort = *number;
        else if (option == "--balance" && amountOf(value))
            options.balance = *amountOf(value);
        else if (option == "--price" && priceOf(value))
            options.price = priceOf(value);
        else if (option == "--seed" && number)
            options.seed = *number;
        else if (option == "--login" && loginKind(value))
            login = *loginKind(value);
        else
            throw std::invalid_argument(usage);
    }

    house::House house(options);
    house->game.login = login;
    // The ports are asked of the servers because an option of 0 leaves the choice to the system.
    const int gamePort = house->game.port(), resultPort = house->results.port();
    std::cout << "The house is open: game server on port " << gamePort << ", result server on port "
              << resultPort << std::endl;
    // The time passed is measured from the opening and not added up from the sleeps, so their
    // inaccuracy does not pile up. The steady clock ignores changes to the system time.
    for (const auto opened = steady_clock::now();; std::this_thread::sleep_for(20ms))
        house.advanceTo(steady_clock::now() - opened);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
