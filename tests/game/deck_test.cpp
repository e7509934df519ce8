#include "game/deck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/deal.h"
#include "game/game_state.h"
#include "game/random_source.h"
#include "tests/game/carte_per_seme.h"
#include "tests/game/hand_fixture.h"

namespace borlanda {
namespace {

using namespace test;

// Hands out the pool indexes it is given, in order, and logs every call.
class CasualeCopione final : public Casuale {
 public:
  explicit CasualeCopione(std::vector<double> valori) : valori_(std::move(valori)) {}
  void riseme_da_orologio() override { registro_ += 'R'; }
  double rnd() override {
    registro_ += 'd';
    return valori_.at(letti_++);
  }
  const std::string& registro() const { return registro_; }
  size_t letti() const { return letti_; }

 private:
  std::vector<double> valori_;
  size_t letti_ = 0;
  std::string registro_;
};

// A draw that lands in the middle of pool index r.
double indice(int r) { return (r + 0.5) / 41.0; }

TEST(Mescola, RejectsEmptyEntriesAndUsesTheWholeRange) {
  // 0 is never a card, 5 drawn twice, the largest u below 1 is index 40;
  // then 1..39 in order, where 5 is rejected again.
  std::vector<double> valori = {0.0, indice(5), indice(5), std::nextafter(1.0, 0.0)};
  for (int r = 1; r <= 39; ++r) valori.push_back(indice(r));
  CasualeCopione caso(valori);
  GameState s;
  Mescola(s, caso);

  std::vector<int> atteso = {5, 40};
  for (int c = 1; c <= 39; ++c)
    if (c != 5) atteso.push_back(c);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(s.mazzo[i], atteso[i - 1]) << "deck position " << i;
  EXPECT_EQ(caso.letti(), valori.size());
  // Reseeded once, before the first draw.
  EXPECT_EQ(caso.registro(), "R" + std::string(valori.size(), 'd'));
}

TEST(Mescola, AlwaysAPermutationWithTheExtrasZero) {
  GameState s;
  for (uint64_t seme = 1; seme <= 300; ++seme) {
    CasualeFisso caso(seme);
    Mescola(s, caso);  // the same state again and again, as across hands
    ASSERT_TRUE(mazzo_completo(s)) << "seed " << seme;
    ASSERT_EQ(s.mazzo[0], 0) << "seed " << seme;
    for (int i = 0; i <= 40; ++i) ASSERT_EQ(s.carte_da_mescolare[i], 0) << "seed " << seme;
  }
}

TEST(MazzoCompleto, AcceptsOnlyEachCardOnce) {
  GameState s;
  for (int i = 1; i <= 40; ++i) s.mazzo[i] = static_cast<int16_t>(41 - i);
  EXPECT_TRUE(mazzo_completo(s));

  struct Guasto {
    const char* nome;
    int posizione;
    int16_t carta;
  };
  for (Guasto g : {Guasto{"empty", 7, 0},
                   {"repeated", 40, 40},
                   {"too high", 1, 41},
                   {"played", 3, 138},
                   {"negative", 20, -1}}) {
    GameState t = s;
    t.mazzo[g.posizione] = g.carta;
    EXPECT_FALSE(mazzo_completo(t)) << g.nome;
  }
  EXPECT_FALSE(mazzo_completo(GameState{}));
}

// Notes each card dealt while the user's clicks are not locked.
class ScenaConBlocco final : public ScenaRegistrata {
 public:
  explicit ScenaConBlocco(const GameState& s) : ScenaRegistrata(s), s_(s) {}
  void metto_in_mano(uint8_t p, int j, uint8_t c) override {
    ScenaRegistrata::metto_in_mano(p, j, c);
    if (s_.blocco_mouse != kBloccato) annota("unlocked");
  }

