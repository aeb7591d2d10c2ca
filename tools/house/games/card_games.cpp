/*
 * Draws two card games from freshly shuffled packs and settles bets on them. A draw writes one
 * text per card, the winner first, then the card; settling reads the same texts back by position,
 * so both sides must agree on the layout. The shared base class turns a numeric code into a booked
 * text of kind letter and card, and later hands these two parts to the game's own payout.
 */
#include "house/games/card_games.h"

#include "wire/text.h"

#include <algorithm>

namespace vesk::house {
namespace {

constexpr std::string_view suits = "CDHS", ranks = "123456789TJQK";

/// A suit and a rank; two blanks for a card that was not dealt.
using Card = std::string;
const Card noCard = "  ";

Card cardNumber(int number) {
    return {suits[number / 13 % 4], ranks[number % 13]};
}

std::vector<Card> shuffled(int packs, Chance& chance) {
    std::vector<Card> shoe;
    shoe.reserve(52 * packs);
    for (int number = 0; number < 52 * packs; ++number)
        shoe.push_back(cardNumber(number));
    std::ranges::shuffle(shoe, chance);
    return shoe;
}

// An undealt card becomes four blanks but keeps its place, because payouts find cards by position.
// D5 in a deal won by B reads BD5 and a blank.
Outcome dealt(char winner, const std::vector<Card>& cards) {
    std::vector<std::string> texts;
    texts.reserve(cards.size());
    for (const Card& card : cards)
        texts.push_back((card == noCard ? ' ' : winner) + card + ' ');
    return outcomeOf(texts);
}

Card cardAt(const Outcome& outcome, std::size_t position) {
    return position < outcome.size() ? (outcome[position].slno + "   ").substr(1, 2) : noCard;
}

// Testing one card is enough, as a blank rank equals no real one.
bool isPair(const Card& one, const Card& other) {
    return one != noCard && one[1] == other[1];
}

/// A bet code is 52 times its kind plus a card that stands for the bet. The reply spells both out.
class CardGame : public Rules {
public:
    /// `count` cards, `step` apart, may follow the kind.
    struct Kind {
        char letter;
        int count = 1;
        int step = 1;
    };

    CardGame(Offer offer, std::vector<Kind> kinds) : Rules(std::move(offer)), kinds_(std::move(kinds)) {}

    std::optional<Booking> book(const Bet& bet, Chance&) const override {
        const int code = wire::parseInt(bet.code).value_or(-1);
        if (code < 0 || code / 52 >= std::ssize(kinds_))
            return std::nullopt;
        const Kind& kind = kinds_[code / 52];
        // In Andar Bahar, code 182 is 3 * 52 + 26: kind 1 with card 26, booked as 1H1 and a blank.
        const int card = code % 52;
        if (card % kind.step != 0 || card / kind.step >= kind.count)
            return std::nullopt;
        return Booking{bet.code, kind.letter + cardNumber(card) + ' '};
    }

    // The empty check lets payFor read outcome[0] unasked.
    double win(const Bet& bet, const Booking& booking, const Outcome& outcome) const override {
        return outcome.empty() ? 0 : bet.qty * payFor(booking.slno[0], booking.slno.substr(1, 2), outcome);
    }

private:
    virtual double payFor(char kind, const Card& named, const Outcome& outcome) const = 0;

    std::vector<Kind> kinds_;
};

class AndarBahar final : public CardGame {
public:
    // Step 13 yields one card for each suit, or C1 for black and D1 for red; step 7 yields C1 and
    // C8 for the low and high ranks.
    explicit AndarBahar(Offer offer)
        : CardGame(std::move(offer), {{'A'}, {'B'}, {'0', 13}, {'1', 4, 13}, {'2', 2, 13}, {'3', 2, 7}}) {}

    Outcome draw(Chance& chance) const override {
        std::vector<Card> cards = shuffled(1, chance);
        std::size_t match = 1;
        // Ends by index 49 at the latest, since the pack holds three more cards of the first one's
        // rank. The house card is index 0, so odd matches belong to B and even ones to A.
        while (!isPair(cards[0], cards[match]))
            ++match;
        cards.resize(match + 1);
        return dealt(match % 2 ? 'B' : 'A', cards);
    }

