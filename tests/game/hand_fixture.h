#pragma once
// Whole hands and matches through the rules alone: a table that writes down
// what it is asked to perform, seats that play any legal card, and, worked out
// the plain way, the trick's winner and everything a hand should ask of the
// table.

#include <array>
#include <cstdint>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/cards.h"
#include "game/game_state.h"
#include "game/legality.h"
#include "game/random_source.h"
#include "game/seat.h"
#include "game/stage.h"

namespace borlanda::test {

// The seat whose card of the lead suit is the strongest, found the plain way.
inline uint8_t vincitore_atteso(const std::array<uint8_t, 5>& per_posto, uint8_t primo) {
  const uint8_t seme = Seme(per_posto[primo]);
  uint8_t migliore = primo;
  for (uint8_t p = 1; p <= kGiocatori; ++p)
    if (Seme(per_posto[p]) == seme &&
        posizione_forza(ValCarta(per_posto[p])) < posizione_forza(ValCarta(per_posto[migliore])))
      migliore = p;
  return migliore;
}

// Thrown by a scripted user to end a match from inside one of its waits, as
// the game ends from inside one of the window's.
struct FinePartita {};

// Writes down every call, one line each, and the cards in the order they
// reached the table. Its menu items start enabled and unmarked, as the
// window's; while the match waits, `utente` is asked to act until the wait
// is over.
class ScenaRegistrata : public ScenaPartita {
 public:
  explicit ScenaRegistrata(const GameState& s) : s_(s) { abilitate_.fill(true); }

  std::vector<std::string> registro;
  std::vector<uint8_t> carte;
  // Acts for the user and returns true, or returns false when he has nothing
  // to do; may throw FinePartita.
  std::function<bool()> utente;

  void annota(const std::string& riga) { registro.push_back(riga); }
  void azzera() {
    registro.clear();
    carte.clear();
  }

  void Posiziona_Players() override { annota("names " + std::to_string(s_.giocatore)); }
  void dichiaro_accuso() override { annota("declarations " + std::to_string(s_.giocatore)); }
  void nascondo_accusi() override { annota("boxes hidden"); }
  void muovo_carta_da_giocare() override {
    carte.push_back(s_.carta_giocata);
    annota("card " + std::to_string(s_.giocatore) + " " + std::to_string(s_.carta_giocata));
  }
  void muovo_carte_prese() override { annota("gather " + std::to_string(s_.giocatore)); }
  void pulisco_tavolo() override { annota("clear"); }
  void ritardo(double t) override {
    std::ostringstream o;
    o << "pause " << t;
    annota(o.str());
  }
  void disabilito_opzioni() override { annota("options off"); }
  void metto_in_mano(uint8_t p, int j, uint8_t c) override {
    annota("hand " + std::to_string(p) + " " + std::to_string(j) + " " + std::to_string(c));
  }
  void suono_carta() override { annota("sound"); }
  void ridispongo_mano() override { annota("relay"); }
  void nascondo_mazzo() override { annota("deck hidden"); }

  // The match.
  void attendo(const std::function<bool()>& fatto, const char* cosa) override {
    annota(std::string("wait ") + cosa);
    while (!fatto())
      if (!utente || !utente()) throw std::runtime_error(std::string("stuck waiting for ") + cosa);
  }
  void messaggio(const std::string& testo) override { annota("message " + testo); }
  void abilito(Voce voce, bool si) override {
    abilitate_[static_cast<size_t>(voce)] = si;
    annota("menu " + nome(voce) + (si ? " on" : " off"));
  }
  bool abilitata(Voce voce) const override { return abilitate_[static_cast<size_t>(voce)]; }
  bool ripeti_segnato() const override { return ripeti_; }
  void segno_ripeti(bool si) override {
    ripeti_ = si;
    annota(si ? "Repeat marked" : "Repeat unmarked");
  }
  void nascondo_titolo() override { annota("title hidden"); }
  void preparo_carte() override { annota("cards set up"); }
  void sfondo_tavolo() override { annota("green"); }
  void mostro_mazzo() override { annota("deck shown"); }
  void suono_pareggio() override { annota("tie sound"); }
  void metto_via_estratta(uint8_t c) override { annota("put away " + std::to_string(c)); }
  void parcheggio_carte() override { annota("cards parked"); }
  void Set_Write() override { annota("save"); }
  void mostro_foglio(bool finita) override {
    annota("sheet " + std::to_string(s_.totali[1]) + "-" + std::to_string(s_.totali[2]) +
           (finita ? " GAME OVER" : ""));
  }

  static std::string nome(Voce voce) {
    switch (voce) {
      case Voce::Ripeti:
        return "Repeat";
      case Voce::NuovaPartita:
        return "New Game";
      case Voce::Continua:
        return "Continue";
      case Voce::Nomi:
        return "Names";
      case Voce::Chiamata:
        return "Declare";
      case Voce::Punteggio:
        break;
    }
    return "Score";
  }

