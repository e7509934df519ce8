// The declaration box of the player to move: its place beside each seat and
// its entries.

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <string>

#include "tests/table/match/hand_support.h"

namespace borlanda {
namespace {

using prova::Tavolo;
using prova::voce;

class DeclarationsBox : public ::testing::Test {
 protected:
  void SetUp() override { prova::prepara_per_accusi(t); }
  Tavolo t;
  GameState& s = t.s();
};

TEST_F(DeclarationsBox, PlaceAndEntriesForEachSeat) {
  struct Caso {
    uint8_t seat;
    std::array<uint8_t, 5> accusi;
    std::string testo;
  };
  const Caso casi[] = {
      {1, {0, 4, 0, 0, 0}, voce("Buongioco of aces (-Spade)")},
      {2,
       {0, 7, 8, 0, 7},
       voce("Napoletana with Denari") + voce("Four two") + voce("Napoletana with Spade")},
      {3, {0, 0, 0, 8, 0}, voce("Four three")},
      {4,
       {0, 1, 2, 3, 0},
       voce("Buongioco of aces (-Denari)") + voce("Buongioco of two (-Coppe)") +
           voce("Buongioco of three (-Bastoni)")},
  };
  const double cx = s.centro_x, cy = s.centro_y, h = s.alt_carta;
  for (const Caso& c : casi) {
    SCOPED_TRACE(int(c.seat));
    const tk::TextBox& box = t.sonda.TxtAccuso(c.seat);
    EXPECT_FALSE(box.visible()) << "hidden until its turn";
    s.accusi[c.seat] = c.accusi;
    s.giocatore = c.seat;
    t.sonda.dichiaro_accuso();

    const double W = box.width(), H = box.height();
    EXPECT_NEAR(W, 2 * s.larg_carta, 1e-4);
    double x = 0, y = 0;
    switch (c.seat) {
      case 1:
        x = cx - W / 2, y = 2 * cy - h - 24 - H;
        break;
      case 2:
        x = 2 * cx - h - 30 - W, y = cy - H / 2;
        break;
      case 3:
        x = cx - W / 2, y = h + 30;
        break;
      case 4:
        x = h + 30, y = cy - H / 2;
        break;
    }
    EXPECT_NEAR(box.left(), x, 1e-4);
    EXPECT_NEAR(box.top(), y, 1e-4);
    EXPECT_TRUE(box.visible());
    EXPECT_EQ(box.text(), c.testo);
    // The light green of the box, seen in its lower right corner, clear of
    // the text.
    const QImage im = box.widget()->grab().toImage();
    EXPECT_EQ(im.pixelColor(im.width() - 6, im.height() - 6), tk::bgr(0xC0FFC0));
  }
  t.foto("declaration_boxes");
}

// A player without declarations has no box; it keeps whatever it held.
TEST_F(DeclarationsBox, NothingToDeclareShowsNothing) {
  tk::TextBox& box = t.sonda.prepara(t.sonda.TxtAccuso(2));
  box.setText("earlier");
  box.move(10, 20);
  s.giocatore = 2;
  t.sonda.dichiaro_accuso();
  EXPECT_FALSE(box.visible());
  EXPECT_EQ(box.text(), "earlier");
  EXPECT_EQ(box.left(), 10);
  EXPECT_EQ(box.top(), 20);
}

}  // namespace
}  // namespace borlanda
