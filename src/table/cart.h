#pragma once

#include <QObject>
#include <QVariantList>

namespace vesk {

/// A number of tickets on one choice.
struct MyCart {
    /// The kind of bet, in a game that has several.
    std::string myplayOption;
    std::vector<int> myBets;
    int myQuantity = 0;

    bool operator==(const MyCart&) const = default;
};

int quantityOf(const std::vector<MyCart>& rows);

/// The bets that go out together as one sale, no two of them on the same choice. The game checks its
/// limits before it adds, and keeps the stake total in step with `changed`.
class Cart : public QObject {
    Q_OBJECT
    /// Each {option, bets, quantity, amount}.
    Q_PROPERTY(QVariantList rows READ shownRows NOTIFY changed)
    Q_PROPERTY(int quantity READ quantity NOTIFY changed)
    Q_PROPERTY(double amount READ amount NOTIFY changed)
    /// The amount as a plain number: 30, 1.5.
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)

public:
    static constexpr size_t capacity = 10;

    /// Joins the row with the same choice, or else is appended. False when that would take an eleventh row.
    bool AddRow(const MyCart& row);
    Q_INVOKABLE void RemoveRow(int index);
    Q_INVOKABLE void ClearCart();
    /// Replaces the rows, as the last bet does.
    void restore(std::vector<MyCart> rows);
    void doubleUp();

    const std::vector<MyCart>& cartList() const { return cartList_; }
    bool empty() const { return cartList_.empty(); }
    bool full() const { return cartList_.size() >= capacity; }
    int quantity() const { return quantityOf(cartList_); }
    /// What the tickets cost, at the open game's price.
    double amount() const;
    QString amountText() const;

signals:
    void changed();

private:
    QVariantList shownRows() const;
    std::vector<MyCart> cartList_;
};

} // namespace vesk
