#include "links/connectivity.h"

#include "engine/random.h"
#include "state/globals.h"

namespace vesk {
namespace {

/// Holds a flag raised for as long as it lives.
class Raised {
public:
    explicit Raised(bool& flag) : flag_(flag) { flag_ = true; }
    ~Raised() { flag_ = false; }
    Raised(const Raised&) = delete;
    Raised& operator=(const Raised&) = delete;

private:
    bool& flag_;
};

} // namespace

engine::Steps Connectivity::logIn(std::string user, std::string password, bool& loggedIn) {
    loggedIn = false;
    // Lowered however the login ends, also when the sequence that runs it is stopped.
    const Raised underWay(loggingIn_);
    Globals::login.UserName = std::move(user);
    bool connected = false;
    co_await client.ConnectToServer(password, connected);
    if (!connected)
        co_return;
    co_await trdb.ConnectToTRDB(std::move(password), connected);
    if (!connected) {
        disconnect();
        co_return;
    }
    engine::random().seed(wire::timeOfDay(Globals::GetServerTime()).count() % 60);
    co_await trdb.Init();
    Globals::login.isLoggedIn = loggedIn = true;
    client.startPolling();
}

void Connectivity::disconnect() {
    client.ServerDisconnect();
    trdb.TRDBDisconnect();
    Globals::login.isLoggedIn = false;
}

} // namespace vesk
