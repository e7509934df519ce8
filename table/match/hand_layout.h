#pragma once
// Where the ten cards of each seat's hand stand on the table: the user's card
// pictures face up along the bottom, the computer players' backs painted along
// the top and the two sides. Neighbouring slots are half a card apart.

#include <cstdint>

#include "game/game_state.h"

namespace borlanda {

// The centre and the card size are single-precision fields; the margins,
// whole units, are exact in single precision. The factors are fractions of a
// card width that single precision cannot hold exactly (2.8, 2.6): as doubles
// they place a slot as closely as the fields allow.
constexpr float kMargineManoBasso = 20;     // below the user's row
constexpr float kAltoManoSopra = 25;        // above the top row
constexpr float kMargineManoLato = 5;       // beside the side columns
constexpr double kInizioFilaMano = 2.8;     // card widths left of the centre (rows)
constexpr double kInizioColonnaMano = 2.6;  // card widths above the centre (columns)

// Top-left corner and size of slot i (1..10) of a seat's hand. The side seats
// hold their backs lying, so their size is h x w.
struct PostoInMano {
  double x, y, larghezza, altezza;
};

inline PostoInMano posto_in_mano(const GameState& s, uint8_t seat, int i) {
  const float cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  const float passo = (i - 1) * w / 2;
  switch (seat) {
    case 1:
      return {cx - kInizioFilaMano * w + passo, 2 * cy - h - kMargineManoBasso, w, h};
    case 2:
      return {2 * cx - h - kMargineManoLato, cy - kInizioColonnaMano * w + passo, h, w};
    case 3:
      return {cx - kInizioFilaMano * w + passo, kAltoManoSopra, w, h};
    default:
      return {kMargineManoLato, cy - kInizioColonnaMano * w + passo, h, w};
  }
}

}  // namespace borlanda
