#pragma once
// What the table shows and waits for while a match is played. The window
// performs it; the rules only say when. Each call reads what it shows from the
// game state.

#include <cstdint>
#include <functional>
#include <string>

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

// What the table shows and waits for around the hands of a match: the title,
// the dealer draw, the score sheet, the Game and Options menus and the
// settings file. The waits are the table's, since only its events can end
// them; what ends a wait, and what follows, the rules decide.
class ScenaPartita : public Scena {
 public:
  // Waits, letting the table answer the user, until `fatto` holds; `cosa`
  // names what the game waits for.
  virtual void attendo(const std::function<bool()>& fatto, const char* cosa) = 0;
  // A message box with only an OK button; returns once it is closed.
  virtual void messaggio(const std::string& testo) = 0;

  // The menu items a match opens and closes.
  enum class Voce { Ripeti, NuovaPartita, Continua, Nomi, Chiamata, Punteggio };
  virtual void abilito(Voce voce, bool si) = 0;
  virtual bool abilitata(Voce voce) const = 0;
  // The check mark of Repeat the last hand: the user's request to repeat.
  virtual bool ripeti_segnato() const = 0;
  virtual void segno_ripeti(bool si) = 0;

  // The title picture gone, and the table complete for the first deal.
  virtual void nascondo_titolo() = 0;
  // Every card picture off the table and in no hand; the face-down deck in
  // the middle.
  virtual void preparo_carte() = 0;
  // The table's own green under the dealer draw.
  virtual void sfondo_tavolo() = 0;
  // The face-down deck in the middle shown, to be clicked or dealt.
  virtual void mostro_mazzo() = 0;
  virtual void suono_pareggio() = 0;
  // Card c of a tied set of the dealer draw put away.
  virtual void metto_via_estratta(uint8_t c) = 0;
  // Every card picture off the table at the end of the dealer draw.
  virtual void parcheggio_carte() = 0;
  // The settings file written, with this deck and dealer.
  virtual void Set_Write() = 0;
  // The score sheet of the closed hand, with GAME OVER when `finita`.
  virtual void mostro_foglio(bool finita) = 0;
};

}  // namespace borlanda
