// The score sheet drawn at the end of a hand, read back from what was printed,
// and the end of a match.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/table/match/hand_support.h"

namespace borlanda {
namespace {

using prova::Tavolo;

constexpr uint32_t kBlu = 0xFF0000, kRossoScuro = 0x000080, kRosso = 0x0000C0, kNero = 0;
// The sheet's corner on the 800 x 600 table: (400 - 285, 300 - 250).
constexpr double x0 = 115, y0 = 50;
// Column x positions from the corner: couple 1's column at 190, couple 2's at 465, and hand titles
// at 349.
constexpr double kNoi = x0 + 75, kLoro = x0 + 350, kTitoli = x0 + 234;
// The first row under the header is at y 78. Each further row is one text height lower, and the
// totals row is 2 units lower still.
constexpr double kPrimaRiga = y0 + 28;

// One expected print on the sheet: its text, its position, its font size (punti) and its colour,
// in the same 0xBBGGRR order that tk::bgr reads.
struct Riga {
  std::string testo;
  double x, y, punti;
  uint32_t colore;
};

// Each test sets GameState by hand, calls risultato once, and reads back what the form printed and
// which menus it enabled.
class ScoreSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    t.carica();
    t.misura_tavolo();
    // The names around the table leave font size 10 for the sheet's header.
    t.sonda.Posiziona_Players();
    // Clearing the form leaves only the sheet's prints, which confronta compares by index.
    t.sonda.prepara(t.sonda.form()).cls();
    // These start disabled so that an enabled item afterwards can only have been switched on by
    // risultato.
    t.sonda.prepara(t.sonda.menu_call()).setEnabled(false);
    t.sonda.prepara(t.sonda.menu_score()).setEnabled(false);
    t.sonda.prepara(t.sonda.menu_replay()).setEnabled(false);
  }

  // Width and height of text at the sheet's font size 10.
  double larghezza(const std::string& testo) {
    // Font size is set before each measure because width depends on it; the expected x of text
    // that follows other text on the same row is built from these widths.
    t.sonda.prepara(t.sonda.form()).setFontSize(10);
    return t.sonda.form().textWidth(testo);
  }
  double riga() {
    t.sonda.prepara(t.sonda.form()).setFontSize(10);
    return t.sonda.form().textHeight();
  }

  // The count is checked with ASSERT first, so the loop never indexes past the printed list.
  // Positions only need to match within 1e-6.
  void confronta(const std::vector<Riga>& attese) {
    const auto& stampe = t.sonda.form().stampe();
    ASSERT_EQ(stampe.size(), attese.size());
    for (size_t i = 0; i < attese.size(); ++i) {
      SCOPED_TRACE(attese[i].testo);
      EXPECT_EQ(stampe[i].testo, attese[i].testo);
      EXPECT_NEAR(stampe[i].x, attese[i].x, 1e-6);
      EXPECT_NEAR(stampe[i].y, attese[i].y, 1e-6);
      EXPECT_EQ(stampe[i].punti, attese[i].punti);
      EXPECT_EQ(stampe[i].colore, attese[i].colore);
    }
  }

  // The three header prints every sheet opens with: the two couples' names and the larger title.
  std::vector<Riga> intestazione() {
    return {{"You-Partner", kNoi, y0 + 5, 10, kBlu},
            {"Right-Left", kLoro, y0 + 5, 10, kBlu},
            {"SCORES", kTitoli, y0 + 5, 12, kRossoScuro}};
  }

  Tavolo t;
  // A reference into the table's own state, so assignments in the tests change what risultato
  // reads.
  GameState& s = t.s();
};

