#include "wire/error_texts.h"

#include <span>
#include <string_view>

namespace vesk::wire {
namespace {

// Operators quote these texts to their support desk, so blanks and spelling stay as they are.
constexpr std::string_view saleTexts[] = {
    " Operation Fail ",                                    // -1
    " Game not started ",                                  // -2
    " Network problem Please loged again",                 // -3
    " Bet not successful, Game not Started ",              // -4
    " Invalid Game ",                                      // -5
    " Bet of Game not allow ",                             // -6
    " Player debit limit exceeding ",                      // -7
    " Player credit limit exceeding ",                     // -8
    " Player sanction quantity limit exceeding ",          // -9
    " Player demand quantity limit exceeding ",            // -10
    " Player loose quantity limit exceeding ",             // -11
    " Agent debit limit exceeding ",                       // -12
    " Agent credit limit exceeding ",                      // -13
    " Agent sanction quantity limit exceeding ",           // -14
    " Agent demand quantity limit exceeding ",             // -15
    " Agent loose quantity limit exceeding ",              // -16
    " Own loose quantity limit exceeding ",                // -17
    " Game Scheme not found ",                             // -18
    " Game Series not found ",                             // -19
    " P.W.T. is already claimed for transaction No. %ld ", // -20
    " P.W.T. amount mismatch with server P.W.T. amount ",  // -21
    " Ticket is not of this terminal ",                    // -22
    " Invalid transaction No. %ld ",                       // -23
    " Result not present ",                                // -24
    " Ticket is not issued ",                              // -25
    " Already cancelled ",                                 // -26
    " Cancellation limit exceeds ",                        // -27
    " Invalid Request size ",                              // -28
    " Ticket is not allow to cancel ",                     // -29
    " Time to Draw ",                                      // -30
    " Result Already on Server ",                          // -31
    " Claim Date Expired.....Claim submitted to Govt. ",   // -32
    " Agent is not Active ",                               // -33
    " Invalid START / STOP Request",                       // -34
    " Invalid / Not Available Purchase Quota ",            // -35
    " Bet Already Started / Stopped",                      // -36
    " Invalid Agent ",                                     // -37
    " Table not Open ",                                    // -38
    " Bet Limit is not avalible ",                         // -39
    " Player Bet Level is not set ",                       // -40
    " Player Bet Limit Exceeds ",                          // -41
    " Player Bet too low than Limit ",                     // -42
    " Parent Limit Exceed",                                // -43
    " Invalid Player",                                     // -44
    " Your Device Time is mismatch with server time",      // -45
};

constexpr std::string_view systemTexts[] = {
    " Operation Fail ",             // -1
    " Invalid Terminal",            // -2
    " Terminal Not Permited",       // -3
    " Invalid User",                // -4
    " Invalid Password",            // -5
    " NOT_PERMITTED",               // -6
    " Terminal not activated",      // -7
    " Terminal Cancelled",          // -8
    " Terminal date not set",       // -9
    " Terminal is not Registered ", // -10
    " Under Maintenance",           // -11
    "",                             // -12
};

std::string lookUp(std::span<const std::string_view> texts, int code) {
    const bool known = code < 0 && code >= -std::ssize(texts);
    return std::string(texts[known ? -code - 1 : 0]);
}

} // namespace

std::string sale_err(int code) {
    return lookUp(saleTexts, code);
}

std::string systran_err(int code) {
    return lookUp(systemTexts, code);
}

} // namespace vesk::wire
