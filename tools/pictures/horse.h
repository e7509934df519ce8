// The Horse: a rider on a walking horse, in the Horse's own colours for each suit.
#pragma once

#include "figure_kit.h"

namespace art {

// Draws in the 100 x 240 figure box of the court cards.
void paint_horse_and_rider(Kit& k, Suit suit);

}  // namespace art