TEST_F(ScoreSheet, FirstHandOfAMatch) {
  s.mano = 1;
  s.giocatore = 3;  // couple 1 took the last trick
  s.punti_prese[1] = Punti::di_terzi(15);
  s.punti_prese[2] = Punti::di_terzi(17);
  s.punti_accuso = {0, 3, 0, 4, 0};
  // Seats 1 and 3 declared 3 + 4 = 7, which is the 7 whole points added here for couple 1.
  s.punti_noi[1] = Punti::di_terzi(15) + Punti::interi(7);
  s.punti_loro[1] = Punti::di_terzi(17);
  t.sonda.risultato();

  // 15 + 21 + 3 thirds and 17 thirds, cut to whole points.
  EXPECT_EQ(s.punti_noi[1], Punti::interi(13));
  EXPECT_EQ(s.punti_loro[1], Punti::interi(5));
  EXPECT_EQ(s.totali[1], 13);
  EXPECT_EQ(s.totali[2], 5);

  const double lh = riga();
  std::vector<Riga> attese = intestazione();
  // 15 thirds give "Points =  5". The last-hand mark and the declared points follow on the same
  // row, each starting where the text before it ends.
  const double dopo_punti = kNoi + larghezza("Points =  5");
  attese.push_back({"Points =  5", kNoi, kPrimaRiga, 10, kRosso});
  attese.push_back({"+1 last hand", dopo_punti, kPrimaRiga, 10, kRosso});
  attese.push_back(
      {"+ 7 decl.points", dopo_punti + larghezza("+1 last hand"), kPrimaRiga, 10, kRosso});
  attese.push_back({"Points =  5", kLoro, kPrimaRiga, 10, kRosso});
  attese.push_back({"+ 0 decl.points", kLoro + larghezza("Points =  5"), kPrimaRiga, 10, kRosso});
  // The total row sits one text height plus 2 below the hand's row.
  attese.push_back({"Total   =  13", kNoi, kPrimaRiga + lh + 2, 10, kNero});
  attese.push_back({"Total   =  5", kLoro, kPrimaRiga + lh + 2, 10, kNero});
  confronta(attese);

  // After a hand's sheet, Continue and Replay are on and the mouse is released.
  EXPECT_TRUE(t.sonda.menu_continue().enabled());
  EXPECT_TRUE(t.sonda.menu_replay().enabled());
  EXPECT_FALSE(t.sonda.menu_NewGame().enabled()) << "the match loop enables it right after";
  EXPECT_FALSE(t.sonda.menu_call().enabled());
  EXPECT_FALSE(t.sonda.menu_score().enabled());
  EXPECT_EQ(s.blocco_mouse, kLibero);
}

// Earlier totals 11 and 13. This hand gives 18/3 = 6 to couple 1 and 14/3 + 1 = 5 to couple 2, so
// the totals become 17 and 18.
TEST_F(ScoreSheet, ThirdHandListsTheEarlierHandsAboveTheCurrentOne) {
  s.mano = 3;
  s.punti_noi[1] = Punti::interi(3);
  s.punti_loro[1] = Punti::interi(9);
  s.punti_noi[2] = Punti::interi(8);
  s.punti_loro[2] = Punti::interi(4);
  s.totali = {0, 11, 13};
  s.giocatore = 2;  // couple 2 took the last trick
  s.punti_prese[1] = Punti::di_terzi(18);
  s.punti_prese[2] = Punti::di_terzi(14);
  s.punti_noi[3] = Punti::di_terzi(18);
  s.punti_loro[3] = Punti::di_terzi(14);
  s.continua = s.nuova_partita = true;  // chosen while the hand was played
  t.sonda.risultato();

  EXPECT_EQ(s.totali[1], 17);
  EXPECT_EQ(s.totali[2], 18);
  // risultato clears both choices made during the hand.
  EXPECT_FALSE(s.continua);
  EXPECT_FALSE(s.nuova_partita);

  const double lh = riga();
  std::vector<Riga> attese = intestazione();
  // Each earlier hand takes two rows, its title and its points, so the current hand lands on the
  // fifth row, at kPrimaRiga + 4 * lh.
  attese.push_back({" 1^ Game", kTitoli, kPrimaRiga, 10, kRossoScuro});
  attese.push_back({"Points =  3", kNoi, kPrimaRiga + lh, 10, kRosso});
  attese.push_back({"Points =  9", kLoro, kPrimaRiga + lh, 10, kRosso});
  attese.push_back({" 2^ Game", kTitoli, kPrimaRiga + 2 * lh, 10, kRossoScuro});
  attese.push_back({"Points =  8", kNoi, kPrimaRiga + 3 * lh, 10, kRosso});
  attese.push_back({"Points =  4", kLoro, kPrimaRiga + 3 * lh, 10, kRosso});
  const double y = kPrimaRiga + 4 * lh;
  attese.push_back({"Points =  6", kNoi, y, 10, kRosso});
  // Couple 1's current row has no last-hand mark because seat 2 took the last trick.
  attese.push_back({"+ 0 decl.points", kNoi + larghezza("Points =  6"), y, 10, kRosso});
  const double dopo_punti = kLoro + larghezza("Points =  4");
  attese.push_back({"Points =  4", kLoro, y, 10, kRosso});
  attese.push_back({"+1 ult.mano", dopo_punti, y, 10, kRosso});
  attese.push_back({"+ 0 decl.points", dopo_punti + larghezza("+1 ult.mano"), y, 10, kRosso});
  attese.push_back({"Total   =  17", kNoi, y + lh + 2, 10, kNero});
  attese.push_back({"Total   =  18", kLoro, y + lh + 2, 10, kNero});
  confronta(attese);
}

