/*
 * Checks the encoders and decoders of the server's records against bytes written out by hand. In
 * the hex() notation quoted parts are characters and the rest byte pairs; numbers are
 * little-endian, so E807 is 2024. A decoder refuses a record by returning an empty optional,
 * except decodeInit(), whose reply tells through `whole` and `account` how much of it can be used.
 */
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
    // `unread` must not exceed the size of the record: the subtraction is unsigned and would wrap.
    for (std::size_t size = 0; size < bytes.size() - unread; ++size)
        EXPECT_FALSE(decode(ByteView(bytes).first(size))) << "cut to " << size;
    // value() throws when the whole record is refused, which fails the calling test.
    return decode(bytes).value();
}

TEST(Records, Login) {
    // The text is filled to eight characters with the digit 0, and each is moved up by 17 plus its
    // position: 'a' 0x61 becomes 0x72, 'b' 0x62 becomes 0x74, and the fourth, 0x30, becomes 0x44.
    // The user name is filled with spaces instead.
    EXPECT_EQ(encodeLogin(0x0102, "anna", *Encrypt("abc", {17, 255})),
              hex("02 01 00 00 'anna           ' 72 74 76 44 45 46 47 48  000000000000000000000000 'A'"));
    // A name of 16 characters does not fit and leaves its field zero instead of being cut.
    EXPECT_EQ(encodeLogin(0, "sixteen letters!", "12345678"),
              hex("00000000 000000000000000000000000000000 '12345678' 000000000000000000000000 'A'"));
    EXPECT_EQ(encodeTrdbLogin("VESK01", DateTime(std::chrono::seconds(0x11223344)), hex("'user'")),
              hex("'VESK01' 44 33 22 11 'VESK01' 'user' 01 00 00 00"));

    // 48 - 48 gives 0, which comes out as 255. Below, nine characters are too many, and 0xF0 + 17
    // is 257, beyond the upper bound.
    EXPECT_EQ(Encrypt("0", {-48, 255})->front(), '\xFF');
    EXPECT_FALSE(Encrypt("123456789", {17, 255}));
    EXPECT_FALSE(Encrypt("\xF0", {17, 255}));

    // Noon UTC in a zone 330 minutes east.
    const Welcome welcome =
        decodeWholeOnly(hex("C0A80000 00000000 B6FEFFFF 00000000 1000 1200"), decodeWelcome);
    // The record gives 43200 seconds and an offset of -330 minutes; taking the offset away adds
    // 5:30 to noon.
    EXPECT_EQ(clockText(welcome.serverTime), "17:30:00");
    EXPECT_EQ(welcome.MinorVer, 18);
}

TEST(Records, SaleRequestInItsThreeForms) {
    SaleDraw draw{"101500"};
    // The quantity stands after the code in a coded bet but before the numbers in a numbers bet,
    // and the game code is cut to five characters.
    draw.bets.coded("0042", 10);
    draw.bets.numbers(std::vector<std::string>{"17  ", "20  "}, 300);
    draw.bets.card();
    EXPECT_TRUE(draw.bets.sound());
    EXPECT_EQ(encodeSale(7, {5, 12, 2024}, "GAME1x", std::span(&draw, 1)),
              hex("07000000 00000000 05 0C E807 00 00 0100  'GAME1' '101500' 00 0300"
                  "'0042    ' 0A000000  02 000000 2C010000 '17  20  '  '      $$$$$$' 01000000"));
    // A code of two characters, where 0042 has four, turns sound() false for all the bets of the
    // draw.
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
    // Each line ends in a count of numbers. It is 0 for the first; the second has 2, followed by
    // two numbers of four characters that keep their spaces, and its quantity F7FFFFFF is -9.
    const auto& lines = reply.groups.at(0).lines;
    EXPECT_EQ(std::tie(lines.at(0).srv_trno, lines[0].slno, lines[0].fno, lines[0].qty),
              std::tuple(12345, "1042", "  123456", 10));
    EXPECT_EQ(lines.at(1).qty, -9);
    EXPECT_EQ(lines[1].numbers, (std::vector<std::string>{"17  ", "20  "}));
}

