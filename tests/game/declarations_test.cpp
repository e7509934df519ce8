/*
 * Checks declarations. Each case builds a hand of aces, twos and threes padded with filler and
 * runs esamino_accuso for every seat in turn. It then compares the per-slot codes, the points, the
 * holdings table of low cards and the text that testo_accuso builds. A second test checks that
 * every entry's text is padded to a fixed width.
 */
#include "game/declarations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "tests/game/carte_per_seme.h"

namespace borlanda {
namespace {

using namespace test;

std::string voce(const std::string& testo) {
  // Pads one entry to kLarghezzaVoceAccuso; testo_accuso joins the padded entries with no
  // separator.
  return testo + std::string(kLarghezzaVoceAccuso - testo.size(), ' ');
}

struct CasoAccuso {
  const char* nome;
  std::vector<uint8_t> carichi;  // the hand's aces, twos and threes; the rest is filler
  std::array<uint8_t, 4> accusi;
  int punti;
  std::vector<std::string> voci;
};

// In these cases a Buongioco's code is the missing suit's number in the slot of its value (three
// aces without Spade give 4 in slot 1). Four of a kind gives 8. A Napoletana gives 7 in its suit's
// slot. Points still add every combination that a Napoletana's slot hides. For example, the
// Napoletana of Denari (3) plus three aces (3) make 6 under one entry.
const CasoAccuso kCasi[] = {
    {"nothing", {D(1), C(2), B(3), S(1), S(2)}, {0, 0, 0, 0}, 0, {}},
    {"three aces missing Spade",
     {D(1), C(1), B(1)},
     {4, 0, 0, 0},
     3,
     {"Buongioco of aces (-Spade)"}},
    {"three twos missing Denari",
     {C(2), B(2), S(2), D(3)},
     {0, 1, 0, 0},
     3,
     {"Buongioco of two (-Denari)"}},
    {"three threes missing Bastoni",
     {D(3), C(3), S(3)},
     {0, 0, 3, 0},
     3,
     {"Buongioco of three (-Bastoni)"}},
    {"four threes", {D(3), C(3), B(3), S(3)}, {0, 0, 8, 0}, 4, {"Four three"}},
    {"Napoletana of Spade alone", {S(1), S(2), S(3)}, {0, 0, 0, 7}, 3, {"Napoletana with Spade"}},
    {"Napoletana of Denari replaces three aces",
     {D(1), D(2), D(3), C(1), B(1)},
     {7, 0, 0, 0},
     6,
     {"Napoletana with Denari"}},
    {"four twos and the Napoletana of Coppe",
     {D(2), C(2), B(2), S(2), C(1), C(3)},
     {0, 7, 0, 0},
     7,
     {"Napoletana with Coppe"}},
    {"four aces, four twos, 3 of Denari and of Coppe",
     {D(1), C(1), B(1), S(1), D(2), C(2), B(2), S(2), D(3), C(3)},
     {7, 7, 0, 0},
     14,
     {"Napoletana with Denari", "Napoletana with Coppe"}},
    {"the most: 19 points",
     {D(1), C(1), B(1), S(1), D(2), C(2), B(2), D(3), C(3), B(3)},
     {7, 7, 7, 0},
     19,
     {"Napoletana with Denari", "Napoletana with Coppe", "Napoletana with Bastoni"}},
    {"entries in slot order",
     {D(1), C(1), S(1), D(2), B(2), S(2), S(3)},
     {3, 2, 0, 7},
     9,
     {"Buongioco of aces (-Bastoni)", "Buongioco of two (-Coppe)", "Napoletana with Spade"}},
};

// Fills the hand up to ten cards with values that declare nothing.
std::array<uint8_t, 12> mano_con(const std::vector<uint8_t>& carichi) {
  std::array<uint8_t, 12> riga{};
  int k = 1;
  for (uint8_t c : carichi) riga[k++] = c;
  // Filler is taken from card 1 upward, skipping values below 4. It therefore adds no ace, two or
  // three and can never repeat a loaded card.
  for (int c = 1; k <= kCarteInMano; ++c)
    if (ValCarta(static_cast<uint8_t>(c)) >= 4) riga[k++] = static_cast<uint8_t>(c);
  return riga;
}

class Accuso : public ::testing::TestWithParam<CasoAccuso> {};

// Gives gtest the case name to print instead of the raw struct bytes.
void PrintTo(const CasoAccuso& c, std::ostream* os) { *os << c.nome; }

TEST_P(Accuso, CodesPointsAndText) {
  const CasoAccuso& c = GetParam();
  // Every seat is tried, so nothing may depend on which row the hand sits in.
  for (uint8_t posto = 1; posto <= 4; ++posto) {
    SCOPED_TRACE(::testing::Message() << "seat " << int{posto});
    GameState s;
    riempi_tabelle_costanti(s);
    // Left from the previous hand: the call starts the tables afresh.
    for (auto& riga : s.accusi) riga.fill(8);
    s.tabella_carichi[posto][2][4] = 1;
    s.carte_giocatore[posto] = mano_con(c.carichi);
    esamino_accuso(s);

    for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(s.accusi[posto][slot], c.accusi[slot - 1]);
    EXPECT_EQ(s.punti_accuso[posto], c.punti);
    for (int v = 1; v <= 3; ++v)
      for (int seme = 1; seme <= 4; ++seme) {
        // Every low card the case lists must be marked 1 and every other one 0, including the
        // stale two of Spade.
        const bool tenuta = std::count(c.carichi.begin(), c.carichi.end(),
                                       carta_di(static_cast<uint8_t>(seme), v)) > 0;
        EXPECT_EQ(s.tabella_carichi[posto][v][seme], tenuta ? 1 : 0) << v << " of suit " << seme;
      }

    std::string atteso;
    for (const std::string& v : c.voci) atteso += voce(v);
    EXPECT_EQ(testo_accuso(s, posto), atteso);

    // The other seats, dealt nothing, declare nothing.
    for (uint8_t altro = 1; altro <= 4; ++altro) {
      if (altro == posto) continue;
      // These rows were filled with 8, so zeros prove esamino_accuso reset all seats and not just
      // the one holding cards.
      EXPECT_EQ(s.accusi[altro], (std::array<uint8_t, 5>{})) << "seat " << int{altro};
      EXPECT_EQ(s.punti_accuso[altro], 0) << "seat " << int{altro};
      EXPECT_EQ(testo_accuso(s, altro), "");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Hands, Accuso, ::testing::ValuesIn(kCasi));

TEST(TestoAccuso, EveryEntryIsPaddedTo34) {
  // Every code in every slot where it can stand.
  GameState s;
  riempi_tabelle_costanti(s);
  // Slots 1..3 take Buongioco and four-of-a-kind codes as well as the Napoletana; each entry must
  // be exactly 34 characters with no trailing NUL.
  for (int slot = 1; slot <= 3; ++slot)
    for (uint8_t codice : {1, 2, 3, 4, 7, 8}) {
      s.accusi[1] = {0, 0, 0, 0, 0};
      s.accusi[1][slot] = codice;
      const std::string t = testo_accuso(s, 1);
      EXPECT_EQ(t.size(), 34u) << "slot " << slot << " code " << int{codice};
      EXPECT_NE(t.back(), '\0');
    }
  // Four Napoletanas fill all slots, so the text is four entries long.
  s.accusi[1] = {0, 7, 7, 7, 7};
  EXPECT_EQ(testo_accuso(s, 1).size(), 4u * 34u);
}

}  // namespace
}  // namespace borlanda
