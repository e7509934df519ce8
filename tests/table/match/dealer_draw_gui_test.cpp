// The dealer draw through real clicks on the deck: the draw spots, the dealer
// by face value, the tied sets, the forty-card end, the restart after the
// names dialog and the exit for Repeat the last hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/table/match/hand_support.h"

namespace borlanda {
namespace {

using prova::kMs1;
using prova::Tavolo;

// Off the 800 x 600 table: where every card waits, and where a tied set goes.
constexpr double kFuori = 2500, kFuoriPresa = 1500;

using Tratto = media::WavePlayer::Tratto;
const Tratto kSuonoCarta{0, 160}, kSuonoPareggio{3180, 4000};

// A deck that begins with the given cards, the others after them in order.
std::array<int16_t, 41> mazzo_che_inizia(std::vector<int> prime) {
  std::set<int> usate(prime.begin(), prime.end());
  for (int c = 1; c <= kCarte; ++c)
    if (!usate.count(c)) prime.push_back(c);
  std::array<int16_t, 41> m{};
  for (int i = 1; i <= kCarte; ++i) m[i] = static_cast<int16_t>(prime[i - 1]);
  return m;
}

struct Estratta {
  uint8_t seat;
  int carta;
  double x, y;
};

class DealerDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    t.carica();
    t.misura_tavolo();
    t.sonda.prepara(t.sonda.testo()).setVisible(false);
    t.sonda.gioco_imposta();
  }

  // The user clicks the deck whenever the draw waits for a card.
  bool clicca_il_mazzo() {
    if (t.rt.timer_in_corso() || s.fase != kFaseScelta || s.carta_giocata != 0) return false;
    const uint8_t seat = s.giocatore;
    t.clic(t.sonda.dorsov());
    const int c = s.carta_giocata;
    estratte.push_back({seat, c, t.sonda.carta(c).left(), t.sonda.carta(c).top()});
    return true;
  }

  // The draw spot of a seat.
  std::pair<double, double> posto(uint8_t seat) const {
    const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
    switch (seat) {
      case 1:
        return {cx - w / 2, 2 * cy - 1.2 * h};
      case 2:
        return {2 * cx - w - 10, cy - h / 2};
      case 3:
        return {cx - w / 2, 0.2 * h};
      default:
        return {15, cy - h / 2};
    }
  }
  bool al_posto(int c, uint8_t seat) const {
    const auto [x, y] = posto(seat);
    return std::abs(t.sonda.carta(c).left() - x) < 1e-4 &&
           std::abs(t.sonda.carta(c).top() - y) < 1e-4;
  }
  bool parcheggiata(int c, double dove) const {
    return t.sonda.carta(c).left() == dove && t.sonda.carta(c).top() == dove;
  }
  long quanti(const Tratto& suono) const {
    const auto& r = t.sonda.MMCw().richieste();
    return std::count(r.begin(), r.end(), suono);
  }

  Tavolo t;
  GameState& s = t.s();
  std::vector<Estratta> estratte;
};

struct Caso {
  const char* nome;
  std::vector<int> prime;  // deck positions 1.. (seats 2, 3, 4, 1, 2, ...)
  size_t clic;
  uint8_t cartaro;
};

// Named by the case, so the test's listed name stays the same from build to
// build (the default printer shows the bytes, pointers included).
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

class DrawOutcome : public DealerDraw, public ::testing::WithParamInterface<Caso> {};

