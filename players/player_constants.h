#pragma once
// The values, orders and marks the computer players are built from.

#include <array>
#include <cstdint>

#include "game/cards.h"

namespace borlanda {

// Holdings mask characters: held, and blanked once played.
constexpr char kSegnoTenuta = '*';
constexpr char kSegnoGiocata = ' ';

// The low pick saves the Ace, 2 and 3 for last, giving up the Ace last of all.
constexpr std::array<uint8_t, 10> kOrdineBasso{4, 5, 6, 7, 8, 9, 10, 2, 3, kAsso};
// The high pick starts with the Ace, the card worth a whole point.
constexpr std::array<uint8_t, 10> kOrdineAlto{kAsso, 2, 3, 10, 9, 8, 7, 6, 5, 4};
// Values a throw-away is taken from, in order.
constexpr std::array<uint8_t, 7> kValoriScarto{4, 5, 6, 7, 8, 9, 10};
// The lowest value a random fallback accepts without further test.
constexpr uint8_t kMinimoLiscio = 4;

}  // namespace borlanda
