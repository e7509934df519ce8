// Whole matches through the match loop the game runs, on a table that writes
// down what it is asked to perform: known decks and dealers, hands worked out
// by hand, Continue, Repeat the last hand and New Game.

#include "game/match_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/dealer_draw.h"
#include "game/game_state.h"
#include "game/legality.h"
#include "tests/game/carte_per_seme.h"
#include "tests/game/hand_fixture.h"

namespace borlanda {
namespace {

using test::B;
using test::C;
using test::D;
using test::S;
using Mazzo = std::array<int16_t, kCarte + 1>;
using Mano = std::array<uint8_t, kCarteInMano>;

// Chance that makes each shuffle lay out the next of the given decks: every
// draw names the card that the shuffle puts next.
class MazziNoti final : public Casuale {
 public:
  void riseme_da_orologio() override {}
  double rnd() override {
    if (prossima_ == carte_.size()) throw std::runtime_error("a shuffle with no deck given");
    return (carte_[prossima_++] + 0.5) / (kCarte + 1);
  }
  void aggiungi(const Mazzo& m) { carte_.insert(carte_.end(), m.begin() + 1, m.end()); }
  bool tutti_usati() const { return prossima_ == carte_.size(); }

 private:
  std::vector<int> carte_;
  size_t prossima_ = 0;
};

// Every seat plays the first card of its sorted hand that the rules allow,
// and never signals.
class PrimaAmmessa final : public Giocatore {
 public:
  void scelgo_carta(GameState& s) override {
    const uint8_t g = s.giocatore;
    for (uint8_t k = 1; k <= kCarteInMano; ++k) {
      const uint8_t c = s.carte_giocatore[g][k];
      if (!da_giocare(c) || !carta_ammessa(s, g, c)) continue;
      s.posto_scelto = k;
      s.carta_giocata = c;
      s.carte_giocatore[g][k] = static_cast<uint8_t>(c + kGiocata);
      return;
    }
    throw std::runtime_error("a seat with no card to play");
  }
};

// A deck for four hands given in the order they are dealt: the first ten
// cards go to the seat after the dealer, who leads, and so on round the table.
Mazzo mazzo_di(const std::array<Mano, kGiocatori>& mani) {
  Mazzo m{};
  for (int r = 0; r < kGiocatori; ++r)
    for (int j = 0; j < kCarteInMano; ++j) m[kCarteInMano * r + j + 1] = mani[r][j];
  return m;
}

// A deck that begins with the given cards, the others after them in order.
Mazzo mazzo_che_inizia(std::vector<int> prime) {
  for (int c = 1; c <= kCarte; ++c)
    if (std::find(prime.begin(), prime.end(), c) == prime.end()) prime.push_back(c);
  Mazzo m{};
  for (int i = 1; i <= kCarte; ++i) m[i] = static_cast<int16_t>(prime[i - 1]);
  return m;
}

// Split suits, by the order of play from the leader. Each seat holds the Ace,
// 2 and 3 of one suit: four Napoletane, 3 points each, no other declaration.
// Sorted, each hand leads its lower suit, strongest first. The leader's
// Denari win tricks 1 to 5, the next seat's Coppe tricks 6 to 10:
//   1: D3 D-Knave B3 B-Knave   1+1+1+1 = 4 thirds to the leader
//   2: D2 D7 B2 B7             1+0+1+0 = 2
//   3: DA D6 BA B6             3+0+3+0 = 6
//   4: DK D5 BK B5             1+0+1+0 = 2
//   5: D-Horse D4 B-Horse B4   1+0+1+0 = 2      leader's couple: 16 thirds
//   6: C-Knave C3 S-Knave S3   4 thirds to the next seat, who leads on
//   7: C2 S7 S2 C7             2
//   8: CA S6 SA C6             6
//   9: CK S5 SK C5             2
//  10: C-Horse S4 S-Horse C4   2, and the last trick   next seat's: 16 thirds
// Leader's couple: 6 + 16/3 = 11 1/3, truncated to 11 (cards 5 and 1/3 to 5).
// The other: 6 + 16/3 + 1 = 12 1/3, truncated to 12 (cards 5).
const std::array<Mano, kGiocatori> kSemiDivisi = {{
    {D(3), D(2), D(1), D(10), D(9), C(8), C(7), C(6), C(5), C(4)},
    {C(3), C(2), C(1), C(10), C(9), D(8), D(7), D(6), D(5), D(4)},
    {B(3), B(2), B(1), B(10), B(9), S(8), S(7), S(6), S(5), S(4)},
    {S(3), S(2), S(1), S(10), S(9), B(8), B(7), B(6), B(5), B(4)},
}};
const std::vector<uint8_t> kGiocataSemiDivisi = {
    D(3),  D(8), B(3), B(8), D(2),  D(7), B(2),  B(7), D(1), D(6), B(1), B(6), D(10), D(5),
    B(10), B(5), D(9), D(4), B(9),  B(4), C(8),  C(3), S(8), S(3), C(2), S(7), S(2),  C(7),
    C(1),  S(6), S(1), C(6), C(10), S(5), S(10), C(5), C(9), S(4), S(9), C(4)};

// A whole suit to each seat, Denari to the leader: four Napoletane again.
// Nobody can follow, so the leader takes every trick, each of four cards of
// one value: 3s 4 thirds, 2s 4, Aces 12, Kings 4, Horses 4, Knaves 4, the
// rest none: 32 thirds. Leader's couple: 6 + 32/3 + 1 = 17 2/3, truncated to
// 17 (cards 10 2/3 to 10); the other: the 6 of its declarations.
const std::array<Mano, kGiocatori> kSemiInteri = {{
    {D(3), D(2), D(1), D(10), D(9), D(8), D(7), D(6), D(5), D(4)},
    {C(3), C(2), C(1), C(10), C(9), C(8), C(7), C(6), C(5), C(4)},
    {B(3), B(2), B(1), B(10), B(9), B(8), B(7), B(6), B(5), B(4)},
    {S(3), S(2), S(1), S(10), S(9), S(8), S(7), S(6), S(5), S(4)},
}};
std::vector<uint8_t> giocata_semi_interi() {
  std::vector<uint8_t> v;
  for (int valore : {3, 2, 1, 10, 9, 8, 7, 6, 5, 4})
    for (uint8_t seme = 1; seme <= kSemi; ++seme)
      v.push_back(carta_di(seme, static_cast<uint8_t>(valore)));
  return v;
}

// The recording table, with the state of the game at every score sheet.
class TavolaPartita final : public test::ScenaRegistrata {
 public:
  explicit TavolaPartita(const GameState& s) : ScenaRegistrata(s), s_(s) {}
  void mostro_foglio(bool finita) override {
    ScenaRegistrata::mostro_foglio(finita);
    fogli.push_back(s_);
  }
  std::vector<GameState> fogli;

