// The computer players' painted hands after some of their cards are played:
// the pixels of the table surface along each row.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

class PaintedHands : public prova::TavoloMisurato {
 protected:
  // The row of seat p: where it starts along its length, and the middle of a
  // back across it.
  struct Fila {
    bool orizzontale;
    double inizio, traverso, fine_traverso;
  };
  Fila fila(uint8_t p) const {
    if (p == 3) return {true, 400 - 2.8 * w, 25 + h / 2, 25 + h};
    const double X = p == 4 ? 5 : 800 - h - 5;
    return {false, 300 - 2.6 * w, X + h / 2, X + h};
  }
  // The colour at the middle of half-card strip j (1..11) of the row.
  QColor striscia(uint8_t p, int j) const {
    const Fila f = fila(p);
    const double lungo = f.inizio + (j - 0.5) * w / 2;
    return f.orizzontale ? prova::colore_a(t, lungo, f.traverso)
                         : prova::colore_a(t, f.traverso, lungo);
  }
  void ridipingi(uint8_t p) {
    s.giocatore = p;
    if (p == 3) {
      t.sonda.cancella_dorsov();
    } else {
      t.sonda.cancella_dorsoo();
    }
  }
};

TEST_F(PaintedHands, RowsShowBacksOnlyForHeldSlotsAndGapsWhereNeighboursArePlayed) {
  const std::vector<std::set<int>> giocati = {
      {}, {5}, {5, 6}, {1}, {10}, {2, 3, 4, 8}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}};
  for (uint8_t p = 2; p <= 4; ++p) {
    for (const std::set<int>& g : giocati) {
      SCOPED_TRACE(testing::Message() << "seat " << int(p) << ", " << g.size() << " played");
      for (int i = 1; i <= kCarteInMano; ++i)
        s.carte_giocatore[p][i] = static_cast<uint8_t>(i + (g.count(i) ? kGiocata : 0));
      // Whatever stood there before is cleared by the repaint.
      t.sonda.prepara(t.sonda.form()).boxFilled(0, 0, 800, 600, kBianco);
      ridipingi(p);

      auto tenuta = [&](int i) { return i >= 1 && i <= kCarteInMano && !g.count(i); };
      for (int j = 1; j <= kCarteInMano + 1; ++j) {
        const QColor c = striscia(p, j);
        EXPECT_NE(c, tk::bgr(kBianco)) << "strip " << j;
        // Back i covers strips i and i + 1.
        EXPECT_EQ(prova::verde_tavolo(c), !tenuta(j - 1) && !tenuta(j)) << "strip " << j;
      }
      // The box reaches one unit past the backs.
      const Fila f = fila(p);
      const double oltre = f.fine_traverso + 0.7;
      EXPECT_TRUE(prova::verde_tavolo(f.orizzontale ? prova::colore_a(t, 400, oltre)
                                                    : prova::colore_a(t, oltre, 300)));

      // Repainting from the same hand gives the same picture.
      const QImage prima = t.sonda.form().superficie().copy();
      ridipingi(p);
      EXPECT_EQ(t.sonda.form().superficie(), prima);
    }
  }
}

// With every card played only the cleared box shows: the table green from
// corner to corner, inclusive, and nothing a pixel beyond.
TEST_F(PaintedHands, TheClearedBoxReachesExactlyItsTwoCorners) {
  struct Caso {
    uint8_t seat;
    QPointF angolo1, angolo2;
  };
  const double X2 = 800 - h - 5, Y0 = 300 - 2.6 * w;
  const Caso casi[] = {
      {2, {X2, Y0}, {X2 + h + 1, Y0 + 5.5 * w + 1}},
      {3, {400 - 2.8 * w, 25}, {400 + 2.7 * w, h + 26}},
      {4, {5, Y0}, {5 + h + 1, Y0 + 5.5 * w + 1}},
  };
  const tk::Form& f = t.sonda.form();
  auto pixel = [&](QPointF p) {
    return QPoint(static_cast<int>(std::lround(p.x() * f.pixelPerUnitaX())),
                  static_cast<int>(std::lround(p.y() * f.pixelPerUnitaY())));
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "seat " << int(c.seat));
    for (int i = 1; i <= kCarteInMano; ++i)
      s.carte_giocatore[c.seat][i] = static_cast<uint8_t>(i + kGiocata);
    t.sonda.prepara(t.sonda.form()).boxFilled(0, 0, 800, 600, kBianco);
    ridipingi(c.seat);
    const QImage& im = f.superficie();
    auto verde = [&](QPoint p) { return prova::verde_tavolo(im.pixelColor(p)); };
    const QPoint a = pixel(c.angolo1), b = pixel(c.angolo2);
    EXPECT_TRUE(verde(a) && verde(b) && verde(QPoint(a.x(), b.y())) && verde(QPoint(b.x(), a.y())));
    EXPECT_FALSE(verde(a - QPoint(1, 0)));
    EXPECT_FALSE(verde(a - QPoint(0, 1)));
    EXPECT_FALSE(verde(b + QPoint(1, 0)));
    EXPECT_FALSE(verde(b + QPoint(0, 1)));
  }
}

TEST_F(PaintedHands, TheSideRowsFollowTheSeatAndLeaveTheOtherSideAlone) {
  for (int i = 1; i <= kCarteInMano; ++i) {
    s.carte_giocatore[2][i] = static_cast<uint8_t>(10 + i);
    s.carte_giocatore[4][i] = static_cast<uint8_t>(30 + i);
  }
  t.sonda.prepara(t.sonda.form()).cls();
  ridipingi(4);
  EXPECT_FALSE(prova::verde_tavolo(striscia(4, 3)));
  EXPECT_TRUE(prova::verde_tavolo(striscia(2, 3))) << "seat 4 paints the left column only";
  t.sonda.prepara(t.sonda.form()).cls();
  ridipingi(2);
  EXPECT_FALSE(prova::verde_tavolo(striscia(2, 3)));
  EXPECT_TRUE(prova::verde_tavolo(striscia(4, 3)));
}

}  // namespace
}  // namespace borlanda
