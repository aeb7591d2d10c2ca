/*
 * Turns three game server answers into messages, login flags or an opened page; a negative
 * srv_trno is a refusal.
 */
#include "links/replies.h"

#include "engine/platform.h"
#include "state/globals.h"
#include "state/message_box.h"
#include "wire/error_texts.h"

namespace vesk {

using Globals::login;

bool ResetpasswordHandler(const wire::Frame& frame) {
    // The frame's data is never read, so this handler has no unreadable case; a refusal leaves
    // both login flags as they were.
    if (frame.srv_trno < 0) {
        MessageBox::ShowError(wire::systran_err(frame.srv_trno));
    } else {
        login.changePasswd = false;
        login.ispasssetReq = true;
    }
    return true;
}

bool WinningAmountClaim(const wire::Frame& frame) {
    const auto reply = wire::decodeClaimReply(frame.data);
    // A refusal needs no readable data, as its text comes from srv_trno; past this check, a
    // missing reply means srv_trno is negative.
    if (!reply && frame.srv_trno >= 0)
        return false;

    if (!reply || reply->status < 0)
        MessageBox::ShowError(wire::sale_err(frame.srv_trno));
    else if (reply->status > 0)
        MessageBox::Show("Something Went Wrong Try After Some Time");
    else if (reply->Amt > 0)
        MessageBox::Show("Winning Amount Is " + Globals::numberText(reply->Amt));
    else
        MessageBox::Show("No Gain ! Better Luck Next Time !!");

    // Adds to the message above: status 0, Amt 50 and an earlier claim show the amount first, then
    // when it was claimed.
    if (reply && reply->claimedBefore)
        MessageBox::Show("Ticket Alread redeem " + std::to_string(reply->status) +
                         "\n on Date:" + wire::Get_HDR_Date(wire::b_date::of(*reply->claimedBefore)) +
                         " at " + wire::clockText(*reply->claimedBefore));
    return true;
}

bool setbrowserReqHandler(const wire::Frame& frame) {
    if (frame.srv_trno < 0) {
        MessageBox::ShowError(wire::sale_err(frame.srv_trno));
        return true;
    }
    wire::Reader in(frame.data);
    const std::uint32_t nsec = in.u32();
    // Checked only after the read, so a number that could not be read opens no page.
    if (in.good())
        engine::platform().openUrl(QString::fromStdString(Globals::deployment.server.reportLink +
                                                          "play?playerId=" + std::to_string(login.machine) +
                                                          "&&nsec=" + std::to_string(nsec)));
    return in.good();
}

} // namespace vesk
