// A card face: paper, border, the value-and-suit index and the picture (signs or figure).
#pragma once

#include <QImage>

#include "art.h"

namespace art {

// The face of card 1..40 at its own size, corners outside the border in the table green.
QImage make_card_face(int card);

// Paints the face of `card` into the rectangle (0, 0, w, h) of the painter, with no background
// outside the rounded border; the title uses it to fan a few cards.
void paint_card_face(QPainter& p, int card, double w, double h);

// The rounded paper of every card, back or face.
QPainterPath card_outline(double w, double h);

}  // namespace art
