// Whole hands of legal random play through the pure rules: what must hold
// for every deal.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/deck.h"
#include "game/declarations.h"
#include "game/game_state.h"
#include "game/match_end.h"
#include "game/random_source.h"
#include "game/trick.h"

namespace borlanda {
namespace {

// Any unplayed card of the lead suit, else any unplayed card; marks its slot.
uint8_t gioca_carta_legale(GameState& s, uint8_t p, uint8_t seme_uscita, Casuale& caso) {
  std::vector<int> legali, tutte;
  for (int k = 1; k <= kCarteInMano; ++k) {
    const uint8_t c = s.carte_giocatore[p][k];
    if (c > kGiocata) continue;
    tutte.push_back(k);
    if (Seme(c) == seme_uscita) legali.push_back(k);
  }
  if (legali.empty()) legali = tutte;
  const int k = legali.at(static_cast<size_t>(caso.rnd() * static_cast<double>(legali.size())));
  const uint8_t c = s.carte_giocatore[p][k];
  s.carte_giocatore[p][k] = static_cast<uint8_t>(c + kGiocata);
  return c;
}

// The seat whose card of the lead suit is the strongest, found the plain way.
uint8_t vincitore_atteso(const std::array<uint8_t, 5>& per_posto, uint8_t primo) {
  const uint8_t seme = Seme(per_posto[primo]);
  uint8_t migliore = primo;
  for (uint8_t p = 1; p <= kGiocatori; ++p)
    if (Seme(per_posto[p]) == seme &&
        posizione_forza(ValCarta(per_posto[p])) < posizione_forza(ValCarta(per_posto[migliore])))
      migliore = p;
  return migliore;
}

TEST(WholeHand, FortyCardsOnceAndElevenPointsPlusDeclarations) {
  for (uint64_t seme = 1; seme <= 500; ++seme) {
    SCOPED_TRACE(::testing::Message() << "seed " << seme);
    CasualeFisso caso(seme);
    GameState s;
    riempi_tabelle_costanti(s);
    s.mano = 1;
    s.cartaro = static_cast<uint8_t>(seme % 5);
    Mescola(s, caso);
    distribuisci(s);

    esamino_accuso(s);
    const int accuso_noi = s.punti_accuso[1] + s.punti_accuso[3];
    const int accuso_loro = s.punti_accuso[2] + s.punti_accuso[4];
    s.punti_noi[1] = Punti::interi(accuso_noi);
    s.punti_loro[1] = Punti::interi(accuso_loro);

    s.giocatore = posto_seguente(s.cartaro);
    s.primo_di_mano = s.giocatore;
    std::array<int, kCarte + 1> giocate{};
    for (int presa = 1; presa <= kCarteInMano; ++presa) {
      uint8_t seme_uscita = 0;
      for (int turno = 0; turno < kGiocatori; ++turno) {
        const uint8_t c = gioca_carta_legale(s, s.giocatore, seme_uscita, caso);
        if (turno == 0) seme_uscita = Seme(c);
        s.carte_in_tavola[s.giocatore] = c;
        ++giocate[c];
        s.giocatore = posto_seguente(s.giocatore);
      }
      const uint8_t atteso = vincitore_atteso(s.carte_in_tavola, s.primo_di_mano);
      DETERMINO_TURNO(s);
      ASSERT_EQ(s.giocatore, atteso) << "trick " << presa;
      ASSERT_EQ(s.primo_di_mano, atteso) << "trick " << presa;
      attribuisco_punteggio(s);
    }

    for (int c = 1; c <= kCarte; ++c) EXPECT_EQ(giocate[c], 1) << "card " << c;
    for (int p = 1; p <= kGiocatori; ++p)
      for (int k = 1; k <= kCarteInMano; ++k)
        EXPECT_GT(s.carte_giocatore[p][k], kGiocata) << "seat " << p << " slot " << k;

    // 10 2/3 card points, exact until the end of the hand.
    EXPECT_EQ(s.punti_prese[1].terzi + s.punti_prese[2].terzi, 32);
    EXPECT_EQ(s.punti_noi[1].terzi + s.punti_loro[1].terzi, 32 + 3 * (accuso_noi + accuso_loro));

    chiudo_mano(s);
    EXPECT_EQ(s.punti_prese[1].intero() + s.punti_prese[2].intero(), 10);
    EXPECT_EQ(s.punti_noi[1].intero() - accuso_noi,
              s.punti_prese[1].intero() + (coppia(s.giocatore) == 1 ? 1 : 0));
    EXPECT_EQ(s.punti_loro[1].intero() - accuso_loro,
              s.punti_prese[2].intero() + (coppia(s.giocatore) == 2 ? 1 : 0));
    EXPECT_EQ(s.totali[1] + s.totali[2], 11 + accuso_noi + accuso_loro);
  }
}

}  // namespace
}  // namespace borlanda
