#include "links/connectivity.h"

#include "engine/random.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {

engine::Steps Connectivity::logIn(std::string user, std::string password, bool& loggedIn) {
    loggedIn = false;
    Globals::login.UserName = std::move(user);
    if (!client.ConnectToServer(password))
        co_return;
    if (!trdb.ConnectToTRDB(password)) {
        MessageBox::Show(Globals::login.Server_Error);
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
