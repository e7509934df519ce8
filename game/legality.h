#pragma once
// What a seat may play and signal now: the one answer the table, the players'
// tests and the scripted seats all ask.

#include <cstdint>

#include "game_state.h"

namespace borlanda {

// Signals belong to every trick but the last.
constexpr int kUltimaPresaConSegnale = kPrese - 1;
constexpr bool presa_con_segnale(int numero_presa) {
  return numero_presa <= kUltimaPresaConSegnale;
}

// Seat p holds a card of `seme` still to be played.
bool tiene_seme(const GameState& s, uint8_t p, uint8_t seme);

// Seat p may play card c of its hand now: it leads the trick, or c is of the
// suit led, or it holds no card of that suit still to be played. There are no
// trumps. A card already marked played still gets its answer.
bool carta_ammessa(const GameState& s, uint8_t p, uint8_t c);

// Seat p, about to play, is asked for a signal: it leads one of the tricks
// that carry signals. The user's seat is asked; the computer players choose
// their own signals, following too.
bool segnale_chiesto(const GameState& s, uint8_t p);

// The table shows `segnale` of the seat in giocatore on carta_giocata: never
// on a card of the last trick; a Busso never on a Three; a Volo or Striscio
// only by the leader when not all may declare. A signal not shown stays in
// segnale for the players who read it.
bool segnale_mostrato(const GameState& s, uint8_t segnale);

}  // namespace borlanda
