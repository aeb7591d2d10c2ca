#include "links/connectivity.h"

#include "engine/random.h"
#include "state/globals.h"
#include "state/message_box.h"

namespace vesk {

bool Connectivity::logIn(const std::string& user, std::string_view password) {
    Globals::login.UserName = user;
    if (!client.ConnectToServer(password))
        return false;
    if (!trdb.ConnectToTRDB(password)) {
        MessageBox::Show(Globals::login.Server_Error);
        disconnect();
        return false;
    }
    engine::random().seed(wire::timeOfDay(Globals::GetServerTime()).count() % 60);
    trdb.Init();
    Globals::login.isLoggedIn = true;
    client.startPolling();
    return true;
}

void Connectivity::disconnect() {
    client.ServerDisconnect();
    trdb.TRDBDisconnect();
    Globals::login.isLoggedIn = false;
}

} // namespace vesk
