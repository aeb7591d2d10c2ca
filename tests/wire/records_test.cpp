#include "wire/error_texts.h"
#include "wire/login.h"
#include "wire/queries.h"
#include "wire/sale.h"

#include "hex.h"

#include <gtest/gtest.h>

namespace vesk::wire {
namespace {

using test::hex;

/// Whole, the record decodes; cut anywhere before its last `unread` bytes, it does not.
template <class Decode>
auto decodeWholeOnly(const Bytes& bytes, Decode decode, std::size_t unread = 0) {
    for (std::size_t size = 0; size < bytes.size() - unread; ++size)
        EXPECT_FALSE(decode(ByteView(bytes).first(size))) << "cut to " << size;
    return decode(bytes).value();
}

TEST(Records, Login) {
    EXPECT_EQ(encodeLogin(0x0102, "anna", *Encrypt("abc", {17, 255})),
              hex("02 01 00 00 'anna           ' 72 74 76 44 45 46 47 48  000000000000000000000000 'A'"));
    EXPECT_EQ(encodeLogin(0, "sixteen letters!", "12345678"),
              hex("00000000 000000000000000000000000000000 '12345678' 000000000000000000000000 'A'"));
    EXPECT_EQ(encodeTrdbLogin("VESK01", DateTime(std::chrono::seconds(0x11223344)), hex("'user'")),
              hex("'VESK01' 44 33 22 11 'VESK01' 'user' 01 00 00 00"));

    EXPECT_EQ(Encrypt("0", {-48, 255})->front(), '\xFF');
    EXPECT_FALSE(Encrypt("123456789", {17, 255}));
    EXPECT_FALSE(Encrypt("\xF0", {17, 255}));

    // Noon UTC in a zone 330 minutes east.
    const Welcome welcome =
        decodeWholeOnly(hex("C0A80000 00000000 B6FEFFFF 00000000 1000 1200"), decodeWelcome);
    EXPECT_EQ(clockText(welcome.serverTime), "17:30:00");
    EXPECT_EQ(welcome.MinorVer, 18);
}

TEST(Records, SaleRequestInItsThreeForms) {
    SaleDraw draw{"101500"};
    draw.bets.coded("0042", 10);
    draw.bets.numbers(std::vector<std::string>{"17  ", "20  "}, 300);
    draw.bets.card();
    EXPECT_TRUE(draw.bets.sound());
    EXPECT_EQ(encodeSale(7, {5, 12, 2024}, "GAME1x", std::span(&draw, 1)),
              hex("07000000 00000000 05 0C E807 00 00 0100  'GAME1' '101500' 00 0300"
                  "'0042    ' 0A000000  02 000000 2C010000 '17  20  '  '      $$$$$$' 01000000"));
    draw.bets.coded("42", 1);
    EXPECT_FALSE(draw.bets.sound());
}

TEST(Records, SaleReply) {
    const SaleReply reply =
        decodeWholeOnly(hex("00000000 05 0C E807 00 00 0100 0000000000005940 'GAME1' '101500' 00 0200"
                            "39300000 '0042' '1042' '  123456' 0A000000 00 000000"
                            "39300000 '   2' '    ' '        ' F7FFFFFF 02 000000 '17  20  '"),
                        decodeSaleReply);
    EXPECT_EQ(Get_HDR_Date(reply.date), "05/12/2024");
    EXPECT_EQ(reply.tranamt, 100);
    const auto& lines = reply.groups.at(0).lines;
    EXPECT_EQ(std::tie(lines.at(0).srv_trno, lines[0].slno, lines[0].fno, lines[0].qty),
              std::tuple(12345, "1042", "  123456", 10));
    EXPECT_EQ(lines.at(1).qty, -9);
    EXPECT_EQ(lines[1].numbers, (std::vector<std::string>{"17  ", "20  "}));
}

TEST(Records, Pushes) {
    EXPECT_EQ(decodeWholeOnly(hex("'ACCT1' 000000 0000000000000000 0000000000408F40"), decodeLimit), 1000);
    EXPECT_FALSE(decodeAmount(hex("000000000000F07F"))) << "infinity";
    EXPECT_FALSE(decodeAmount(hex("000000000000F87F"))) << "not a number";

    const auto wins = decodeWholeOnly(
        hex("'GAME1' 050CE807 '101500' 00 0100  39300000 0000000000000440 '4' 000000"), decodeWinnings, 3);
    EXPECT_EQ(std::tie(wins.at(0).srv_trno, wins[0].pwtamt, wins[0].tr_type), std::tuple(12345U, 2.5, '4'));

    const Broadcast broadcast = decodeWholeOnly(
        hex("050CE807 'GAME1' 'C' '101500' 0100 ' 1' 'res.' '0472' 'further.'"), decodeBroadcast);
    EXPECT_EQ(std::tie(broadcast.lt_code, broadcast.lt_type, broadcast.draw.draw_time),
              std::tuple("GAME1", 'C', "101500"));
    EXPECT_EQ(broadcast.draw.details.at(0).slno, "0472");
}

TEST(Records, Catalogue) {
    const InitReply init =
        decodeWholeOnly(hex("0100 '  Wheels                      ' 0100 'GAME1' 'R' 'F' 01 2500 9D00"
                            "0000 0000000000005940 0000000000408F40"),
                        decodeInit);
    EXPECT_EQ(init.menus.at(0).menu_name, "Wheels");
    const game_menu_item& item = init.menus[0].menuitems.at(0);
    EXPECT_EQ(std::tie(item.lt_type, item.dr_type, item.isrolling, item.totalno, item.combination),
              std::tuple('R', 'F', true, 37, 157));
    EXPECT_EQ(std::tie(init.account->balance, init.account->maxDebit), std::tuple(100, 1000));
    EXPECT_FALSE(decodeInit(hex("0000 FFFF"))->account);

    const auto games = decodeWholeOnly(hex("0000 0200 'GAME1' 00 'On demand           ' 00 'R' 00 000000 "
                                           "0000000000005940 'O' 00 0000 00000000 0000 0000 0000 0000"
                                           "'GAME2' 00 'Timed               ' 00 'C' 00 000000 "
                                           "0000000000005940 'F' 00 0000 00000000 0000 0000 0000 0000"
                                           "0200 '100000' '101500'"),
                                       decodeGames);
    EXPECT_EQ(games.at(0).name(), "On demand");
    EXPECT_EQ(games.at(1).drawTimes, (std::vector<std::string>{"100000", "101500"}));
    EXPECT_FALSE(decodeGames(hex("0100 0000")));
}

TEST(Records, PaysStakesResultsAndSeries) {
    const auto scheme = decodeWholeOnly(
        hex("'GAME1' 00 0100 0000000000000040 ' 1' '      5' '   3' 000000 0000000000002240"), decodeScheme);
    EXPECT_EQ(std::tuple(scheme.mrp, scheme.pay(0), scheme.pay(1), scheme.rows[0].nres),
              std::tuple(2, 9, 0, "   3"));

    EXPECT_EQ(decodeWholeOnly(hex("0300 '  17    250' '  17    300' '  x1      5'"), decodeStakes),
              (std::map<int, int>{{17, 300}}));
    EXPECT_EQ(decodeWholeOnly(hex("0200 01000000 0000000000002440 02000000 0000000000001640"),
                              decodeTicketWinnings),
              15.5);

    const auto draws = decodeWholeOnly(hex("0300 000000000000000000 '100000 0    0001        ' '100000 0    "
                                           "0002        ' '101500 0    0003        '"),
                                       decodeResults);
    ASSERT_EQ(draws.size(), 2U);
    EXPECT_EQ(draws[0].details.at(1).slno, "0002");

    const auto slot = [](std::string text) {
        return text.append(36 - text.size(), ' ').insert(0, 1, '\'').append("' 00");
    };
    const auto series = decodeWholeOnly(hex("000000000000 00000000 00000000 0000 0000000000 00 0000 0000"
                                            "'  2' 00 '   ' 00 '  2' 00 '   ' 00" +
                                            slot("AB") + slot("unused") + slot("12") + slot("")),
                                        decodeSeries, 1);
    EXPECT_EQ(BuildPossibleCombination(series), (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
}

TEST(Records, ErrorCodesOutsideTheirTablesReadAsAPlainFailure) {
    EXPECT_EQ(sale_err(TIME_MISMATCH), " Your Device Time is mismatch with server time");
    EXPECT_EQ(systran_err(-11), " Under Maintenance");
    for (const int code : {0, 5, -46, std::numeric_limits<int>::min()}) {
        EXPECT_EQ(sale_err(code), " Operation Fail ");
        EXPECT_EQ(systran_err(code), " Operation Fail ");
    }
}

/// Records that the fuzzer built, each of which once reached a game and failed there.
TEST(Records, WhatTheFuzzerFoundIsRefusedWhole) {
    // The race counts in whole prices. A price beyond an int, or beyond a float and so infinite once
    // stored, left that conversion undefined.
    const std::pair<const char*, const char*> prices[] = {
        {"1e300", "9C7500883CE4377E"}, {"-1e300", "9C7500883CE437FE"}, {"-1.3e28", "42CB0E8AAC00C5C5"},
        {"3e9", "000000C00B5AE641"},   {"-1", "000000000000F0BF"},
    };
    for (const auto& [what, price] : prices)
        EXPECT_FALSE(decodeScheme(hex(std::string("'GAME1' 00 0000 ") + price))) << what;
    EXPECT_TRUE(decodeScheme(hex("'GAME1' 00 0000 0000000000000000"))) << "a price of 0";

    // Finite amounts too large to show to the cent added up to infinity, and then to "-nan".
    const std::pair<const char*, const char*> amounts[] = {{"1e308", "A0C8EB85F3CCE17F"},
                                                           {"-1e308", "A0C8EB85F3CCE1FF"},
                                                           {"1e13", "000040E59C30A242"},
                                                           {"-1e13", "000040E59C30A2C2"}};
    for (const auto& [what, amount] : amounts) {
        EXPECT_FALSE(decodeAmount(hex(amount))) << what;
        EXPECT_FALSE(decodeLimit(hex(std::string("'ACCT1' 000000 0000000000000000 ") + amount))) << what;
        EXPECT_FALSE(decodeWinnings(hex(std::string("'GAME1' 050CE807 '101500' 00 0200  39300000 "
                                                    "0000000000000440 '3' 000000  39300000 ") +
                                        amount + " '3' 000000")))
            << what;
    }
    EXPECT_EQ(decodeAmount(hex("FBFF3FE59C30A242")), 9'999'999'999'999.99)
        << "the largest that is shown whole";
    EXPECT_FALSE(decodeTicketWinnings(hex("0200 39300000 FBFF3FE59C30A242 39300000 FBFF3FE59C30A242")))
        << "a sum beyond the cents";
}

} // namespace
} // namespace vesk::wire