/// A count below zero, a sale of no draw or of a draw without lines, and bytes beyond what the counts
/// hold, are the signs of a count that lies: such a record cannot be read.
TEST(Records, CountsThatDoNotMatchTheirBytesRefuseTheirRecord) {
    // Builds a sale of one draw with one line, in which the two counts and the bytes after the
    // line can be set apart from the truth.
    const auto sale = [](const char* draws, const char* lines, const char* after = "") {
        return decodeSaleReply(hex(std::string("00000000 05 0C E807 00 00 ") + draws +
                                   " 0000000000005940 'GAME1' '101500' 00 " + lines +
                                   " 39300000 '0042' '1042' '  123456' 0A000000 00 000000 " + after));
    };
    // With true counts the record decodes, so the refusals below come from the changed part alone.
    EXPECT_TRUE(sale("0100", "0100"));
    EXPECT_TRUE(sale("0100", "0100", "0000")) << "padding";
    // FFFF is -1 and 0080 is -32768 as signed 16-bit numbers. The last case has true counts but
    // four bytes left over that are not zero, unlike the padding above.
    for (const auto& [draws, lines, after] : {std::tuple("FFFF", "0100", ""),
                                              {"0000", "0100", ""},
                                              {"0100", "FFFF", ""},
                                              {"0100", "0080", ""},
                                              {"0100", "0000", ""},
                                              {"0100", "0100", "'1234'"}})
        EXPECT_FALSE(sale(draws, lines, after)) << draws << " " << lines << " " << after;

    // The same FFFF in other records that carry a count; read as unsigned it would ask for 65535
    // entries.
    EXPECT_FALSE(decodeGames(hex("0000 FFFF")));
    EXPECT_FALSE(decodeGames(hex("0000 0000 'GAME1'"))) << "a game more than counted";
    EXPECT_FALSE(decodeLimits(hex("0000 FFFF")));
    EXPECT_FALSE(decodeScheme(hex("'GAME1' 00 FFFF 0000000000000040")));
    EXPECT_FALSE(decodeStakes(hex("FFFF '  17    250'")));
    EXPECT_FALSE(decodeResults(hex("FFFF 000000000000000000 '100000 0    0001        '")));
    EXPECT_FALSE(decodeTicketWinnings(hex("FFFF 01000000 0000000000002440")));
    EXPECT_FALSE(
        decodeWinnings(hex("'GAME1' 050CE807 '101500' 00 FFFF  39300000 0000000000000440 '4' 000000")));
    EXPECT_FALSE(decodeBroadcast(hex("050CE807 'GAME1' 'C' '101500' FFFF ' 1' 'res.' '0472' 'further.'")));
}

