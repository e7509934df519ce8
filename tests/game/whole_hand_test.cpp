// Whole hands of legal random play through the deal and the hand loop the game
// runs: what must hold for every deal, and what the hand asks of the table.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/deal.h"
#include "game/deck.h"
#include "game/game_state.h"
#include "game/hand_loop.h"
#include "game/match_end.h"
#include "game/random_source.h"
#include "tests/game/hand_fixture.h"

namespace borlanda {
namespace {

TEST(WholeHand, FortyCardsOnceAndElevenPointsPlusDeclarations) {
  for (uint64_t seme = 1; seme <= 500; ++seme) {
    SCOPED_TRACE(::testing::Message() << "seed " << seme);
    CasualeFisso caso(seme);
    GameState s;
    riempi_tabelle_costanti(s);
    s.mano = 1;
    s.cartaro = static_cast<uint8_t>(seme % 5);
    Mescola(s, caso);
    test::ScenaRegistrata scena(s);
    daicarte(s, scena);
    scena.azzera();

    // Every seat plays any legal card.
    test::GiocatoreLegale legale(caso);
    test::SceltaAnnotata utente(legale, scena), computer(legale, scena);
    s.giocatore = posto_seguente(s.cartaro);
    const uint8_t primo = s.giocatore;
    gioco(s, scena, utente, computer);

    ASSERT_EQ(scena.carte.size(), 40u);
    std::array<int, kCarte + 1> giocate{};
    for (uint8_t c : scena.carte) ++giocate[c];
    for (int c = 1; c <= kCarte; ++c) EXPECT_EQ(giocate[c], 1) << "card " << c;
    for (int p = 1; p <= kGiocatori; ++p)
      for (int k = 1; k <= kCarteInMano; ++k)
        EXPECT_GT(s.carte_giocatore[p][k], kGiocata) << "seat " << p << " slot " << k;
    EXPECT_EQ(s.carte_giocate, kCarte);
    EXPECT_EQ(s.numero_presa, 11);
    // The turns, the winners, the pauses, the boxes and the names.
    ASSERT_EQ(scena.registro, test::mano_attesa(primo, scena.carte));
    const test::Svolgimento v = test::svolgimento_atteso(primo, scena.carte);
    EXPECT_EQ(s.giocatore, v.vincitori.back());
    EXPECT_EQ(s.primo_di_mano, v.vincitori.back());

    // 10 2/3 card points, exact until the end of the hand, each to the couple
    // that took them.
    std::array<int, 3> terzi{};
    for (size_t n = 0; n < scena.carte.size(); ++n)
      terzi[coppia(v.vincitori[n / kCarteInPresa])] += terzi_del_valore(ValCarta(scena.carte[n]));
    const int accuso_noi = s.punti_accuso[1] + s.punti_accuso[3];
    const int accuso_loro = s.punti_accuso[2] + s.punti_accuso[4];
    EXPECT_EQ(s.punti_prese[1].terzi, terzi[1]);
    EXPECT_EQ(s.punti_prese[2].terzi, terzi[2]);
    EXPECT_EQ(terzi[1] + terzi[2], 32);
    EXPECT_EQ(s.punti_noi[1].terzi, terzi[1] + 3 * accuso_noi);
    EXPECT_EQ(s.punti_loro[1].terzi, terzi[2] + 3 * accuso_loro);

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
