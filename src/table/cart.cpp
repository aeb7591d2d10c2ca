/*
 * Holds the rows of one sale, merges equal choices and prices the summed quantity on demand.
 * Whatever alters `cartList_` has to emit `changed`, since the shown rows, quantity and amount are
 * read again only then.
 */
#include "table/cart.h"

#include "state/money.h"

#include <numeric>

namespace vesk {

int quantityOf(const std::vector<MyCart>& rows) {
    return std::transform_reduce(rows.begin(), rows.end(), 0, std::plus(), std::mem_fn(&MyCart::myQuantity));
}

bool Cart::AddRow(const MyCart& row) {
    // The order of the numbers counts: {1, 2} and {2, 1} are different choices and take separate
    // rows.
    const auto same = std::ranges::find_if(cartList_, [&](const MyCart& other) {
        return other.myplayOption == row.myplayOption && other.myBets == row.myBets;
    });
    // Tested before the capacity, so a full cart still takes more of a choice it holds: 5 tickets
    // and 3 more become 8.
    if (same != cartList_.end())
        same->myQuantity += row.myQuantity;
    else if (full())
        return false;
    else
        cartList_.push_back(row);
    emit changed();
    return true;
}

void Cart::RemoveRow(int index) {
    // An index outside the rows changes nothing and sends no signal.
    if (index < 0 || index >= std::ssize(cartList_))
        return;
    cartList_.erase(cartList_.begin() + index);
    emit changed();
}

void Cart::ClearCart() {
    restore({});
}

void Cart::restore(std::vector<MyCart> rows) {
    cartList_ = std::move(rows);
    emit changed();
}

void Cart::doubleUp() {
    for (MyCart& row : cartList_)
        row.myQuantity *= 2;
    emit changed();
}

double Cart::amount() const {
    return Globals::priceOf(quantity());
}

QString Cart::amountText() const {
    return QString::fromStdString(Globals::numberText(amount()));
}

QVariantList Cart::shownRows() const {
    QVariantList rows;
    for (const MyCart& row : cartList_)
        rows.push_back(QVariantMap{{"option", QString::fromStdString(row.myplayOption)},
                                   {"bets", QVariantList(row.myBets.begin(), row.myBets.end())},
                                   {"quantity", row.myQuantity},
                                   {"amount", Globals::priceOf(row.myQuantity)}});
    return rows;
}

} // namespace vesk
