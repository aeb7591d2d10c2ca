/*
 * Lets any code show a message through the one live MessageBox, which registers itself when
 * constructed. The static functions change its state, and changed() tells the views to read it
 * again. The server box and the update pop-up close an open message as they appear.
 */
#include "state/message_box.h"

#include "engine/platform.h"
#include "state/deployment.h"
#include "state/login.h"

#include <cassert>

namespace vesk {
namespace {

constexpr double lifeSeconds = 2;

MessageBox* live = nullptr;

} // namespace

MessageBox::MessageBox() {
    live = this;
}

MessageBox::~MessageBox() {
    live = nullptr;
}

MessageBox& MessageBox::instance() {
    assert(live);
    return *live;
}

void MessageBox::Show(const std::string& message) {
    instance().show(message, false);
}

void MessageBox::ShowTransactionMsg(const std::string& message) {
    instance().show(message, true);
}

void MessageBox::ShowError(const std::string& message) {
    Globals::login.Server_Error = message;
    Show(message);
}

void MessageBox::ShowServerBox(const std::string& message) {
    instance().serverText_ = QString::fromStdString(message);
    // Besides closing the message, this emits changed(), without which the new server text would
    // go unnoticed.
    instance().CloseButtonClick();
}

void MessageBox::CloseServerPopUp() {
    serverText_.clear();
    emit changed();
    emit serverBoxClosed();
}

void MessageBox::MsgPopup() {
    instance().updateWanted_ = true;
    instance().CloseButtonClick();
}

void MessageBox::show(const std::string& message, bool transaction) {
    text_ = QString::fromStdString(message);
    // An open box takes only the new text: one that arrives after 1.5 s shows for 0.5 s, in the
    // look of the first.
    if (!open_) {
        open_ = true;
        transaction_ = transaction;
        life_.start(engine::after(lifeSeconds, [this] { CloseButtonClick(); }));
    }
    emit changed();
}

void MessageBox::CloseButtonClick() {
    life_.stop();
    open_ = false;
    emit changed();
}

void MessageBox::OpenUrl() const {
    engine::platform().openUrl(QString::fromStdString(Globals::deployment.server.reportLink));
}

void MessageBox::CloseAndQuit() const {
    engine::platform().quit();
}

void MessageBox::closeUpdate() {
    updateWanted_ = false;
    emit changed();
}

} // namespace vesk
