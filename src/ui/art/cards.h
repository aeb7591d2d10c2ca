#pragma once

#include "ui/art/art.h"

#include <QPainterPath>

/// What the painters of the playing cards share.
namespace vesk::art::deck {

enum Suit { Clubs, Diamonds, Hearts, Spades };

inline const QColor red("#c4162c"), black("#17161c"), gold("#dcae45"), blue("#1f4b9e"), paper("#fffdf6");

/// "A", "2" to "10", "J", "Q", "K" for the ranks 0 to 12, as the corners of the cards print them.
QString rankName(int rank);
QColor inkOf(int suit);
/// Reaches `size` up and down from its centre. Below the middle of the card it stands on its head.
void paintSuit(QPainter& p, int suit, QPointF centre, double size, const QColor& ink);
/// The framed, double-headed figure of rank 11, 12 or 13.
void paintCourt(QPainter& p, int suit, int rank);

} // namespace vesk::art::deck
