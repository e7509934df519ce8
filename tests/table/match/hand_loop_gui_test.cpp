// Whole hands on the table with the computer players and a scripted user: the
// order of the turns, the pauses between them, the declaration boxes, the
// names reprinted, the points, and a match tied past its tenth hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/table/match/hand_support.h"

namespace borlanda {
namespace {

using prova::kMs1;
using prova::Tavolo;
using prova::voce;

// Dealer 4: seats 1, 2, 3, 4 receive ten cards each in this order. Seat 1 holds
// three aces, seat 3 the Napoletana of Spade, seat 4 three threes; seat 2
// declares nothing.
const auto kMazzo = prova::mazzo_di({1,  11, 21, 4,  5,  6,  7,  8,  9,  10,  //
                                     2,  12, 20, 34, 35, 36, 37, 38, 39, 40,  //
                                     31, 32, 33, 22, 14, 15, 16, 17, 18, 19,  //
                                     3,  13, 23, 24, 25, 26, 27, 28, 29, 30});
constexpr bool kDichiara[] = {false, true, false, true, true};

class HandLoop : public ::testing::Test {
 protected:
  void SetUp() override {
    prova::prepara_per_accusi(t);
    s.mano = 1;
    t.sonda.gioco_imposta();
    s.mazzo = kMazzo;
    s.cartaro = 4;
    s.giocatore = s.primo_di_mano = 1;
    t.sonda.daicarte();
    ricostruisci_mappa_seme(s);
  }

  bool in(int c, double x, double y) const {
    return std::abs(t.sonda.carta(c).left() - x) < 1e-4 &&
           std::abs(t.sonda.carta(c).top() - y) < 1e-4;
  }
  // Where seat p's card lies until the trick is gathered.
  bool nella_presa(int c, uint8_t p) const {
    const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
    const double x = p == 1 || p == 2 ? cx + 3 : cx - w - 3;
    const double y = p == 1 || p == 4 ? cy + 3 : cy - h - 3;
    return in(c, x, y);
  }
  int stampe_di(const std::string& testo) const {
    const auto& st = t.sonda.form().stampe();
    return static_cast<int>(
        std::count_if(st.begin(), st.end(), [&](const auto& x) { return x.testo == testo; }));
  }

