/*
 * Holds the pocket orders of both wheels and derives places, colours and names from the numbers.
 * The double zero travels as an ordinary int and turns into "00" only in its name.
 */
#include "games/roulette/wheel.h"

#include <algorithm>

namespace vesk::roulette {

const std::vector<int>& wheelOrder(int pockets) {
    static const std::vector<int> oneZero{0,  32, 15, 19, 4,  21, 2,  25, 17, 34, 6, 27, 13,
                                          36, 11, 30, 8,  23, 10, 5,  24, 16, 33, 1, 20, 14,
                                          31, 9,  22, 18, 29, 7,  28, 12, 35, 3,  26};
    static const std::vector<int> twoZeros{0,  28, 9,  26, 30, 11, 7,  20, 32, 17, 5,  22, 34,
                                           15, 3,  24, 36, 13, 1,  37, 27, 10, 25, 29, 12, 8,
                                           19, 31, 18, 6,  21, 33, 16, 4,  23, 35, 14, 2};
    // Any count other than 38 gets the wheel with one zero.
    return pockets == 38 ? twoZeros : oneZero;
}

int placeOnWheel(int number, int pockets) {
    const std::vector<int>& order = wheelOrder(pockets);
    // On the single-zero wheel 32 gives place 1. A number that the wheel lacks gives the number of
    // pockets, which is no valid place.
    return static_cast<int>(std::ranges::find(order, number) - order.begin());
}

bool isZero(int number) {
    return number == 0 || number == doubleZero;
}

bool isRed(int number) {
    // The colours alternate, and change step after 10, 18 and 28.
    const bool oddIsRed = number <= 10 || (number >= 19 && number <= 28);
    // For example, 12 is red: it is even, and from 11 to 18 the even numbers are red.
    return !isZero(number) && (number % 2 == 1) == oddIsRed;
}

std::string numberName(int number) {
    return number == doubleZero ? "00" : std::to_string(number);
}

} // namespace vesk::roulette
