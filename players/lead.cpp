#include "game/cards.h"
#include "players/player_constants.h"
#include "players/players.h"

namespace borlanda {
namespace {

bool tenuta(const GameState& s, uint8_t seme, uint8_t valore) { return Cè(s, seme, valore) == 1; }

// Leads a suit with two of its Ace, 2 and 3 held. Returns true when a card
// was chosen; *busso tells a low lead that asks the partner to knock back.
bool coppia_di_carichi(GameState& s, uint8_t seme, bool* busso) {
  const bool asso = tenuta(s, seme, kAsso);
  const bool due = tenuta(s, seme, kDue);
  const bool tre = tenuta(s, seme, kTre);
  // The missing one of the three, played already, makes the suit safe to
  // lead high; 2 and 3 without the Ace never knock.
  uint8_t mancante = 0;
  if (asso && due)
    mancante = kTre;
  else if (asso && tre)
    mancante = kDue;
  else if (due && tre)
    mancante = kAsso;
  else
    return false;

  if (Carta_Uscita(s, mancante, seme)) {
    Scelgo_la_Maggiore(s, seme);
    return true;
  }
  if (mancante != kAsso && Quante(s, seme) > 2) {
    Scelgo_la_minore(s, seme);
    *busso = true;
    return true;
  }
  return false;
}

// The one of Ace, 2, 3 held is master once the other two are played.
bool carico_solo_vincente(GameState& s, uint8_t seme) {
  if (tenuta(s, seme, kAsso)) return Carta_Uscita(s, kDue, seme) && Carta_Uscita(s, kTre, seme);
  if (tenuta(s, seme, kDue)) return Carta_Uscita(s, kAsso, seme) && Carta_Uscita(s, kTre, seme);
  if (tenuta(s, seme, kTre)) return Carta_Uscita(s, kAsso, seme) && Carta_Uscita(s, kDue, seme);
  return false;
}

// Signal of a high lead or a return lead, for the suit in seme_scelto.
void segnale_di_uscita(GameState& s) {
  const uint8_t g = s.giocatore;
  if (s.tabella_carichi[g][kAsso][s.seme_scelto] == 1) return;
  const uint8_t n = Quante(s, s.seme_scelto);
  if (n == 1)
    s.segnale[g] = kVolo;
  else if (n > 1)
    s.segnale[g] = kStriscio;
}

}  // namespace

void Scelta_Primo_Turno(GameState& s, Casuale& caso) {
  const uint8_t g = s.giocatore;
  s.blocco_mouse = kBloccato;
  s.posto_scelto = 0;
  s.carichi.fill(0);

  // Return lead after answering the partner's Busso; seme_scelto is what the
  // previous choice of any computer seat left there.
  if (s.seme_scelto != 0 && s.seme_da_tornare[g] == s.seme_scelto) {
    if (Quante(s, s.seme_scelto) != 0)
      Scelgo_la_Maggiore(s, s.seme_scelto);
    else
      Scelgo_una_minore(s, caso);
    s.seme_da_tornare[g] = 0;
    segnale_di_uscita(s);
    return;
  }

  // seme_scelto is the loop variable of every suit loop below, and is left
  // one past the last suit when a loop runs to its end.
  for (s.seme_scelto = 1; s.seme_scelto <= kSemi; ++s.seme_scelto)
    if (Quante(s, s.seme_scelto) >= 1)
      s.carichi[s.seme_scelto] =
          Cè(s, s.seme_scelto, kAsso) + Cè(s, s.seme_scelto, kDue) + Cè(s, s.seme_scelto, kTre);

  for (s.seme_scelto = 1; s.seme_scelto <= kSemi; ++s.seme_scelto) {
    const uint8_t seme = s.seme_scelto;
    if (s.carichi[seme] != 3) continue;
    if (tenuta(s, seme, kRe) || Carta_Uscita(s, kRe, seme)) {
      Scelgo_la_Maggiore(s, seme);
      segnale_di_uscita(s);
      return;
    }
    if (Quante(s, seme) > 3) {
      Scelgo_la_minore(s, seme);
      s.segnale[g] = kBusso;
      return;
    }
  }

  for (s.seme_scelto = 1; s.seme_scelto <= kSemi; ++s.seme_scelto) {
    if (s.carichi[s.seme_scelto] != 2) continue;
    bool busso = false;
    if (coppia_di_carichi(s, s.seme_scelto, &busso)) {
      if (busso)
        s.segnale[g] = kBusso;
      else
        segnale_di_uscita(s);
      return;
    }
  }

  for (s.seme_scelto = 1; s.seme_scelto <= kSemi; ++s.seme_scelto) {
    if (s.carichi[s.seme_scelto] != 1) continue;
    if (carico_solo_vincente(s, s.seme_scelto)) {
      Scelgo_la_Maggiore(s, s.seme_scelto);
      segnale_di_uscita(s);
      return;
    }
  }

  // Nothing worth leading: a throw-away, no signal.
  Scelgo_una_minore(s, caso);
}

}  // namespace borlanda