  Tavolo t;
  GameState& s = t.s();
};

TEST_F(HandLoop, TurnsPausesBoxesAndNamesThroughAWholeHand) {
  // The hand loop's own pauses of one unit, by the card they follow: one
  // after a card that leaves the trick open, unless the user plays next, and
  // one after a trick that a computer seat completed, once it is gathered.
  std::vector<int> pause_del_giro(kCarte + 1, 0);
  prova::osserva_pause(t, [&](int ms) {
    if (ms != kMs1) return;
    const int n = s.carte_giocate;
    if (n % 4 != 0) {
      for (uint8_t p = 1; p <= 4; ++p)
        if (s.carte_in_tavola[p] == s.carta_giocata && nella_presa(s.carta_giocata, p))
          ++pause_del_giro[n];
    } else if (s.numero_presa == n / 4 + 1) {  // past the trick's winner, not a signal
      bool raccolta = true;
      for (uint8_t p = 1; p <= 4; ++p)
        raccolta = raccolta && in(s.copia_tavola[p], kParcheggioPresa, kParcheggioPresa);
      if (raccolta) ++pause_del_giro[n];
    }
  });

  std::vector<int> dell_utente;  // the numbers of the user's cards
  int nomi = 0;
  bool punti_prima = false, foto = false;
  t.rt.utente = [&] {
    nomi = std::max(nomi, stampe_di("You"));
    const int n = s.carte_giocate;
    if (!punti_prima) {
      punti_prima = true;
      EXPECT_EQ(n, 1);
      EXPECT_EQ(s.punti_noi[1], Punti::interi(6)) << "declarations count before the first card";
      EXPECT_EQ(s.punti_loro[1], Punti::interi(3));
    }
    for (uint8_t p = 1; p <= 4; ++p) {
      const bool visibile = t.sonda.TxtAccuso(p).visible();
      if (n <= 4 || n >= 9 || !kDichiara[p]) {
        EXPECT_FALSE(visibile) << "seat " << int(p) << ", card " << n;
      } else if (n == 8) {
        EXPECT_TRUE(visibile) << "seat " << int(p);
      }
    }
    const bool turno_utente = s.blocco_mouse == kLibero && s.carta_giocata == 0;
    if (turno_utente && (dell_utente.empty() || dell_utente.back() != n)) {
      dell_utente.push_back(n);
      const auto& st = t.sonda.form().stampe();
      const auto nome =
          std::find_if(st.rbegin(), st.rend(), [](const auto& x) { return x.testo == "You"; });
      EXPECT_EQ(nome->colore, kBianco) << "the user's name in white at his turn";
      if (n >= 5 && n <= 8) {
        EXPECT_TRUE(t.sonda.TxtAccuso(1).visible());
        EXPECT_EQ(t.sonda.TxtAccuso(1).text(), voce("Buongioco of aces (-Spade)"));
        if (!foto) t.foto("hand_second_trick_declarations");
        foto = true;
      }
    }
    // A computer seat's box is up by the time its card of the second trick
    // is down.
    if (!turno_utente && n >= 5 && n <= 8 && s.carta_giocata != 0) {
      for (uint8_t p = 2; p <= 4; ++p) {
        if (s.carte_in_tavola[p] == s.carta_giocata && kDichiara[p]) {
          EXPECT_TRUE(t.sonda.TxtAccuso(p).visible()) << "seat " << int(p);
        }
      }
    }
    return t.utente_automatico();
  };
  t.sonda.gioco();
  t.rt.utente = nullptr;

  EXPECT_EQ(s.carte_giocate, 40);
  EXPECT_EQ(s.numero_presa, 11);
  std::set<int> giocate;
  for (int p = 1; p <= 4; ++p)
    for (int i = 1; i <= kCarteInMano; ++i) {
      EXPECT_GT(s.carte_giocatore[p][i], kGiocata);
      giocate.insert(s.carte_giocatore[p][i] - kGiocata);
    }
  EXPECT_EQ(giocate.size(), 40u);
  EXPECT_TRUE(t.sonda.form().stampe().empty()) << "the table is cleared at the end";

  // One card of the user in every trick; the others follow from it.
  ASSERT_EQ(dell_utente.size(), 10u);
  std::vector<uint8_t> posto_di(kCarte + 1, 0);
  for (int k = 0; k < 10; ++k) {
    const int u = dell_utente[k];
    EXPECT_EQ((u - 1) / 4, k);
    for (int n = 4 * k + 1; n <= 4 * k + 4; ++n)
      posto_di[n] = static_cast<uint8_t>((n - u + 4) % 4 + 1);
  }
  int aperte_dall_utente = 0;
  for (int n = 1; n <= kCarte; ++n) {
    const uint8_t p = posto_di[n];
    const bool attesa = n % 4 != 0 ? p != 4 : p != 1 && n != kCarte;
    EXPECT_EQ(pause_del_giro[n], attesa ? 1 : 0) << "card " << n << " of seat " << int(p);
    if (p == 1 && n % 4 != 0) ++aperte_dall_utente;
  }
  // The names before every turn but seat 2's right after the user's card;
  // one print came from the table set-up.
  EXPECT_EQ(nomi - 1, kCarte - aperte_dall_utente);

  t.sonda.risultato();
  EXPECT_EQ(s.punti_prese[1].intero() + s.punti_prese[2].intero(), 10);
  EXPECT_EQ(s.punti_noi[1].intero() + s.punti_loro[1].intero(), 10 + 1 + 9);
  // This deal, played this way, gives each couple its own points: couple 1
  // one card point and its 6 declared; couple 2 nine card points, the last
  // trick (seat 4) and its 3 declared.
  EXPECT_EQ(s.giocatore, 4);
  EXPECT_EQ(s.punti_prese[1].intero(), 1);
  EXPECT_EQ(s.punti_prese[2].intero(), 9);
  EXPECT_EQ(s.punti_noi[1].intero(), 1 + 6);
  EXPECT_EQ(s.punti_loro[1].intero(), 9 + 1 + 3);
  EXPECT_EQ(s.totali[1], 7);
  EXPECT_EQ(s.totali[2], 13);
  t.foto("hand_score_sheet");
}

// End of a hand: the loop waits for the Game menu.
bool fine_mano(Tavolo& t) {
  return t.s().carte_giocate == 40 && t.sonda.menu_NewGame().enabled() && !t.rt.timer_in_corso() &&
         !t.s().continua && !t.s().nuova_partita && !t.sonda.menu_replay().checked();
}

// Whatever the deal: forty cards once each, ten tricks, ten card points after
// the cut and one for the last trick.
TEST(WholeHand, EveryDealScoresElevenPointsBesidesTheDeclarations) {
  for (const uint64_t seme : {1u, 7u, 42u}) {
    SCOPED_TRACE(seme);
    prova::Impostazioni imp;
    imp.seme = seme;
    Tavolo t(imp);
    t.carica();
    t.gioca_finche([&] { return fine_mano(t); }, [&] { return t.utente_automatico(); });
    const GameState& s = t.s();
    EXPECT_EQ(s.numero_presa, 11);
    std::set<int> giocate;
    for (int p = 1; p <= 4; ++p)
      for (int i = 1; i <= kCarteInMano; ++i) giocate.insert(s.carte_giocatore[p][i]);
    EXPECT_EQ(giocate.size(), 40u);
    EXPECT_EQ(*giocate.begin(), kGiocata + 1);
    EXPECT_EQ(s.punti_prese[1].intero() + s.punti_prese[2].intero(), 10);
    int accusi = 0;
    for (int p = 1; p <= 4; ++p) accusi += s.punti_accuso[p];
    EXPECT_EQ(s.totali[1] + s.totali[2], 11 + accusi);
    if (seme == 1) t.foto("whole_hand_score_sheet");
  }
}

// A match tied at the target after its tenth hand goes on to an eleventh,
// whose sheet lists the nine hands before it.
TEST(WholeHand, ATieAfterTheTenthHandGoesOn) {
  Tavolo t;
  t.carica();
  GameState& s = t.s();
  bool iniziata = false, pareggiato = false;
  t.esegui_copione(
      {
          {[&] { return fine_mano(t); },
           [&] {
             s.mano = 9;
             t.sonda.menu_continue().scegli();
           }},
          {[&] { return fine_mano(t) && s.mano == 10; },
           [&] {
             ASSERT_TRUE(pareggiato);
             EXPECT_EQ(s.totali[1], 30);
             EXPECT_EQ(s.totali[2], 30);
             EXPECT_TRUE(t.sonda.menu_continue().enabled()) << "equal totals never end a match";
             for (const auto& st : t.sonda.form().stampe()) EXPECT_NE(st.testo, "GAME OVER");
             t.sonda.menu_continue().scegli();
           }},
          {[&] { return fine_mano(t) && s.mano == 11; },
           [&] {
             std::vector<std::string> mani;
             for (const auto& st : t.sonda.form().stampe())
               if (st.testo.find("^ Game") != std::string::npos) mani.push_back(st.testo);
             ASSERT_EQ(mani.size(), 9u);
             EXPECT_EQ(mani.front(), " 2^ Game");
             EXPECT_EQ(mani.back(), " 10^ Game");
             t.foto("score_sheet_eleventh_hand");
           }},
      },
      [&] {
        // While the tenth hand's last trick is gathered, set the totals so
        // that the hand ends them level at 30.
        iniziata = iniziata || (s.mano == 10 && s.carte_giocate < kCarte);
        if (!pareggiato && iniziata && s.numero_presa == 11) {
          pareggiato = true;
          const int ultima = 3;
          const int noi = (s.punti_noi[10].terzi + (coppia(s.giocatore) == 1 ? ultima : 0)) / 3;
          const int loro = (s.punti_loro[10].terzi + (coppia(s.giocatore) == 2 ? ultima : 0)) / 3;
          s.totali = {0, static_cast<uint16_t>(30 - noi), static_cast<uint16_t>(30 - loro)};
        }
        return t.utente_automatico();
      });
}

}  // namespace
}  // namespace borlanda