 private:
  const GameState& s_;
};

// The record with each deal and hand, from the options' closing to the table
// cleared after the fortieth card, as one line.
std::vector<std::string> partita(const std::vector<std::string>& registro) {
  std::vector<std::string> r;
  bool in_mano = false;
  for (const std::string& riga : registro) {
    if (riga == "options off") {
      in_mano = true;
      r.push_back("deal and hand");
    } else if (in_mano) {
      in_mano = riga != "clear";
    } else {
      r.push_back(riga);
    }
  }
  return r;
}

std::vector<std::string> clic_sul_mazzo(std::initializer_list<int> carte) {
  std::vector<std::string> r;
  for (int c : carte)
    for (const char* riga : {"wait a click on the deck", "", "menu Names off", "sound"})
      r.push_back(*riga ? riga : "user turns up " + std::to_string(c));
  return r;
}

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const char* const kAttesaComando = "wait Continue, New Game or Repeat the last hand";

// Hand by hand, at the 21-point target:
//   hand 1, dealer 4, seat 1 leads split suits: couple 1 (seats 1 and 3)
//     leads, 11; couple 2, 12. Totals 11-12.
//   hand 2, dealer 1, seat 2 leads them: couple 2 leads, 11; couple 1 takes
//     the last trick, 12. Totals 23-23: at the target but tied, so the match
//     goes on.
//   Repeat: 12 and 11 come off the totals, 11-12, and the same deck is dealt
//     by the same dealer: 23-23 again, hand 2 counted once.
//   hand 3, dealer 2, seat 3 leads whole suits: couple 1, 17; couple 2, 6.
//     Totals 40-29: GAME OVER, and the totals start again from 0.
TEST(WholeMatch, KnownDecksHandByHandToGameOver) {
  GameState s;
  riempi_tabelle_costanti(s);
  s.punti_partita = 0;
  s.chiamata_tutti = 1;
  // The dealer draw, seats 2, 3, 4 and 1: King, 3, King, Ace ties at the
  // top; then 4, 5, King, 6: seat 4 deals.
  s.mazzo = mazzo_che_inizia({D(10), C(3), B(10), S(1), D(4), D(5), C(10), D(6)});
  MazziNoti caso;
  caso.aggiungi(mazzo_di(kSemiDivisi));  // hand 1
  caso.aggiungi(mazzo_di(kSemiDivisi));  // hand 2, and dealt again when repeated
  caso.aggiungi(mazzo_di(kSemiInteri));  // hand 3
  TavolaPartita tavola(s);
  PrimaAmmessa posti;

  bool nuova_estrazione = false;
  tavola.utente = [&] {
    const std::string attesa = tavola.registro.back();
    if (attesa == "wait a click on the deck") {
      if (nuova_estrazione) throw test::FinePartita{};
      EXPECT_TRUE(giro_carta(s, tavola.ripeti_segnato()));
      tavola.annota("user turns up " + std::to_string(s.carta_giocata));
      return true;
    }
    if (attesa != kAttesaComando) return false;
    switch (tavola.fogli.size()) {
      case 1:
        // The first hand of a match cannot be repeated.
        tavola.annota("user Repeat");
        chiedo_ripetizione(s, tavola);
        tavola.annota("user Continue");
        s.continua = true;
        break;
      case 2:
        tavola.annota("user Repeat");
        chiedo_ripetizione(s, tavola);
        break;
      case 3:
        tavola.annota("user Continue");
        s.continua = true;
        break;
      default:
        EXPECT_EQ(s.totali, (std::array<uint16_t, 3>{}));
        EXPECT_FALSE(tavola.abilitata(ScenaPartita::Voce::Continua));
        tavola.annota("user New Game");
        s.nuova_partita = true;
        nuova_estrazione = true;
        break;
    }
    return true;
  };
  EXPECT_THROW(Main(s, tavola, posti, posti, caso), test::FinePartita);

  // The new match's dealer draw waits for its first card.
  EXPECT_TRUE(caso.tutti_usati());
  EXPECT_EQ(s.fase, kFaseScelta);
  EXPECT_EQ(s.mano, 1);
  EXPECT_EQ(s.cartaro, 2) << "kept for the draw";
  EXPECT_EQ(s.totali, (std::array<uint16_t, 3>{}));
  EXPECT_EQ(s.punti_noi[3], Punti{});
  EXPECT_EQ(s.punti_loro[1], Punti{});
  EXPECT_TRUE(tavola.abilitata(ScenaPartita::Voce::Chiamata));
  EXPECT_TRUE(tavola.abilitata(ScenaPartita::Voce::Punteggio));

  struct Foglio {
    uint8_t mano, cartaro, ultima;
    int prese1, prese2, noi, loro;
    std::vector<uint8_t> carte;
  };
  const Foglio mani[] = {
      {1, 4, 2, 5, 5, 11, 12, kGiocataSemiDivisi},
      {2, 1, 3, 5, 5, 12, 11, kGiocataSemiDivisi},
      {2, 1, 3, 5, 5, 12, 11, kGiocataSemiDivisi},
      {3, 2, 3, 10, 0, 17, 6, giocata_semi_interi()},
  };
  const std::array<uint16_t, 3> totali[] = {{0, 11, 12}, {0, 23, 23}, {0, 23, 23}, {0, 40, 29}};
  ASSERT_EQ(tavola.fogli.size(), 4u);
  ASSERT_EQ(tavola.carte.size(), 4u * kCarte);
  for (size_t n = 0; n < 4; ++n) {
    SCOPED_TRACE(::testing::Message() << "score sheet " << n + 1);
    const GameState& f = tavola.fogli[n];
    const Foglio& m = mani[n];
    EXPECT_EQ(f.mano, m.mano);
    EXPECT_EQ(f.cartaro, m.cartaro);
    EXPECT_EQ(std::vector<uint8_t>(tavola.carte.begin() + kCarte * n,
                                   tavola.carte.begin() + kCarte * (n + 1)),
              m.carte);
    EXPECT_EQ(f.giocatore, m.ultima) << "the last trick's winner";
    EXPECT_EQ(f.punti_accuso, (std::array<uint8_t, 5>{0, 3, 3, 3, 3}));
    EXPECT_EQ(f.punti_prese[1], Punti::interi(m.prese1));
    EXPECT_EQ(f.punti_prese[2], Punti::interi(m.prese2));
    EXPECT_EQ(f.punti_noi[f.mano], Punti::interi(m.noi));
    EXPECT_EQ(f.punti_loro[f.mano], Punti::interi(m.loro));
    EXPECT_EQ(f.totali, totali[n]);
  }
  // Earlier hands as the sheets list them.
  EXPECT_EQ(tavola.fogli[3].punti_noi[1], Punti::interi(11));
  EXPECT_EQ(tavola.fogli[3].punti_loro[1], Punti::interi(12));
  EXPECT_EQ(tavola.fogli[3].punti_noi[2], Punti::interi(12));
  EXPECT_EQ(tavola.fogli[3].punti_loro[2], Punti::interi(11));

  const std::vector<std::string> fine_mano = {"menu Continue on", "menu Repeat on",
                                              "menu New Game off", "menu New Game on",
                                              kAttesaComando};
  const std::vector<std::string> da_capo = {
      "names 3",           "cards set up",      "green",
      "names 3",           "deck shown",        "menu Names on",
      "menu New Game off", "menu Continue off", "wait a click on the deck"};
  const std::vector<std::string> atteso =
      std::vector<std::string>{// The title pause, the table set up and the dealer draw.
                               "menu Names off",    "menu Continue off", "pause 2",
                               "title hidden",      "menu Names on",     "clear",
                               "names 0",           "cards set up",      "green",
                               "names 0",           "deck shown",        "menu Names on",
                               "menu New Game off", "menu Continue off"} +
      clic_sul_mazzo({D(10), C(3), B(10), S(1)}) +
      std::vector<std::string>{"tie sound",   "message Repeat, please",
                               "put away 10", "put away 13",
                               "put away 30", "put away 31"} +
      clic_sul_mazzo({D(4), D(5), C(10), D(6)}) +
      std::vector<std::string>{"pause 1", "cards parked",
                               // Hand 1; Repeat does nothing in the first hand.
                               "save", "menu Repeat off", "Repeat unmarked", "deal and hand",
                               "sheet 11-12"} +
      fine_mano +
      std::vector<std::string>{"user Repeat", "user Continue", "clear",
                               // Hand 2.
                               "save", "menu Repeat off", "Repeat unmarked", "deal and hand",
                               "sheet 23-23"} +
      fine_mano +
      std::vector<std::string>{"user Repeat",
                               "message The final score will report the points of repeated "
                               "hand\rThese will take the place of the previous one",
                               "Repeat marked", "clear", "clear"} +
      // The draw ends at once; the first player of the repeated hand in white.
      da_capo +
      std::vector<std::string>{"clear", "names 2", "pause 1", "cards parked",
                               // Hand 2 again: no shuffle and no save.
                               "menu Repeat off", "Repeat unmarked", "deal and hand",
                               "sheet 23-23"} +
      fine_mano +
      std::vector<std::string>{"user Continue", "clear",
                               // Hand 3 ends the match: only New Game is left.
                               "save", "menu Repeat off", "Repeat unmarked", "deal and hand",
                               "sheet 40-29 GAME OVER", "menu New Game on", "menu Declare on",
                               "menu Score on", "menu Continue off", "menu New Game on",
                               kAttesaComando, "user New Game", "clear"} +
      da_capo;
  EXPECT_EQ(partita(tavola.registro), atteso);
}

TEST(RepeatRequest, RefusedWithTheSavedDeckIgnoredInTheFirstHand) {
  struct Caso {
    bool mazzo_salvato;
    uint8_t mano;
    std::vector<std::string> registro;
    bool segnato;
  };
  const std::string annuncio =
      "message The final score will report the points of repeated hand\r"
      "These will take the place of the previous one";
  const Caso casi[] = {
      {true, 1, {"message No hand so far played"}, false},
      {true, 3, {"message No hand so far played"}, false},
      {false, 1, {}, false},
      {false, 2, {annuncio, "Repeat marked"}, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(::testing::Message()
                 << "saved deck " << c.mazzo_salvato << ", hand " << int(c.mano));
    GameState s;
    s.mazzo_salvato = c.mazzo_salvato;
    s.mano = c.mano;
    test::ScenaRegistrata tavola(s);
    chiedo_ripetizione(s, tavola);
    EXPECT_EQ(tavola.registro, c.registro);
    EXPECT_EQ(tavola.ripeti_segnato(), c.segnato);
  }
}

}  // namespace
}  // namespace borlanda