 private:
  const GameState& s_;
  std::array<bool, 6> abilitate_{};
  bool ripeti_ = false;
};

// A seat's choice written down in the table's record, with the state of the
// input lock at that moment, before the seat chooses.
class SceltaAnnotata final : public Giocatore {
 public:
  SceltaAnnotata(Giocatore& posto, ScenaRegistrata& scena) : posto_(posto), scena_(scena) {}
  void scelgo_carta(GameState& s) override {
    scena_.annota("choice " + std::to_string(s.giocatore) +
                  (s.blocco_mouse == kLibero ? " free" : " locked"));
    posto_.scelgo_carta(s);
  }

 private:
  Giocatore& posto_;
  ScenaRegistrata& scena_;
};

// Any card the rules allow, as the user's click does; with `segnali`, any
// signal when the rules ask for one, as the signal list does.
class GiocatoreLegale final : public Giocatore {
 public:
  explicit GiocatoreLegale(Casuale& caso, bool segnali = false) : caso_(caso), segnali_(segnali) {}
  void scelgo_carta(GameState& s) override {
    const uint8_t g = s.giocatore;
    std::vector<uint8_t> legali;
    for (uint8_t k = 1; k <= kCarteInMano; ++k) {
      const uint8_t c = s.carte_giocatore[g][k];
      if (da_giocare(c) && carta_ammessa(s, g, c)) legali.push_back(k);
    }
    s.posto_scelto =
        legali.at(static_cast<size_t>(caso_.rnd() * static_cast<double>(legali.size())));
    s.carta_giocata = s.carte_giocatore[g][s.posto_scelto];
    s.carte_giocatore[g][s.posto_scelto] = static_cast<uint8_t>(s.carta_giocata + kGiocata);
    if (segnali_ && segnale_chiesto(s, g))
      s.segnale[g] = static_cast<uint8_t>(caso_.rnd() * (kStriscio + 1));
  }

 private:
  Casuale& caso_;
  bool segnali_;
};

// A hand worked out from its first leader and its cards in the order they
// were played: the seat of each card and the winner of each trick.
struct Svolgimento {
  std::vector<uint8_t> posti;      // by card
  std::vector<uint8_t> vincitori;  // by trick
};
inline Svolgimento svolgimento_atteso(uint8_t primo, const std::vector<uint8_t>& carte) {
  Svolgimento v;
  std::array<uint8_t, 5> presa{};
  uint8_t p = primo, capo = primo;
  for (size_t n = 0; n < carte.size(); ++n) {
    if (n % kCarteInPresa == 0) capo = p;
    v.posti.push_back(p);
    presa[p] = carte[n];
    if (n % kCarteInPresa == kCarteInPresa - 1) {
      v.vincitori.push_back(vincitore_atteso(presa, capo));
      p = v.vincitori.back();
    } else {
      p = posto_seguente(p);
    }
  }
  return v;
}

// What a hand asks of the table, worked out from the same: before each turn
// the names, the seat to move in white (not for seat 2 right after the user's
// card), and in the third trick the boxes hidden; in the second trick the
// mover's declarations; the choice, the user's with the input free; the card;
// after a trick, the gathering by its winner and, after the last, the clear; a
// unit's pause after every card that leaves the trick open unless the user
// plays next, and after a trick a computer seat completed, unless it was the
// last.
inline std::vector<std::string> mano_attesa(uint8_t primo, const std::vector<uint8_t>& carte) {
  const Svolgimento v = svolgimento_atteso(primo, carte);
  std::vector<std::string> r;
  for (size_t n = 1; n <= carte.size(); ++n) {
    const uint8_t p = v.posti[n - 1];
    const std::string posto = std::to_string(p);
    const size_t numero_presa = presa_della_carta(static_cast<int>(n));
    const bool apre = n % kCarteInPresa == 1;
    if (apre || !(p == 2 && v.posti[n - 2] == 1)) {
      r.push_back("names " + posto);
      if (numero_presa == 3) r.push_back("boxes hidden");
    }
    if (numero_presa == 2) r.push_back("declarations " + posto);
    r.push_back("choice " + posto + (p == 1 ? " free" : " locked"));
    r.push_back("card " + posto + " " + std::to_string(carte[n - 1]));
    if (n % kCarteInPresa == 0) {
      r.push_back("gather " + std::to_string(v.vincitori[numero_presa - 1]));
      if (n == kCarte) {
        r.push_back("clear");
      } else if (p != 1) {
        r.push_back("pause 1");
      }
    } else if (posto_seguente(p) != 1) {
      r.push_back("pause 1");
    }
  }
  return r;
}

}  // namespace borlanda::test
