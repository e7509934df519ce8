/*
 * Main runs the match as a loop over three entry points. Top lays the table, makes sure a full
 * deck exists and runs the dealer draw; Next moves the lead and shuffles; Deal goes straight to
 * dealing the deck in hand. After the hand and its sheet, Repeat returns to Top with the hand's
 * points removed, Continue passes the deal on and goes to Next, and anything else resets through
 * Azzera.
 */
#include "match_loop.h"

#include "deal.h"
#include "dealer_draw.h"
#include "deck.h"
#include "hand_loop.h"
#include "match_end.h"

namespace borlanda {

namespace {
constexpr double kPausaTitolo = 2.0;
}  // namespace

void Main(GameState& s, ScenaPartita& scena, Giocatore& utente, Giocatore& computer,
          Casuale& caso) {
  using Voce = ScenaPartita::Voce;
  scena.abilito(Voce::Nomi, false);
  s.mano = 1;
  scena.abilito(Voce::Continua, false);
  scena.ritardo(kPausaTitolo);  // the title stays on the table meanwhile
  scena.nascondo_titolo();
  scena.abilito(Voce::Nomi, true);

  enum class Da { Top, Next, Deal };
  Da da = Da::Top;
  for (;;) {
    if (da == Da::Top) {
      gioco_imposta(s, scena);
      // No saved deck: shuffle one, so the draw always has forty cards.
      if (!mazzo_completo(s)) Mescola(s, caso);
      Scelta_Cartaro(s, scena);
      // Repeat: same deck, same dealer, no shuffle and no save.
      da = scena.ripeti_segnato() ? Da::Deal : Da::Next;
    }
    if (da == Da::Next) {
      s.giocatore = posto_seguente(s.cartaro);
      s.primo_di_mano = s.giocatore;
      Mescola(s, caso);
      scena.Set_Write();
    }

    // Repeat stays off and unmarked, and mazzo_salvato stays cleared, through the deal and the
    // hand until risultato offers it again.
    scena.abilito(Voce::Ripeti, false);
    scena.segno_ripeti(false);
    s.mazzo_salvato = false;
    daicarte(s, scena);
    ricostruisci_mappa_seme(s);
    gioco(s, scena, utente, computer);
    risultato(s, scena);
    scena.abilito(Voce::NuovaPartita, true);

    scena.attendo([&] { return scena.ripeti_segnato() || s.nuova_partita || s.continua; },
                  "Continue, New Game or Repeat the last hand");

    if (scena.abilitata(Voce::Ripeti) && scena.ripeti_segnato()) {
      // The repeated hand's points will take the place of these.
      scena.pulisco_tavolo();
      // mano is not advanced, so the repeated hand writes the same element. Example: a total of 20
      // with 7 from this hand drops to 13.
      s.totali[1] = static_cast<uint16_t>(s.totali[1] - s.punti_noi[s.mano].intero());
      s.totali[2] = static_cast<uint16_t>(s.totali[2] - s.punti_loro[s.mano].intero());
      s.punti_noi[s.mano] = {};
      s.punti_loro[s.mano] = {};
      da = Da::Top;
    } else if (s.continua) {
      scena.pulisco_tavolo();
      // The deal passes to the next seat; Next then gives the lead to the seat after the new
      // dealer.
      s.cartaro = posto_seguente(s.cartaro);
      s.mano = static_cast<uint8_t>(s.mano + 1);
      da = Da::Next;
    } else {
      Azzera(s);
      da = Da::Top;
    }
  }
}

void Azzera(GameState& s) {
  s.carte_giocate = 0;
  s.mano = 1;
  s.fase = "";
  s.numero_presa = 0;
  s.carta_giocata = 0;
  s.segnale = {};
  s.seme_da_tornare = {};
  s.valori_estratti = {};
  s.carte_in_tavola = {};
  s.copia_tavola = {};
  s.indici = {};
  s.tabella_carichi = {};
  s.punti_accuso = {};
  s.punti_noi = {};
  s.punti_loro = {};
  s.carte_giocatore = {};
  s.accusi = {};
  cancella_mappa_seme(s);
  s.totali = {};
  s.tempo_scaduto = false;
  s.continua = false;
}

void gioco_imposta(GameState& s, ScenaPartita& scena) {
  cancella_mappa_seme(s);
  scena.pulisco_tavolo();
  // Partners: seat 1 with 3 and seat 2 with 4; element 0 is unused.
  s.compagno = {0, 3, 4, 1, 2};
  scena.Posiziona_Players();
  scena.preparo_carte();
}

void chiedo_ripetizione(GameState& s, ScenaPartita& scena) {
  if (s.mazzo_salvato) {
    scena.messaggio("No hand so far played");
    return;
  }
  if (s.mano > 1) {
    scena.messaggio(
        "The final score will report the points of repeated hand\r"
        "These will take the place of the previous one");
    scena.segno_ripeti(true);
  }
}

}  // namespace borlanda
