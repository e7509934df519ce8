#pragma once
// What the table shows and waits for while a hand is dealt and played. The
// window performs it; the rules only say when. Each call reads what it shows
// from the game state.

#include <cstdint>

namespace borlanda {

class Scena {
 public:
  virtual ~Scena() = default;

  // The hand.
  // The four names, the seat in giocatore in white.
  virtual void Posiziona_Players() = 0;
  // The declarations of the seat in giocatore in its box.
  virtual void dichiaro_accuso() = 0;
  // The four declaration boxes hidden.
  virtual void nascondo_accusi() = 0;
  // carta_giocata of the seat in giocatore to its trick slot, with its signal;
  // the user leading is asked for his signal here.
  virtual void muovo_carta_da_giocare() = 0;
  // The trick gathered towards its winner, giocatore.
  virtual void muovo_carte_prese() = 0;
  // The table surface cleared.
  virtual void pulisco_tavolo() = 0;
  // A paced pause of t units of play-rate time.
  virtual void ritardo(double t) = 0;

  // The deal.
  // Allow all to declare and Score can no longer be chosen.
  virtual void disabilito_opzioni() = 0;
  // Card c shown as seat p's slot j: the user's face up, a computer's back.
  virtual void metto_in_mano(uint8_t p, int j, uint8_t c) = 0;
  virtual void suono_carta() = 0;
  // The user's unplayed cards laid again at their slots, in hand order.
  virtual void ridispongo_mano() = 0;
  // The face-down deck in the middle hidden.
  virtual void nascondo_mazzo() = 0;
};

}  // namespace borlanda
