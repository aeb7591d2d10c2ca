/*
 * Maps spot numbers to labels, panels and bet codes, and decides which of them a panna makes win.
 * The position in the label table is the spot number, and the position in `kinds` is the scheme,
 * so codeOf and judge stay inverse to each other only while those orders hold.
 */
#include "games/matka/matka_rules.h"

#include "wire/text.h"

#include <iterator>
#include <sstream>

namespace vesk::matka {
namespace {

// Split at white space, so the blank lines only set the panels apart. The order must fit the
// starts in BetButtonCounts: entry 10 is 128, entry 130 is 100 and entry 220 is 777.
constexpr const char* labels = R"(
    1   2   3   4   5   6   7   8   9   0

    128 129 120 130 140 123 124 125 126 127
    137 138 139 149 159 150 160 134 135 136
    146 147 148 158 168 169 179 170 180 145
    236 156 157 167 230 178 250 189 234 190
    245 237 238 239 249 240 269 260 270 235
    290 246 247 248 258 259 278 279 289 280
    380 345 256 257 267 268 340 350 360 370
    470 390 346 347 348 349 359 369 379 389
    489 480 490 356 357 358 368 378 450 460
    560 570 580 590 456 367 458 459 469 479
    579 589 670 680 690 457 467 468 478 569
    678 679 689 789 780 790 890 567 568 578

    100 110 166 112 113 114 115 116 117 118
    119 200 229 220 122 277 133 224 144 226
    155 228 300 266 177 330 188 233 199 244
    227 255 337 338 339 448 223 288 225 299
    335 336 355 400 366 466 377 440 388 334
    344 499 445 446 447 556 449 477 559 488
    399 660 599 455 500 600 557 558 577 550
    588 688 779 699 799 880 566 800 667 668
    669 778 788 770 889 899 700 990 900 677

    777 444 111 888 555 222 999 666 333 000
)";

/// What a bet code begins with, by scheme.
constexpr std::string_view kinds = "3210";

} // namespace

const std::vector<std::string>& buttons() {
    static const std::vector<std::string> all = [] {
        std::istringstream table(labels);
        return std::vector<std::string>(std::istream_iterator<std::string>(table), {});
    }();
    return all;
}

PlayScheme schemeOf(int spot) {
    // Tried from the highest start down, so the first start not above the spot decides: 130 is DP,
    // 129 is SP.
    for (const PlayScheme scheme : {Triple, DP, SP})
        if (spot >= BetButtonCounts[scheme].start)
            return scheme;
    return Akda;
}

std::string codeOf(int spot) {
    const PlayScheme scheme = schemeOf(spot);
    // Akda labels are padded so that each code has four characters: spot 0 gives 3100, spot 10
    // gives 2128.
    return kinds[scheme] + buttons().at(spot) + (scheme == Akda ? "00" : "");
}

int GetSumOfDigits(int result) {
    return result == 0 ? 0 : result % 10 + GetSumOfDigits(result / 10);
}

std::string akdaOf(const std::string& panna) {
    const auto number = wire::parseInt(panna);
    // An empty optional compares below 0, so text that is no number fails here before it is
    // dereferenced.
    return panna.size() == 3 && number >= 0 ? std::to_string(GetSumOfDigits(*number) % 10) : "";
}

std::vector<int> winningSpots(const std::string& panna) {
    // An empty panna has an empty Akda, which equals no label, so nothing wins.
    const std::string akda = akdaOf(panna);
    std::vector<int> winning;
    for (int spot = 0; spot < std::ssize(buttons()); ++spot)
        if (buttons()[spot] == (schemeOf(spot) == Akda ? akda : panna))
            winning.push_back(spot);
    return winning;
}

Judged judge(const std::string& code, const std::string& panna) {
    // A code that is too short or of unknown kind comes back whole as its label, as a lost bet.
    const std::size_t kind = code.size() < 2 ? kinds.npos : kinds.find(code[0]);
    if (kind == kinds.npos)
        return {code};
    const auto scheme = static_cast<PlayScheme>(kind);
    const std::string label = code.substr(1, scheme == Akda ? 1 : 3);
    return {label, label == (scheme == Akda ? akdaOf(panna) : panna), scheme};
}

} // namespace vesk::matka
