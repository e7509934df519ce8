// The card back: upright (the deck, the top player's hand) and lying (the side players' hands).
#pragma once

#include <QImage>

namespace art {

constexpr int kBackWidth = 96;
constexpr int kBackHeight = 154;

QImage make_back_upright();
// The upright back turned a quarter, 154 x 96.
QImage make_back_lying();

}  // namespace art
