#pragma once
// Shuffle, deal order and hand sort.

#include "game_state.h"
#include "random_source.h"

namespace borlanda {

// Refills mazzo(1..40) with a new random order of the forty cards.
void Mescola(GameState& s, Casuale& caso);

// The seat that receives the first ten cards: the one after the dealer
// (dealer 0 acts as 4).
uint8_t primo_ricevente(uint8_t cartaro);

// The seat that receives deck cards 10r + 1 to 10r + 10, r = 0..3: the first
// receiver, then the next seats in the order of play.
uint8_t ricevente(uint8_t cartaro, int r);

// Sorts hand p: by card number, then by strength within each suit; played
// cards (card + 100) end after the unplayed ones.
void ordina_carte(GameState& s, uint8_t p);

// True when mazzo(1..40) holds each card 1..40 exactly once.
bool mazzo_completo(const GameState& s);

}  // namespace borlanda