TEST_P(DrawOutcome, HighestFaceValueDealsAndATieAtTheTopDrawsAgain) {
  const Caso& c = GetParam();
  s.mazzo = mazzo_che_inizia(c.prime);
  s.cartaro = 0;
  const size_t pareggi = c.clic / 4 - 1;

  t.rt.su_messaggio = [&](const std::string&, const std::string& testo) {
    // The tied set is still in view while the message is up.
    EXPECT_EQ(testo, "Repeat, please");
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(al_posto(s.mazzo[k], estratte[k - 1].seat));
  };
  int pause = 0;
  prova::osserva_pause(t, [&](int ms) {
    ++pause;
    EXPECT_EQ(ms, kMs1);
    // The deciding set stays in view during the closing pause.
    for (size_t k = c.clic - 3; k <= c.clic; ++k)
      EXPECT_TRUE(al_posto(s.mazzo[k], estratte[k - 1].seat));
    if (c.clic == 8) t.foto("dealer_draw_second_set");
  });
  t.rt.utente = [&] {
    if (estratte.size() == 4 && pareggi > 0) {
      for (int k = 1; k <= 4; ++k)
        EXPECT_TRUE(parcheggiata(s.mazzo[k], kFuoriPresa)) << "the tied set is put away";
    }
    if (estratte.size() == 1) {
      EXPECT_FALSE(t.sonda.personalize_players().enabled()) << "closed at the first card";
    }
    return clicca_il_mazzo();
  };
  EXPECT_TRUE(t.sonda.menu_NewGame().enabled());
  t.sonda.Scelta_Cartaro();
  t.rt.utente = nullptr;

  ASSERT_EQ(estratte.size(), c.clic);
  const uint8_t ordine[] = {2, 3, 4, 1};
  for (size_t i = 0; i < c.clic; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(estratte[i].seat, ordine[i % 4]);
    EXPECT_EQ(estratte[i].carta, s.mazzo[i + 1]);
    const auto [x, y] = posto(ordine[i % 4]);
    EXPECT_NEAR(estratte[i].x, x, 1e-4);
    EXPECT_NEAR(estratte[i].y, y, 1e-4);
  }
  EXPECT_EQ(s.cartaro, c.cartaro);
  EXPECT_EQ(s.giocatore, posto_seguente(c.cartaro));
  EXPECT_EQ(s.fase, "");
  EXPECT_EQ(s.blocco_mouse, kBloccato);
  EXPECT_EQ(pause, 1);
  EXPECT_EQ(t.rt.messaggi().size(), pareggi);
  EXPECT_EQ(quanti(kSuonoPareggio), static_cast<long>(pareggi));
  EXPECT_EQ(quanti(kSuonoCarta), static_cast<long>(c.clic));
  for (int i = 1; i <= kCarte; ++i) EXPECT_TRUE(parcheggiata(i, kFuori)) << i;
  EXPECT_FALSE(t.sonda.menu_NewGame().enabled());
  EXPECT_FALSE(t.sonda.menu_continue().enabled());
  EXPECT_FALSE(t.sonda.personalize_players().enabled());

  // The deck still shows until the deal, but the draw is over.
  t.clic(t.sonda.dorsov());
  EXPECT_EQ(s.carta_giocata, estratte.back().carta);
  EXPECT_TRUE(parcheggiata(s.carta_giocata, kFuori));
}

INSTANTIATE_TEST_SUITE_P(DealerDraw, DrawOutcome,
                         ::testing::Values(
                             // King, 5, 2, 7 for seats 2, 3, 4, 1: the King deals.
                             Caso{"KingBeatsAll", {10, 15, 22, 37}, 4, 2},
                             // 9, 5, 5, 2: the tie is below the top.
                             Caso{"TieBelowTheTop", {9, 15, 25, 32}, 4, 2},
                             // 3, Knave, 6, 2: face value, not playing strength.
                             Caso{"AThreeCountsThree", {3, 18, 26, 32}, 4, 3},
                             Caso{"TheUserDeals", {4, 15, 26, 40}, 4, 1},
                             // King, 5, King, 2, then 4, 6, 7, Knave.
                             Caso{"TwoKingsDrawAgain", {10, 15, 30, 32, 4, 16, 27, 38}, 8, 1}),
                         [](const auto& info) { return std::string(info.param.nome); });

// The face-down deck the user clicks stands in the middle of the table.
TEST_F(DealerDraw, TheDeckStandsCentredOnTheTable) {
  const tk::Picture& mazzo = t.sonda.dorsov();
  EXPECT_TRUE(mazzo.visible());
  EXPECT_DOUBLE_EQ(mazzo.left(), 400 - s.larg_carta / 2);
  EXPECT_DOUBLE_EQ(mazzo.top(), 300 - s.alt_carta / 2);
}

// Ten tied sets: the draw ends after the fortieth card with no dealer.
TEST_F(DealerDraw, FortyCardsWithoutADealer) {
  std::vector<int> per_valore;
  for (int v = 1; v <= 10; ++v)
    for (int seme = 1; seme <= 4; ++seme) per_valore.push_back(carta_di(seme, v));
  s.mazzo = mazzo_che_inizia(per_valore);
  s.cartaro = 3;
  int pause = 0;
  prova::osserva_pause(t, [&](int) { ++pause; });
  t.rt.utente = [&] { return clicca_il_mazzo(); };
  t.sonda.Scelta_Cartaro();
  t.rt.utente = nullptr;

  EXPECT_EQ(estratte.size(), 40u);
  EXPECT_EQ(t.rt.messaggi().size(), 10u);
  EXPECT_EQ(s.cartaro, 0);
  EXPECT_EQ(s.fase, "");
  EXPECT_EQ(pause, 0) << "no closing pause";
  for (int i = 1; i <= kCarte; ++i) EXPECT_TRUE(parcheggiata(i, kFuoriPresa)) << i;

  t.clic(t.sonda.dorsov());
  EXPECT_EQ(s.carta_giocata, 0) << "a later click does nothing";
}