TEST(Records, Pushes) {
    // The limit is the second amount, 1000; the first, here 0, is passed over.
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
    const Bytes initReply = hex("0100 '  Wheels                      ' 0100 'GAME1' 'R' 'F' 01 2500 9D00"
                                "0000 0000000000005940 0000000000408F40");
    // decodeInit() does not return an optional, so the cuts are tried here against `whole`.
    for (std::size_t size = 0; size < initReply.size(); ++size)
        EXPECT_FALSE(decodeInit(ByteView(initReply).first(size)).whole) << "cut to " << size;
    const InitReply init = decodeInit(initReply);
    ASSERT_TRUE(init.whole);
    EXPECT_EQ(init.menus.at(0).menu_name, "Wheels");
    const game_menu_item& item = init.menus[0].menuitems.at(0);
    EXPECT_EQ(std::tie(item.lt_type, item.dr_type, item.isrolling, item.totalno, item.combination),
              std::tuple('R', 'F', true, 37, 157));
    EXPECT_EQ(std::tie(init.account->balance, init.account->maxDebit), std::tuple(100, 1000));
    EXPECT_FALSE(decodeInit(hex("0000 FFFF")).account);

    // Both entries have the same fixed part. Draw times follow for the 'F' game GAME2 alone: a
    // count of 2 and two texts. The 'O' game GAME1 has no list, not even a count of 0.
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

TEST(Records, OfMenusThatCannotAllBeReadThoseReadWholeFirstAreKeptAndNoAmountIs) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // The defaults describe a sound reply of three menus, so each case names just what it spoils
    // and, where fewer survive, how many menus are kept.
    struct Reply {
        const char* what;
        int menus = 3;
        int entriesOfTheSecond = 1;
        double balance = 100;
        double maxDebit = 1000;
        std::string_view trailing;
        std::size_t kept = 3;
    };
    // A wrong entry count is noticed late: with 0 entries for Cards, Cards is kept as empty and
    // GAME3 is then read as the start of the next menu, which fails, so 2 are kept. With 2 entries
    // the bytes of Racing are taken for an entry of Cards, and only Wheels remains.
    const Reply replies[] = {
        {.what = "a balance that is not a number", .balance = nan},
        {.what = "an infinite maximum debit", .maxDebit = infinity},
        {.what = "a menu count above the menus sent", .menus = 4},
        {.what = "a negative menu count", .menus = -1, .kept = 0},
        {.what = "an entry count above the entries sent", .entriesOfTheSecond = 2, .kept = 1},
        {.what = "an entry count below the entries sent", .entriesOfTheSecond = 0, .kept = 2},
        {.what = "an entry of the last menu beyond its count", .trailing = "GAME5NF"},
    };
    // `entries` is written as given while the entries themselves follow `codes`, five characters
    // each, so count and content can differ.
    const auto menu = [](Writer& out, std::string_view name, int entries, std::string_view codes) {
        out.text(name, 30).i16(entries);
        for (std::size_t at = 0; at < codes.size(); at += 5)
            out.text(codes.substr(at, 5), 5).text("NF", 2).zeros(1).i16(1).i16(1);
    };
    for (const Reply& reply : replies) {
        Writer out;
        out.i16(reply.menus);
        menu(out, "Wheels", 2, "GAME1GAME2");
        menu(out, "Cards", reply.entriesOfTheSecond, "GAME3");
        menu(out, "Racing", 1, "GAME4");
        out.i16(0).amount(reply.balance).amount(reply.maxDebit).text(reply.trailing, reply.trailing.size());

        const InitReply init = decodeInit(out.bytes());
        // One bad amount or count costs the whole account, even where all the menus are kept.
        EXPECT_FALSE(init.whole) << reply.what;
        EXPECT_FALSE(init.account) << reply.what;
        ASSERT_EQ(init.menus.size(), reply.kept) << reply.what;
        if (reply.kept > 0) {
            EXPECT_EQ(init.menus[0].menuitems.size(), 2U) << reply.what;
        }
    }

    // Zeros after the account are padding, not a count that lies.
    Writer padded;
    padded.i16(1);
    menu(padded, "Wheels", 2, "GAME1GAME2");
    padded.i16(0).amount(100).amount(1000).zeros(3);
    const InitReply init = decodeInit(padded.bytes());
    EXPECT_TRUE(init.whole);
    ASSERT_TRUE(init.account);
    EXPECT_EQ(init.account->balance, 100);
}

/// Found by a server written apart from this terminal: each of these once emptied the lobby and the account.
TEST(Records, AReplyOfMenusThatReadsWholeKeepsNamesBeyondAsciiAndLettersOfNoGame) {
    struct Reply {
        const char* what;
        std::string_view name;
        std::string_view letters = "NF";
        const char* shown;
    };
    // The first name is split after its \xE4 because the d and e that follow would be read as more
    // hex digits. The zero bytes need a string_view with its length given, as one made from a
    // plain literal would end at the first of them.
    const Reply replies[] = {
        {"a name in a code page beyond ASCII",
         "R\xE4"
         "der \xFF",
         "NF", "R\uFFFDder \uFFFD"},
        {"an entry whose type letter is a zero byte", "Wheels", std::string_view("\0F", 2), "Wheels"},
        {"an entry whose letters are both zero bytes", "Wheels", std::string_view("\0\0", 2), "Wheels"},
    };
    for (const Reply& reply : replies) {
        Writer out;
        out.i16(3);
        // The odd name or letters are in the first menu only; the two menus after it show that
        // reading stayed in step.
        for (const std::string_view name :
             {reply.name, std::string_view("Cards"), std::string_view("Racing")}) {
            out.text(name, 30).i16(2);
            out.text("GAME1", 5).text(name == reply.name ? reply.letters : "NF", 2).zeros(1).i16(1).i16(1);
            out.text("GAME2", 5).text("RO", 2).zeros(1).i16(37).i16(1);
        }
        out.i16(0).amount(100).amount(1000);

        const InitReply init = decodeInit(out.bytes());
        EXPECT_TRUE(init.whole) << reply.what;
        ASSERT_TRUE(init.account) << reply.what;
        EXPECT_EQ(init.account->balance, 100) << reply.what;
        ASSERT_EQ(init.menus.size(), 3U) << reply.what;
        EXPECT_EQ(init.menus[0].menu_name, reply.shown) << reply.what;
        EXPECT_EQ(init.menus[0].menuitems.at(0).lt_type, reply.letters[0]) << reply.what;
        EXPECT_EQ(init.menus[0].menuitems.size(), 2U) << reply.what;
        EXPECT_EQ(init.menus[2].menu_name, "Racing") << reply.what;
    }

    // In a reply that cannot be read whole, such a name still marks where the menus can no longer be trusted.
    Writer cut;
    cut.i16(2)
        .text("Wheels", 30)
        .i16(0)
        .text("R\xE4"
              "der",
              30)
        .i16(0)
        .i16(0)
        .amount(100);
    // Both menus read whole and the first amount is there, but the second is missing. Of such a
    // reply the menus are kept up to the first name beyond ASCII, so 1 of 2 remains.
    const InitReply init = decodeInit(cut.bytes());
    EXPECT_FALSE(init.account);
    ASSERT_EQ(init.menus.size(), 1U);
    EXPECT_EQ(init.menus[0].menu_name, "Wheels");
}