// The sheet's paper and rules, read from the pixels where the table draws its
// grid points.
TEST_F(ScoreSheet, ALightGreenSheetInABlackAndARedOutlineWithItsRules) {
  s.mano = 1;
  s.giocatore = 1;
  t.sonda.risultato();
  const tk::Form& f = t.sonda.form();
  // The grid point is scaled to pixels and rounded, so the sample lands on the drawn line rather
  // than beside it.
  auto px = [&](double x, double y) {
    return f.superficie().pixelColor(static_cast<int>(std::lround(x * f.pixelPerUnitaX())),
                                     static_cast<int>(std::lround(y * f.pixelPerUnitaY())));
  };
  // These ASSERTs pin down that tk::bgr reads 0xBBGGRR: 0x0000C0 is red.
  const QColor verde_chiaro = tk::bgr(0xC0FFC0), nero = tk::bgr(0), rosso = tk::bgr(0x0000C0);
  ASSERT_EQ(rosso, QColor(0xC0, 0, 0));
  ASSERT_EQ(verde_chiaro, QColor(0xC0, 0xFF, 0xC0));
  // The sheet is 570 by 500, ending at x 685 and y 550. mx and my are sample points inside the
  // sheet (400, 450).
  const double x1 = x0 + 570, y1 = y0 + 500, mx = x0 + 285, my = y0 + 400;
  struct Punto {
    const char* dove;
    double x, y;
    QColor colore;
  };
  const Punto punti[] = {
      {"paper, lower left", x0 + 20, y1 - 20, verde_chiaro},
      {"paper, middle", mx, my, verde_chiaro},
      {"paper, upper right", x1 - 5, y0 + 5, verde_chiaro},
      {"outline, left", x0, my, nero},
      {"outline, right", x1, my, nero},
      {"outline, top", mx, y0, nero},
      {"outline, bottom", mx, y1, nero},
      {"inner outline, left", x0 + 1, my, rosso},
      {"inner outline, right", x1 - 1, my, rosso},
      {"inner outline, top", mx, y0 + 1, rosso},
      {"inner outline, bottom", mx, y1 - 1, rosso},
      {"rule under the header", x0 + 20, kPrimaRiga, nero},
      {"rule above the totals", x0 + 20, kPrimaRiga + riga(), rosso},
      {"the table outside", x0 - 3, my, tk::bgr(kVerdeTavolo)},
  };
  // Colours are compared by name, so a failure prints both as hex strings, labelled with the spot.
  for (const Punto& p : punti) EXPECT_EQ(px(p.x, p.y).name(), p.colore.name()) << p.dove;
}

// The last trick's point and its mark go to the couple of the seat that won it.
TEST_F(ScoreSheet, LastTrickMarkFollowsTheWinnersCouple) {
  struct Caso {
    uint8_t vincitore;
    const char* segno;
    double colonna;
  };
  // Seats 1 and 3 put the mark in couple 1's column, seats 2 and 4 in couple 2's. Each seat's
  // expected text is as printed.
  for (const Caso& c : {Caso{1, "+1 last hand", kNoi}, Caso{2, "+1 ult.mano", kLoro},
                        Caso{3, "+1 last hand", kNoi}, Caso{4, "+1 ult.mano", kLoro}}) {
    SCOPED_TRACE(c.vincitore);
    // Prints accumulate across loop passes, so each case clears the form first.
    t.sonda.prepara(t.sonda.form()).cls();
    s.mano = 1;
    // With all points at zero, the last trick's point is the only point scored.
    s.totali = {};
    s.punti_noi[1] = s.punti_loro[1] = {};
    s.punti_prese = {};
    s.giocatore = c.vincitore;
    t.sonda.risultato();
    // 3 - coppia(...) is the other couple, because couples are numbered 1 and 2.
    EXPECT_EQ(s.totali[coppia(c.vincitore)], 1);
    EXPECT_EQ(s.totali[3 - coppia(c.vincitore)], 0);
    int segni = 0;
    for (const auto& st : t.sonda.form().stampe()) {
      // rfind with position 0 is a starts-with test.
      if (st.testo.rfind("+1 ", 0) != 0) continue;
      ++segni;
      EXPECT_EQ(st.testo, c.segno);
      // Every couple has 0 points, so the mark starts right after "Points =  0".
      EXPECT_NEAR(st.x, c.colonna + larghezza("Points =  0"), 1e-6);
    }
    EXPECT_EQ(segni, 1);
  }
}

