// The deal on the table: the receivers' order by dealer, the pauses, the
// user's cards face up and the painted backs, and the sort of a hand with the
// re-lay of the user's row.

#include <gtest/gtest.h>

#include <QWidget>
#include <array>
#include <vector>

#include "tests/table/match/hand_support.h"

namespace borlanda {
namespace {

using prova::kMs02;
using prova::kMs1;
using prova::kMs2;
using prova::Tavolo;

// The card sound's stretch of the effects recording.
const media::WavePlayer::Tratto kFruscio{0, 160};

class Deal : public ::testing::Test {
 protected:
  void SetUp() override {
    t.carica();
    t.misura_tavolo();
    t.sonda.prepara(t.sonda.testo()).setVisible(false);  // as after the title pause
    t.sonda.gioco_imposta();
  }

  // Slot i of the user's row.
  double x_posto(int i) const {
    return s.centro_x - 2.8 * s.larg_carta + (i - 1) * s.larg_carta / 2;
  }
  double y_riga() const { return 2 * s.centro_y - s.alt_carta - 20; }
  bool nel_posto(int c, int i) const {
    return std::abs(t.sonda.carta(c).left() - x_posto(i)) < 1e-4 &&
           std::abs(t.sonda.carta(c).top() - y_riga()) < 1e-4;
  }
  // True when picture a lies above picture b.
  bool sopra(int a, int b) const {
    const QObjectList& figli = t.sonda.carta(a).widget()->parentWidget()->children();
    return figli.indexOf(t.sonda.carta(a).widget()) > figli.indexOf(t.sonda.carta(b).widget());
  }
  int dati(int p) const {
    int n = 0;
    for (int j = 1; j <= kCarteInMano; ++j) n += s.carte_giocatore[p][j] != 0;
    return n;
  }
  bool tavolo_verde(double x, double y) const {
    const tk::Form& f = t.sonda.form();
    return f.superficie().pixelColor(static_cast<int>(x * f.pixelPerUnitaX()),
                                     static_cast<int>(y * f.pixelPerUnitaY())) ==
           tk::bgr(kVerdeTavolo);
  }