 private:
  const GameState& s_;
};

TEST(Deal, ReceiversForEveryDealer) {
  // Dealer 0 (none) deals like dealer 4.
  const uint8_t attesi[5][4] = {
      {1, 2, 3, 4}, {2, 3, 4, 1}, {3, 4, 1, 2}, {4, 1, 2, 3}, {1, 2, 3, 4}};
  for (uint8_t cartaro = 0; cartaro <= 4; ++cartaro) {
    EXPECT_EQ(primo_ricevente(cartaro), attesi[cartaro][0]) << "dealer " << int{cartaro};
    for (int r = 0; r < 4; ++r)
      EXPECT_EQ(ricevente(cartaro, r), attesi[cartaro][r]) << "dealer " << int{cartaro};

    // Receiver r holds deck positions 10r + 1 .. 10r + 10, dealt one by one
    // with the sound and a short pause, the user's row laid again once sorted;
    // a unit's pause before each receiver but a computer first.
    GameState s;
    for (int i = 1; i <= 40; ++i) s.mazzo[i] = static_cast<int16_t>(41 - i);
    s.cartaro = cartaro;
    // The score sheet leaves the clicks free; the deal locks them from its
    // first card.
    s.blocco_mouse = kLibero;
    ScenaConBlocco scena(s);
    daicarte(s, scena);
    std::vector<std::string> atteso = {"options off"};
    for (int r = 0; r < 4; ++r) {
      const int p = attesi[cartaro][r];
      if (r > 0 || p == 1) atteso.push_back("pause 1");
      for (int j = 1; j <= 10; ++j) {
        const std::string posto = std::to_string(p) + " " + std::to_string(j);
        atteso.insert(atteso.end(), {"hand " + posto + " " + std::to_string(s.mazzo[10 * r + j]),
                                     "sound", "pause 0.2"});
      }
      if (p == 1) atteso.insert(atteso.end(), {"relay", "pause 1"});
    }
    atteso.insert(atteso.end(), {"deck hidden", "pause 2"});
    EXPECT_EQ(scena.registro, atteso) << "dealer " << int{cartaro};
    EXPECT_EQ(s.blocco_mouse, kBloccato);
    for (int r = 0; r < 4; ++r) {
      std::vector<int> mano(s.carte_giocatore[attesi[cartaro][r]].begin() + 1,
                            s.carte_giocatore[attesi[cartaro][r]].begin() + 11);
      std::sort(mano.begin(), mano.end());
      for (int j = 0; j < 10; ++j)
        EXPECT_EQ(mano[j], 40 - 10 * r - 9 + j) << "dealer " << int{cartaro} << " receiver " << r;
    }
  }
}

std::array<uint8_t, 12> mano_di(std::initializer_list<int> carte) {
  std::array<uint8_t, 12> riga{};
  int k = 1;
  for (int c : carte) riga[k++] = static_cast<uint8_t>(c);
  return riga;
}

TEST(OrdinaCarte, SortsBySuitThenStrength) {
  struct Caso {
    const char* nome;
    std::array<uint8_t, 12> prima, dopo;
  };
  const Caso casi[] = {
      // Denari 4, 3, King and Coppe Ace, 2 sort to 3, King, 4, 2, Ace.
      {"dealt hand", mano_di({S(1), D(4), B(5), C(2), D(3), S(8), D(10), C(1), B(3), S(10)}),
       mano_di({D(3), D(10), D(4), C(2), C(1), B(3), B(5), S(1), S(10), S(8)})},
      // Played cards go last, sorted the same way among themselves.
      {"played cards",
       mano_di(
           {D(3) + 100, C(4), D(1) + 100, C(3), S(10) + 100, C(10), D(2), S(1) + 100, D(7), C(8)}),
       mano_di(
           {D(2), D(7), C(3), C(10), C(8), C(4), D(3) + 100, D(1) + 100, S(1) + 100, S(10) + 100})},
      {"all played",
       mano_di({D(4) + 100, D(3) + 100, D(10) + 100, D(1) + 100, D(2) + 100, D(9) + 100, D(8) + 100,
                D(7) + 100, D(6) + 100, D(5) + 100}),
       mano_di({D(3) + 100, D(2) + 100, D(1) + 100, D(10) + 100, D(9) + 100, D(8) + 100, D(7) + 100,
                D(6) + 100, D(5) + 100, D(4) + 100})},
  };
  for (const Caso& c : casi) {
    GameState s;
    s.carte_giocatore[2] = c.prima;
    ordina_carte(s, 2);
    EXPECT_EQ(s.carte_giocatore[2], c.dopo) << c.nome;
    EXPECT_EQ(s.carte_giocatore[1], (std::array<uint8_t, 12>{})) << "another row touched";
  }
}

TEST(OrdinaCarte, EveryDealtHandEndsInSuitAndStrengthOrder) {
  for (uint64_t seme = 1; seme <= 100; ++seme) {
    CasualeFisso caso(seme);
    GameState s;
    Mescola(s, caso);
    s.cartaro = static_cast<uint8_t>(seme % 5);
    ScenaRegistrata scena(s);
    daicarte(s, scena);
    std::vector<int> tutte;
    for (int p = 1; p <= 4; ++p) {
      EXPECT_EQ(s.carte_giocatore[p][0], 0);
      EXPECT_EQ(s.carte_giocatore[p][11], 0);
      for (int k = 1; k <= 10; ++k) {
        tutte.push_back(s.carte_giocatore[p][k]);
        if (k == 1) continue;
        const uint8_t a = s.carte_giocatore[p][k - 1], b = s.carte_giocatore[p][k];
        ASSERT_TRUE(Seme(a) < Seme(b) || (Seme(a) == Seme(b) && posizione_forza(ValCarta(a)) <
                                                                    posizione_forza(ValCarta(b))))
            << "seed " << seme << " seat " << p << " slot " << k;
      }
    }
    std::sort(tutte.begin(), tutte.end());
    for (int i = 0; i < 40; ++i) ASSERT_EQ(tutte[i], i + 1) << "seed " << seme;
  }
}

// Only the user's row is laid again, with its pause, and a card held down with
// the right button keeps the hand in its order.
TEST(OrdMieCarte, SortsUnlessACardIsHeldAndLaysOnlyTheUsersRow) {
  struct Caso {
    uint8_t p;
    int16_t sollevata;
    bool ordinata;
    std::vector<std::string> registro;
  };
  const std::vector<std::string> riordino = {"relay", "pause 1"};
  const Caso casi[] = {
      {1, 0, true, riordino}, {1, D(3), false, riordino}, {2, 0, true, {}}, {4, C(2), false, {}}};
  const auto prima = mano_di({S(1), D(4) + 100, B(5), C(2), D(3), S(8), D(10), C(1), B(3), S(10)});
  const auto dopo = mano_di({D(3), D(10), C(2), C(1), B(3), B(5), S(1), S(10), S(8), D(4) + 100});
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message() << "seat " << int{c.p} << " held " << c.sollevata);
    GameState s;
    s.carte_giocatore[c.p] = prima;
    s.carta_sollevata = c.sollevata;
    ScenaRegistrata scena(s);
    OrdMieCarte(s, scena, c.p);
    EXPECT_EQ(s.carte_giocatore[c.p], c.ordinata ? dopo : prima);
    EXPECT_EQ(scena.registro, c.registro);
    EXPECT_EQ(s.blocco_mouse, kBloccato);
  }
}

}  // namespace
}  // namespace borlanda