TEST(Records, PaysStakesResultsAndSeries) {
    // pay(0) is the 9 of the only row, and asking for a row that is not there gives 0.
    const auto scheme = decodeWholeOnly(
        hex("'GAME1' 00 0100 0000000000000040 ' 1' '      5' '   3' 000000 0000000000002240"), decodeScheme);
    EXPECT_EQ(std::tuple(scheme.mrp, scheme.pay(0), scheme.pay(1), scheme.rows[0].nres),
              std::tuple(2, 9, 0, "   3"));

    // A later entry for the same number replaces the earlier, 250 by 300, and x1, which is no
    // number, is left out without refusing the record.
    EXPECT_EQ(decodeWholeOnly(hex("0300 '  17    250' '  17    300' '  x1      5'"), decodeStakes),
              (std::map<int, int>{{17, 300}}));
    EXPECT_EQ(decodeWholeOnly(hex("0200 01000000 0000000000002440 02000000 0000000000001640"),
                              decodeTicketWinnings),
              15.5);

    // Three rows but two draws: rows with the same time are gathered in one, so 0002 is the second
    // detail of the 10:00 draw.
    const auto draws = decodeWholeOnly(hex("0300 000000000000000000 '100000 0    0001        ' '100000 0    "
                                           "0002        ' '101500 0    0003        '"),
                                       decodeResults);
    ASSERT_EQ(draws.size(), 2U);
    EXPECT_EQ(draws[0].details.at(1).slno, "0002");

    // Makes a field of 36 characters in the hex() notation. The text is filled up before the
    // quotes are added, so they are not counted; a text over 36 would wrap the unsigned
    // difference.
    const auto slot = [](std::string text) {
        return text.append(36 - text.size(), ' ').insert(0, 1, '\'').append("' 00");
    };
    // The four counts belong to the four slots in order: 2 characters from AB, none from the
    // second, whose count is blank, and 2 from 12. In the combinations the first slot changes
    // slowest.
    const auto series = decodeWholeOnly(hex("000000000000 00000000 00000000 0000 0000000000 00 0000 0000"
                                            "'  2' 00 '   ' 00 '  2' 00 '   ' 00" +
                                            slot("AB") + slot("unused") + slot("12") + slot("")),
                                        decodeSeries, 1);
    EXPECT_EQ(BuildPossibleCombination(series), (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
}

TEST(Records, ErrorCodesOutsideTheirTablesReadAsAPlainFailure) {
    EXPECT_EQ(sale_err(TIME_MISMATCH), " Your Device Time is mismatch with server time");
    EXPECT_EQ(systran_err(-11), " Under Maintenance");
    // The smallest int has no positive counterpart, so a table index made by negating the code
    // would overflow on it.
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
    // 3e9 is beyond an int's 2'147'483'647 and 1e300 beyond a float. A price below zero is refused
    // as well, even a small one like -1, while 0 is let through.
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
        // The bad amount is in the second of two rows; the sound first row with its 2.5 is not
        // returned either.
        EXPECT_FALSE(decodeWinnings(hex(std::string("'GAME1' 050CE807 '101500' 00 0200  39300000 "
                                                    "0000000000000440 '3' 000000  39300000 ") +
                                        amount + " '3' 000000")))
            << what;
    }
    EXPECT_EQ(decodeAmount(hex("FBFF3FE59C30A242")), 9'999'999'999'999.99)
        << "the largest that is shown whole";
    // Each of the two amounts passes alone, but their sum of 19'999'999'999'999.98 does not, so
    // the limit holds for the sum too.
    EXPECT_FALSE(decodeTicketWinnings(hex("0200 39300000 FBFF3FE59C30A242 39300000 FBFF3FE59C30A242")))
        << "a sum beyond the cents";
}

} // namespace
} // namespace vesk::wire
