#pragma once
// The computer players' choice of card and signal (seats 2, 3 and 4).
// The deciding seat is always s.giocatore.

#include <cstdint>

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/seat.h"

namespace borlanda {

// A computer seat's turn: leaves the card in carta_giocata, marks its slot
// played (card + 100), blanks its holdings mask character and possibly sets
// the seat's signal in segnale.
void scelgo_carta_da_giocare(GameState& s, Casuale& caso);

// The computer players' seats as the hand calls them.
class GiocatoreComputer final : public Giocatore {
 public:
  explicit GiocatoreComputer(Casuale& caso) : caso_(caso) {}
  void scelgo_carta(GameState& s) override { scelgo_carta_da_giocare(s, caso_); }

 private:
  Casuale& caso_;
};

// Hand queries on the deciding seat.
uint8_t Quante(const GameState& s, uint8_t seme);
uint8_t Cè(const GameState& s, uint8_t seme, int16_t valore);
uint8_t Trovo_Carta(const GameState& s, int16_t valore, uint8_t seme);
bool Carta_Uscita(GameState& s, uint8_t valore, int16_t seme);
bool vincente(const GameState& s, uint8_t carta);

// Leading and following choices: leave the slot in posto_scelto.
void Scelta_Primo_Turno(GameState& s, Casuale& caso);
void Scelta_Turni_Successivi(GameState& s, Casuale& caso);

// Card pickers.
void Scelgo_la_minore(GameState& s, uint8_t seme);
void Scelgo_la_Maggiore(GameState& s, uint8_t seme);
void Scelgo_una_minore(GameState& s, Casuale& caso);

}  // namespace borlanda