// OK in the names dialog, opened before the first card, starts the draw again
// from the top of the deck, with the new names around the table.
TEST_F(DealerDraw, RestartsAfterTheNamesDialog) {
  s.mazzo = mazzo_che_inizia({10, 15, 22, 37});
  bool aperto = false, chiuso = false;
  t.rt.utente = [&] {
    if (!aperto && s.fase == kFaseScelta && s.carta_giocata == 0) {
      aperto = true;
      EXPECT_TRUE(t.sonda.personalize_players().enabled());
      t.sonda.personalize_players().scegli();
      EXPECT_EQ(s.fase, kFaseNomi);
      return true;
    }
    if (!chiuso && s.fase == kFaseNomi) {
      chiuso = true;
      t.clic(t.sonda.dorsov());
      EXPECT_EQ(s.carta_giocata, 0) << "the deck is ignored while the dialog is open";
      EXPECT_TRUE(parcheggiata(s.mazzo[1], kFuori));
      t.sonda.prepara(t.sonda.TxtPlayer(3)).setText("Mate");
      t.sonda.CMDNames().premi();
      EXPECT_EQ(s.fase, kFaseSceltaRiparte);
      return true;
    }
    return clicca_il_mazzo();
  };
  t.sonda.Scelta_Cartaro();
  t.rt.utente = nullptr;

  ASSERT_TRUE(chiuso);
  ASSERT_EQ(estratte.size(), 4u);
  EXPECT_EQ(estratte[0].seat, 2);
  EXPECT_EQ(estratte[0].carta, s.mazzo[1]) << "the draw starts again from the top";
  EXPECT_EQ(s.cartaro, 2);
  std::vector<std::string> testi;
  for (const auto& st : t.sonda.form().stampe()) testi.push_back(st.testo);
  ASSERT_FALSE(testi.empty());
  EXPECT_EQ(testi[0], "You");
  EXPECT_EQ(testi[1], "Mate");
  EXPECT_EQ(std::count(testi.begin(), testi.end(), "Player1 (you)"), 0) << "the dialog is gone";
}

// Repeat the last hand: no card is turned up, the first player of the repeated
// hand is shown in white, one unit passes and the cards are parked.
TEST_F(DealerDraw, RepeatTheLastHandEndsTheDrawAtOnce) {
  s.cartaro = 3;
  s.giocatore = 2;
  t.sonda.prepara(t.sonda.menu_replay()).setChecked(true);
  for (int i = 1; i <= kCarte; ++i)
    t.sonda.prepara(t.sonda.carta(i)).move(kFuoriPresa, kFuoriPresa);
  std::vector<int> pause;
  prova::osserva_pause(t, [&](int ms) { pause.push_back(ms); });
  t.rt.utente = [&] { return clicca_il_mazzo(); };
  t.sonda.Scelta_Cartaro();
  t.rt.utente = nullptr;

  EXPECT_TRUE(estratte.empty());
  EXPECT_EQ(s.cartaro, 3);
  EXPECT_EQ(s.giocatore, 4);
  EXPECT_EQ(s.primo_di_mano, 4);
  EXPECT_EQ(pause, std::vector<int>{kMs1});
  EXPECT_EQ(s.fase, "");
  EXPECT_EQ(s.blocco_mouse, kBloccato);
  for (int i = 1; i <= kCarte; ++i) EXPECT_TRUE(parcheggiata(i, kFuori)) << i;
  EXPECT_TRUE(t.sonda.personalize_players().enabled()) << "no card was drawn";
  EXPECT_FALSE(t.sonda.menu_NewGame().enabled());
  EXPECT_FALSE(t.sonda.menu_continue().enabled());
  std::string in_bianco;
  for (const auto& st : t.sonda.form().stampe())
    if (st.colore == kBianco) in_bianco += st.testo;
  EXPECT_EQ(in_bianco, "Left");
}

}  // namespace
}  // namespace borlanda