    Outcome listed(const Outcome& outcome) const override {
        return outcome.empty() ? outcome : Outcome{outcome[0]};
    }

private:
    double payFor(char kind, const Card& named, const Outcome& outcome) const override {
        const Card house = cardAt(outcome, 0);
        const auto isRed = [](const Card& card) { return card[0] == 'D' || card[0] == 'H'; };
        // Rank 7 is in neither range, so both bets of kind 3 lose on it.
        const std::string_view range = named[1] == '1' ? "123456" : "89TJQK";
        // A side that matches with its first card gets row 5 alone, 1.25; a later match gets 0.7 +
        // 1.25 = 1.95.
        if (kind == outcome[0].slno[0])
            return isPair(house, cardAt(outcome, kind == 'B' ? 1 : 2)) ? pay(5) : pay(4) + pay(5);
        // Without this, a blank house card would count as black and pay kind 2.
        if (ranks.find(house[1]) == ranks.npos)
            return 0;
        switch (kind) {
        case '0': return named[1] == house[1] ? pay(3) : 0;
        case '1': return named[0] == house[0] ? pay(2) : 0;
        case '2': return isRed(named) == isRed(house) ? pay(1) : 0;
        case '3': return range.find(house[1]) != range.npos ? pay(0) : 0;
        default: return 0;
        }
    }
};

int points(std::initializer_list<Card> hand) {
    int sum = 0;
    for (const Card& card : hand)
        sum += card[1] >= '1' && card[1] <= '9' ? card[1] - '0' : 0;
    return sum % 10;
}

// Once the player has drawn, that third card decides for totals 3 to 6; on 4, a third card worth 0
// makes the banker stand.
bool bankerDraws(int total, const Card& playersThird) {
    if (playersThird == noCard)
        return total <= 5;
    const int third = points({playersThird});
    switch (total) {
    case 3: return third != 8;
    case 4: return third >= 2 && third <= 7;
    case 5: return third >= 4 && third <= 7;
    case 6: return third == 6 || third == 7;
    default: return total <= 2;
    }
}

class Baccarat final : public CardGame {
public:
    explicit Baccarat(Offer offer)
        : CardGame(std::move(offer), {{'P'}, {'B'}, {'T'}, {'D'}, {'E'}, {'F', 13}, {'G', 13}}) {}

    Outcome draw(Chance& chance) const override {
        std::vector<Card> cards = shuffled(8, chance);
        cards.resize(6);
        const int playerTwo = points({cards[0], cards[2]}), bankerTwo = points({cards[1], cards[3]});
        const bool natural = playerTwo >= 8 || bankerTwo >= 8;
        if (natural || playerTwo > 5)
            cards[4] = noCard;
        // Slot 4 must be settled first, since a blank there tells bankerDraws that the player
        // stood. With 6 against 5, the player stands and the banker takes slot 5.
        if (natural || !bankerDraws(bankerTwo, cards[4]))
            cards[5] = noCard;
        const int player = points({cards[0], cards[2], cards[4]}),
                  banker = points({cards[1], cards[3], cards[5]});
        return dealt(player > banker ? 'P' : player < banker ? 'B' : 'T', cards);
    }

private:
    double payFor(char kind, const Card& named, const Outcome& outcome) const override {
        const char winner = outcome[0].slno[0];
        const auto card = [&](std::size_t position) { return cardAt(outcome, position); };
        const bool playerPair = isPair(card(0), card(2)), bankerPair = isPair(card(1), card(3));
        switch (kind) {
        case 'T': return winner == 'T' ? pay(7) : 0;
        case 'D': return playerPair ? pay(6) : 0;
        case 'E': return bankerPair ? pay(5) : 0;
        case 'F': return playerPair && isPair(named, card(0)) ? pay(4) : 0;
        case 'G': return bankerPair && isPair(named, card(1)) ? pay(3) : 0;
        }
        // Just P and B bets get this far; a tie gives them their quantity once.
        if (winner != kind)
            return winner == 'T' ? 1 : 0;
        // B winning on 6 points gets 1.5, other wins 0.5 + 1.5 = 2.
        return kind == 'B' && points({card(1), card(3), card(5)}) == 6 ? pay(9) : pay(8) + pay(9);
    }
};

} // namespace

// The payouts address scheme rows by index, so their order matters. Each combination equals the
// summed card counts of the game's kinds: 1 + 1 + 13 + 4 + 2 + 2 = 23, and 5 + 26 = 31.
void addCardGames(Games& games) {
    games.push_back(std::make_unique<AndarBahar>(Offer{.menu = "Cards",
                                                       .name = "Andar Bahar",
                                                       .stem = "ANBH",
                                                       .lt_type = 'N',
                                                       .totalno = 52,
                                                       .combination = 23,
                                                       .scheme = {{2}, {1.9}, {3.8}, {12}, {0.7}, {1.25}}}));
    games.push_back(std::make_unique<Baccarat>(
        Offer{.menu = "Cards",
              .name = "Baccarat",
              .stem = "BACC",
              .lt_type = 'T',
              .totalno = 52,
              .combination = 31,
              .scheme = {{0}, {0}, {0}, {151}, {151}, {12}, {12}, {9}, {0.5}, {1.5}}}));
}

} // namespace vesk::house