  Tavolo t;
  GameState& s = t.s();
};

// One paced pause with the number of cards each seat holds when it ends.
struct Pausa {
  int ms;
  std::array<int, 5> carte;
  bool operator==(const Pausa&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Pausa& p) {
  return o << p.ms << "ms [" << p.carte[1] << " " << p.carte[2] << " " << p.carte[3] << " "
           << p.carte[4] << "]";
}

TEST(DealOrder, ReceiversAndPausesForEveryDealer) {
  struct Caso {
    uint8_t cartaro;
    std::array<uint8_t, 4> riceventi;
  };
  const Caso casi[] = {{1, {2, 3, 4, 1}},
                       {2, {3, 4, 1, 2}},
                       {3, {4, 1, 2, 3}},
                       {4, {1, 2, 3, 4}},
                       {0, {1, 2, 3, 4}}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "dealer " << int(c.cartaro));
    Tavolo t;
    t.carica();
    t.misura_tavolo();
    t.sonda.gioco_imposta();
    GameState& s = t.s();
    // The identity deck gives each receiver one whole suit.
    for (int i = 1; i <= kCarte; ++i) s.mazzo[i] = static_cast<int16_t>(i);
    s.cartaro = c.cartaro;

    std::vector<Pausa> viste;
    prova::osserva_pause(t, [&](int ms) {
      Pausa p{ms, {}};
      for (int q = 1; q <= 4; ++q)
        for (int j = 1; j <= kCarteInMano; ++j) p.carte[q] += s.carte_giocatore[q][j] != 0;
      viste.push_back(p);
    });
    const int64_t inizio = t.rt.adesso_ms();
    t.sonda.daicarte();

    std::vector<Pausa> attese;
    std::array<int, 5> carte{};
    for (int r = 0; r < 4; ++r) {
      const uint8_t p = c.riceventi[r];
      if (r > 0 || p == 1) attese.push_back({kMs1, carte});
      for (int j = 1; j <= kCarteInMano; ++j) {
        carte[p] = j;
        attese.push_back({kMs02, carte});
      }
      if (p == 1) attese.push_back({kMs1, carte});  // the user's row re-laid in order
    }
    attese.push_back({kMs2, carte});
    EXPECT_EQ(viste, attese);
    int totale = 0;
    for (const Pausa& p : attese) totale += p.ms;
    EXPECT_EQ(t.rt.adesso_ms() - inizio, totale);

    // Receiver r has deck cards 10r + 1..10r + 10, one suit, strongest first.
    for (int r = 0; r < 4; ++r) {
      const int base = 10 * r;
      const std::array<uint8_t, 12> attesa = {0,
                                              uint8_t(base + 3),
                                              uint8_t(base + 2),
                                              uint8_t(base + 1),
                                              uint8_t(base + 10),
                                              uint8_t(base + 9),
                                              uint8_t(base + 8),
                                              uint8_t(base + 7),
                                              uint8_t(base + 6),
                                              uint8_t(base + 5),
                                              uint8_t(base + 4),
                                              0};
      EXPECT_EQ(s.carte_giocatore[c.riceventi[r]], attesa) << "receiver " << r;
    }
    // Every card dealt rustles once.
    EXPECT_EQ(t.sonda.MMCw().richieste(), std::vector<media::WavePlayer::Tratto>(kCarte, kFruscio));
    EXPECT_FALSE(t.sonda.dorsov().visible());
    EXPECT_FALSE(t.sonda.menu_call().enabled());
    EXPECT_FALSE(t.sonda.menu_score().enabled());
    EXPECT_EQ(s.blocco_mouse, kBloccato);
  }
}

// The user's cards come face up one by one from the left, each on top, with the
// "jolly" tag; after the tenth the row is sorted and laid again.
TEST_F(Deal, UsersRowIsDealtLeftToRightThenSortedOnScreen) {
  // Dealer 4: the user receives deck cards 1..10 first. Denari 4, 3, King,
  // Coppe Ace, 2, Bastoni Ace, 5, Spade Ace, Knave, King.
  s.mazzo = prova::mazzo_di({4,  3,  10, 11, 12, 21, 25, 31, 38, 40,  //
                             1,  2,  5,  6,  7,  8,  9,  13, 14, 15,  //
                             16, 17, 18, 19, 20, 22, 23, 24, 26, 27,  //
                             28, 29, 30, 32, 33, 34, 35, 36, 37, 39});
  s.cartaro = 4;
  int pause = 0;
  bool guardata = false;
  prova::osserva_pause(t, [&](int ms) {
    ++pause;
    if (pause == 1) {
      EXPECT_EQ(ms, kMs1) << "the user receiving first waits a unit";
      EXPECT_EQ(dati(1), 0);
    } else if (pause <= 11) {
      const int j = pause - 1;
      const int c = s.mazzo[j];
      EXPECT_EQ(ms, kMs02);
      EXPECT_TRUE(nel_posto(c, j)) << "card " << c << " at slot " << j;
      EXPECT_EQ(t.sonda.carta(c).tag(), "jolly");
      if (j > 1) {
        EXPECT_TRUE(sopra(c, s.mazzo[j - 1]));
      }
    } else if (pause == 12) {
      EXPECT_EQ(ms, kMs1);
      const std::array<uint8_t, 12> ordinata = {0, 3, 10, 4, 12, 11, 21, 25, 31, 40, 38, 0};
      EXPECT_EQ(s.carte_giocatore[1], ordinata);
      for (int i = 1; i <= kCarteInMano; ++i) {
        EXPECT_TRUE(nel_posto(ordinata[i], i)) << "slot " << i;
        if (i > 1) {
          EXPECT_TRUE(sopra(ordinata[i], ordinata[i - 1])) << "slot " << i;
        }
      }
      t.foto("deal_user_row_sorted");
      guardata = true;
    }
  });
  t.sonda.daicarte();
  EXPECT_TRUE(guardata);
  for (int i = 1; i <= kCarte; ++i) {
    const bool dell_utente = s.mazzo[i] != 0 && i <= 10;
    EXPECT_EQ(t.sonda.carta(s.mazzo[i]).tag(), dell_utente ? "jolly" : "") << s.mazzo[i];
  }
  // The computer players' cards stay parked; their hands are painted backs.
  EXPECT_EQ(t.sonda.carta(s.mazzo[11]).left(), kParcheggio);
  t.foto("deal_done");
}

// Each computer hand is a row of ten backs painted half over one another.
TEST_F(Deal, ComputerHandsArePaintedBacks) {
  for (int i = 1; i <= kCarte; ++i) s.mazzo[i] = static_cast<int16_t>(i);
  s.cartaro = 1;
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  struct Punto {
    double x, y;
    bool dipinto;
  };
  // Inside the first and the last back, and just past the end of each row.
  const Punto punti[] = {
      {cx - 2.8 * w + 2, 25 + h / 2, true},         {cx + 2.7 * w - 2, 25 + h / 2, true},
      {cx + 2.7 * w + 3, 25 + h / 2, false},        {2 * cx - h / 2 - 5, cy - 2.6 * w + 2, true},
      {2 * cx - h / 2 - 5, cy + 2.9 * w - 2, true}, {2 * cx - h / 2 - 5, cy + 2.9 * w + 3, false},
      {5 + h / 2, cy - 2.6 * w + 2, true},          {5 + h / 2, cy + 2.9 * w - 2, true},
      {5 + h / 2, cy + 2.9 * w + 3, false}};
  for (const Punto& p : punti) EXPECT_TRUE(tavolo_verde(p.x, p.y)) << p.x << "," << p.y;
  t.sonda.daicarte();
  for (const Punto& p : punti) EXPECT_EQ(tavolo_verde(p.x, p.y), !p.dipinto) << p.x << "," << p.y;
}

// Played cards go after the unplayed ones, and their pictures stay where they
// lie; only a sort of the user's hand pauses.
TEST_F(Deal, SortWithPlayedCardsLeavesTheirPicturesAlone) {
  s.carte_giocatore[1] = {0, 15, 103, 2, 40, 112, 6, 21, 22, 23, 24, 0};
  for (int i = 1; i <= kCarteInMano; ++i) {
    const int c = s.carte_giocatore[1][i];
    if (da_giocare(static_cast<uint8_t>(c)))
      t.sonda.prepara(t.sonda.carta(c)).move(x_posto(i), y_riga());
  }
  t.sonda.prepara(t.sonda.carta(3)).move(300, 200);  // played: on the table
  t.sonda.prepara(t.sonda.carta(12)).move(kParcheggioPresa, kParcheggioPresa);
  s.carte_giocatore[2] = s.carte_giocatore[1];

  int64_t prima = t.rt.adesso_ms();
  t.sonda.OrdMieCarte(2);
  EXPECT_EQ(t.rt.adesso_ms() - prima, 0) << "a computer hand sorts without a pause";

  prima = t.rt.adesso_ms();
  t.sonda.OrdMieCarte(1);
  EXPECT_EQ(t.rt.adesso_ms() - prima, kMs1);
  const std::array<uint8_t, 12> attesa = {0, 2, 6, 15, 23, 22, 21, 24, 40, 103, 112, 0};
  EXPECT_EQ(s.carte_giocatore[1], attesa);
  EXPECT_EQ(s.carte_giocatore[2], attesa);
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(nel_posto(attesa[i], i)) << "slot " << i;
  EXPECT_EQ(t.sonda.carta(3).left(), 300);
  EXPECT_EQ(t.sonda.carta(12).left(), kParcheggioPresa);
  EXPECT_EQ(s.blocco_mouse, kBloccato);
}

}  // namespace
}  // namespace borlanda
