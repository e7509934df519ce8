// The four names around the table, the player to move in white.

#include <gtest/gtest.h>

#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

// The colour every printed name is expected in when its seat is not the player to move; it is
// compared directly with each print's colour and with the form's fore colour.
constexpr uint32_t kVerdeNome = 0x00C000;

class PlayerNames : public prova::TavoloMisurato {
 protected:
  void SetUp() override {
    TavoloMisurato::SetUp();
    // Index 0 is never printed; seats 1 to 4 hold the names.
    s.nomi_giocatori = {"", "Ugo", "Rita", "Pia", "Leo"};
  }
  struct Attesa {
    std::string testo;
    double x, y;
    uint8_t seat;
  };
  // Expected prints, in the order Posiziona_Players makes them: seats 1 and 3 as whole strings at
  // the bottom (y 584) and top (y 6), then seats 2 and 4 one letter per print down a column, the
  // k-th letter at y 250 + 15k, so "Rita" lands at 265, 280, 295 and 310.
  std::vector<Attesa> attese() const {
    std::vector<Attesa> v = {{"Ugo", 400 - w / 2, 600 - 16, 1}, {"Pia", 400 - w / 2, 6, 3}};
    auto colonna = [&](uint8_t seat, double x) {
      const std::string& nome = s.nomi_giocatori[seat];
      for (size_t k = 1; k <= nome.size(); ++k)
        v.push_back({nome.substr(k - 1, 1), x, 300 - 50 + k * 15.0, seat});
    };
    colonna(2, 800 - h - 25);
    colonna(4, h + 20);
    return v;
  }
};

TEST_F(PlayerNames, ThePlayerToMoveIsWhiteTheOthersGreen) {
  // Players 0 and 7 match no seat, so every name is expected in the other colour.
  for (uint8_t giocatore : {1, 2, 3, 4, 0, 7}) {
    SCOPED_TRACE(testing::Message() << "player to move " << int(giocatore));
    s.giocatore = giocatore;
    t.sonda.prepara(t.sonda.form()).cls();
    t.sonda.Posiziona_Players();
    const auto& stampe = t.sonda.form().stampe();
    const auto attese_ = attese();
    ASSERT_EQ(stampe.size(), attese_.size());
    for (size_t i = 0; i < stampe.size(); ++i) {
      SCOPED_TRACE(attese_[i].testo);
      EXPECT_EQ(stampe[i].testo, attese_[i].testo);
      EXPECT_NEAR(stampe[i].x, attese_[i].x, 1e-3);
      EXPECT_NEAR(stampe[i].y, attese_[i].y, 1e-3);
      EXPECT_EQ(stampe[i].punti, 10);
      EXPECT_EQ(stampe[i].colore, attese_[i].seat == giocatore ? kBianco : kVerdeNome);
    }
    EXPECT_EQ(t.sonda.form().fontSize(), 10);
    // The form keeps the colour of its last print, which is seat 4's last letter, so it ends white
    // only when seat 4 is to move.
    EXPECT_EQ(t.sonda.form().foreColor(), giocatore == 4 ? kBianco : kVerdeNome);
  }
}

TEST_F(PlayerNames, EmptyNamesPrintNothingAndAReprintChangesNothing) {
  // Empty names print nothing, so "Pia" comes first and the seat 2 column follows; "Alessio" runs
  // from y 265 for k = 1 to 355 for k = 7, which is 265 + 6 * 15.
  s.nomi_giocatori = {"", "", "Alessio", "Pia", ""};
  s.giocatore = 2;
  t.sonda.prepara(t.sonda.form()).cls();
  t.sonda.Posiziona_Players();
  std::vector<std::string> testi;
  for (const auto& st : t.sonda.form().stampe()) testi.push_back(st.testo);
  EXPECT_EQ(testi, (std::vector<std::string>{"Pia", "A", "l", "e", "s", "s", "i", "o"}));
  EXPECT_NEAR(t.sonda.form().stampe()[1].y, 300 - 35, 1e-3);
  EXPECT_NEAR(t.sonda.form().stampe().back().y, 300 - 35 + 6 * 15, 1e-3);

  // The reprints compare the painted pixels: repainting the same names changes nothing, and moving
  // the turn away and back restores the same image, so each repaint fully covers the colour a name
  // had before.
  const QImage prima = t.sonda.form().superficie().copy();
  t.sonda.Posiziona_Players();
  EXPECT_EQ(t.sonda.form().superficie(), prima);
  // The player to move changes: his name turns white, the previous one green.
  s.giocatore = 3;
  t.sonda.Posiziona_Players();
  EXPECT_NE(t.sonda.form().superficie(), prima);
  s.giocatore = 2;
  t.sonda.Posiziona_Players();
  EXPECT_EQ(t.sonda.form().superficie(), prima);
}

}  // namespace
}  // namespace borlanda
