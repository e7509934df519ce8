#pragma once
// Declarations: four and three of a kind of aces, twos and threes, and the
// Napoletana (Ace, 2 and 3 of one suit).

#include <cstdint>
#include <string>

#include "game_state.h"

namespace borlanda {

constexpr int kLarghezzaVoceAccuso = 34;

// Codes in accusi. Slots 1..3 are the denominations aces, twos and threes for
// four and three of a kind (Buongioco, coded by the missing suit 1..4), and the
// suits Denari, Coppe and Bastoni for a Napoletana; slot 4 only ever holds the
// Napoletana of Spade.
constexpr int kSlotAccusi = 4;
constexpr uint8_t kAccusoNessuno = 0;
constexpr uint8_t kAccusoNapoletana = 7;
constexpr uint8_t kAccusoQuattro = 8;

constexpr uint8_t kPuntiQuattro = 4;
constexpr uint8_t kPuntiBuongioco = 3;
constexpr uint8_t kPuntiNapoletana = 3;

// The values that can be declared: Ace, 2 and 3.
constexpr int kValoriCarichi = 3;

// Fills tabella_carichi and accusi from the four dealt hands and adds each
// seat's declaration points to punti_accuso (which must be 0 on entry).
void esamino_accuso(GameState& s);

// The text of seat p's declaration box: one entry per declared slot, each
// padded with blanks to 34 characters. Empty when p declared nothing.
std::string testo_accuso(const GameState& s, uint8_t p);

}  // namespace borlanda
