/*
 * Checks the dealer draw. ord_massimo sorts the four drawn face values ascending and records in
 * indici the seat each came from. It names as dealer the one seat with the highest value, and
 * names 0 when the top value is shared.
 */
#include "game/dealer_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "game/game_state.h"

namespace borlanda {
namespace {

TEST(OrdMassimo, HighestFaceValueDrawnOnceDeals) {
  struct Caso {
    const char* nome;
    std::array<uint8_t, 4> valori;  // seats 1..4
    uint8_t cartaro;
  };
  const Caso casi[] = {
      // Seats draw 2, 3, 4, 1: King, 5, 2, 7.
      {"King beats all", {7, 10, 5, 2}, 2},
      {"tie below the top", {2, 9, 5, 5}, 2},
      {"face value, not strength: Knave over 3", {2, 3, 8, 6}, 3},
      {"two Kings", {10, 4, 10, 1}, 0},
      {"three at the top", {6, 6, 1, 6}, 0},
      {"all equal", {3, 3, 3, 3}, 0},
      {"top in seat 4", {1, 2, 3, 4}, 4},
      {"top in seat 1", {9, 8, 8, 8}, 1},
  };
  for (const Caso& c : casi) {
    GameState s;
    s.cartaro = 3;  // the last dealer, forgotten on a tie
    // Values fill slots 1..4 by seat, and slot 0 stays unused.
    std::copy(c.valori.begin(), c.valori.end(), s.valori_estratti.begin() + 1);
    ord_massimo(s);
    EXPECT_EQ(s.cartaro, c.cartaro) << c.nome;

    // The values are left ascending, with indici naming whose each is.
    for (int i = 1; i <= 4; ++i) {
      // indici[i] is the 1-based seat of the i-th smallest value, so it indexes back into the
      // case's seat-ordered array.
      EXPECT_EQ(s.valori_estratti[i], c.valori[s.indici[i] - 1]) << c.nome << " element " << i;
      if (i > 1) {
        EXPECT_LE(s.valori_estratti[i - 1], s.valori_estratti[i]) << c.nome;
      }
    }
  }
}

TEST(OrdMassimo, EqualValuesKeepSeatOrder) {
  GameState s;
  s.valori_estratti = {0, 5, 5, 1, 5};
  ord_massimo(s);
  // Equal 5s from seats 1, 2 and 4 keep seat order after seat 3's 1. The three-way tie leaves no
  // dealer.
  EXPECT_EQ(s.indici, (std::array<uint8_t, 11>{0, 3, 1, 2, 4}));
  EXPECT_EQ(s.cartaro, 0);
}

}  // namespace
}  // namespace borlanda
