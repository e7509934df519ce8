/*
 * Runs the dealer draw. Scelta_Cartaro lays the table, sets fase and waits for each card. The wait
 * ends once carta_giocata is nonzero, which giro_carta sets from mazzo at carte_estratte. Cards go
 * to seats in the order 2, 3, 4, 1. After seat 1's card, ord_massimo ranks the set and either
 * names cartaro or the set is put away and drawn again. The steps hand off to each other only
 * through GameState fields.
 */
#include "dealer_draw.h"

#include <utility>

namespace borlanda {

namespace {
constexpr double kPausaChiusura = 1.0;
// Seat 1 draws last, so its card always closes a set of four.
constexpr uint8_t kPrimoAEstrarre = 2;
}  // namespace

void Scelta_Cartaro(GameState& s, ScenaPartita& scena) {
  using Voce = ScenaPartita::Voce;
  enum class Esito { Cartaro, Replay, Riparti };
  Esito esito = Esito::Riparti;
  while (esito == Esito::Riparti) {
    scena.sfondo_tavolo();
    scena.Posiziona_Players();
    scena.mostro_mazzo();
    scena.abilito(Voce::Nomi, true);
    scena.abilito(Voce::NuovaPartita, false);
    scena.abilito(Voce::Continua, false);
    s.fase = kFaseScelta;
    s.carte_estratte = 0;

    s.giocatore = kPrimoAEstrarre;
    for (;;) {
      // Cleared before each wait so that only a newly turned card ends it.
      s.carta_giocata = 0;
      ++s.carte_estratte;
      if (s.carte_estratte == kCarte + 1) {
        // Forty cards and no dealer: cartaro stays 0.
        s.fase = "";
        return;
      }
      scena.attendo(
          [&] {
            return scena.ripeti_segnato() || s.fase == kFaseSceltaRiparte || s.carta_giocata != 0;
          },
          "a click on the deck");
      if (scena.ripeti_segnato()) {
        esito = Esito::Replay;
        break;
      }
      if (s.fase == kFaseSceltaRiparte) {
        // The names dialog was closed with OK: draw again from the top.
        scena.pulisco_tavolo();
        esito = Esito::Riparti;
        break;
      }

      scena.abilito(Voce::Nomi, false);
      scena.suono_carta();
      s.valori_estratti[s.giocatore] = ValCarta(s.carta_giocata);
      if (s.giocatore != 1) {
        s.giocatore = posto_seguente(s.giocatore);
        continue;
      }
      ord_massimo(s);
      if (s.cartaro != 0) {
        esito = Esito::Cartaro;
        break;
      }
      scena.suono_pareggio();
      scena.messaggio("Repeat, please");
      // Puts away the four cards of the tied set: with carte_estratte at 8 these are mazzo(5..8).
      for (int k = s.carte_estratte - (kGiocatori - 1); k <= s.carte_estratte; ++k)
        scena.metto_via_estratta(static_cast<uint8_t>(s.mazzo[k]));
      s.giocatore = kPrimoAEstrarre;
    }
  }

  if (esito == Esito::Replay) {
    s.giocatore = posto_seguente(s.cartaro);
    s.primo_di_mano = s.giocatore;
    scena.pulisco_tavolo();
    scena.Posiziona_Players();
  }
  // Clicks on the hand stay refused until the hand loop frees them for the user's turn.
  s.blocco_mouse = kBloccato;
  s.fase = "";
  s.giocatore = posto_seguente(s.cartaro);
  scena.ritardo(kPausaChiusura);  // the deciding set stays in view
  scena.parcheggio_carte();
}

bool giro_carta(GameState& s, bool ripeti_segnato) {
  if (s.fase.empty() || s.fase == kFaseNomi || ripeti_segnato) return false;
  s.carta_giocata = static_cast<uint8_t>(s.mazzo[s.carte_estratte]);
  return true;
}

void ord_massimo(GameState& s) {
  s.cartaro = 0;
  // indici starts as the identity so each value keeps its seat through the sort; afterwards
  // valori_estratti is in rising order, no longer by seat. Example: values 7, 3, 10, 5 for seats
  // 1..4 sort to 3, 5, 7, 10 with indici 2, 4, 1, 3, so cartaro is 3; with 10, 3, 10, 5 the top
  // two match and cartaro stays 0.
  for (int i = 1; i <= kGiocatori; ++i) s.indici[i] = static_cast<uint8_t>(i);

  // Ascending, in place, carrying the seats along.
  bool scambio = true;
  while (scambio) {
    scambio = false;
    for (int i = 2; i <= kGiocatori; ++i) {
      if (s.valori_estratti[i] < s.valori_estratti[i - 1]) {
        std::swap(s.valori_estratti[i - 1], s.valori_estratti[i]);
        std::swap(s.indici[i - 1], s.indici[i]);
        scambio = true;
      }
    }
  }

  // Only a top value drawn once names a dealer.
  if (s.valori_estratti[kGiocatori] != s.valori_estratti[kGiocatori - 1])
    s.cartaro = s.indici[kGiocatori];
}

}  // namespace borlanda
