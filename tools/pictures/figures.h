// The court figures (Knave, Horse, King) and the ornaments they share with the Aces.
#pragma once

#include "art.h"

namespace art {

// Paints the figure of the court card `value` (kKnave, kHorse or kKing) of `suit` inside
// `panel`, with its frame.
void paint_figure(QPainter& p, Suit suit, int value, const QRectF& panel);

// Two laurel branches curving round a point, under a large coin.
void paint_laurel(QPainter& p, QPointF centre, double radius);

}  // namespace art