TEST_F(ScoreSheet, EndOfMatchOnlyWithUnequalTotalsAtTheTarget) {
  struct Caso {
    uint8_t punti_partita;
    uint16_t noi_prima, loro_prima;  // seat 1 takes the last trick: +1 to couple 1
    bool finita;
  };
  // Target 21 when punti_partita is 0, otherwise 31. Couple 1's total after the point: 21 vs 20
  // ends the match, 21 vs 21 and 20 vs 19 do not, 30 vs 25 at target 31 does not, 31 vs 25 does.
  const Caso casi[] = {{0, 20, 20, true},
                       {0, 20, 21, false},
                       {0, 19, 19, false},
                       {1, 29, 25, false},
                       {1, 30, 25, true}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "target " << (c.punti_partita ? 31 : 21) << ", totals "
                                    << c.noi_prima + 1 << "-" << c.loro_prima);
    t.sonda.prepara(t.sonda.form()).cls();
    // Each case resets the menus, so their state reflects only this case's risultato.
    t.sonda.prepara(t.sonda.menu_continue()).setEnabled(false);
    t.sonda.prepara(t.sonda.menu_replay()).setEnabled(false);
    t.sonda.prepara(t.sonda.menu_call()).setEnabled(false);
    t.sonda.prepara(t.sonda.menu_score()).setEnabled(false);
    s.punti_partita = c.punti_partita;
    s.mano = 4;
    s.punti_noi[4] = s.punti_loro[4] = {};
    s.punti_prese = {};
    s.totali = {0, c.noi_prima, c.loro_prima};
    s.giocatore = 1;
    t.sonda.risultato();

    const auto& stampe = t.sonda.form().stampe();
    ASSERT_GE(stampe.size(), 2u);
    const auto& fine = stampe.back();
    // When the match ends, GAME OVER is the last print, which puts couple 1's total third from the
    // end rather than second.
    const auto& totale = stampe[stampe.size() - (c.finita ? 3 : 2)];
    EXPECT_EQ(totale.testo, "Total   =  " + std::to_string(c.noi_prima + 1))
        << "the sheet shows the final totals";
    EXPECT_EQ(fine.testo == "GAME OVER", c.finita);
    EXPECT_EQ(t.sonda.menu_continue().enabled(), !c.finita);
    EXPECT_EQ(t.sonda.menu_replay().enabled(), !c.finita);
    EXPECT_EQ(t.sonda.menu_NewGame().enabled(), c.finita);
    EXPECT_EQ(t.sonda.menu_call().enabled(), c.finita);
    EXPECT_EQ(t.sonda.menu_score().enabled(), c.finita);
    if (c.finita) {
      // GAME OVER is printed at (290, 337.5) at size 16. The totals have already been set back to
      // 0, though the sheet shows the final ones.
      EXPECT_EQ(fine.x, 290);
      EXPECT_EQ(fine.y, 337.5);
      EXPECT_EQ(fine.punti, 16);
      EXPECT_EQ(fine.colore, kRossoScuro);
      EXPECT_EQ(s.totali[1], 0);
      EXPECT_EQ(s.totali[2], 0);
    } else {
      EXPECT_EQ(s.totali[1], c.noi_prima + 1);
      EXPECT_EQ(s.totali[2], c.loro_prima);
    }
  }
}

// A match tied past its tenth hand goes on; the sheet keeps to the nine most
// recent earlier hands.
TEST_F(ScoreSheet, PastTheTenthHandTheNineMostRecentEarlierHandsAreListed) {
  s.mano = 12;
  for (int i = 1; i < 12; ++i) {
    // Hand i gives couple 1 i points and couple 2 20 - i, so 66 and 154 are the sums over hands 1
    // to 11.
    s.punti_noi[i] = Punti::interi(i);
    s.punti_loro[i] = Punti::interi(20 - i);
  }
  s.totali = {0, 66, 154};
  s.giocatore = 1;
  t.sonda.risultato();

  std::vector<std::string> mani, punti;
  for (const auto& st : t.sonda.form().stampe()) {
    if (st.testo.find("^ Game") != std::string::npos) mani.push_back(st.testo);
    // Only couple 1's column is collected: 9 listed earlier hands plus the current one.
    if (st.x == kNoi && st.testo.rfind("Points", 0) == 0) punti.push_back(st.testo);
  }
  EXPECT_EQ(mani,
            (std::vector<std::string>{" 3^ Game", " 4^ Game", " 5^ Game", " 6^ Game", " 7^ Game",
                                      " 8^ Game", " 9^ Game", " 10^ Game", " 11^ Game"}));
  ASSERT_EQ(punti.size(), 10u);
  EXPECT_EQ(punti.front(), "Points =  3");
  // punti[8] is hand 11, the last earlier hand; punti[9] is the current hand.
  EXPECT_EQ(punti[8], "Points =  11");
  const auto& ultima = t.sonda.form().stampe().back();
  // The last print is couple 2's total. Its bottom must stay above the sheet's lower edge at 550.
  EXPECT_LT(ultima.y + riga(), y0 + 500) << "the totals stay on the sheet";
}

}  // namespace
}  // namespace borlanda
