/*
 * Checks the rule helpers: which slot values count as playable cards, how a running card count
 * maps to a trick number, and when a card obeys the follow-suit rule. It also covers whether a
 * seat still holds a suit, and when a signal is asked for or shown. Each case sets only the
 * GameState fields the helper reads and leaves the rest default.
 */
#include "game/legality.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/game_state.h"
#include "tests/game/carte_per_seme.h"

namespace borlanda {
namespace {

using test::B;
using test::C;
using test::D;
using test::S;

TEST(DaGiocare, OnlyACardNeitherEmptyNorPlayed) {
  // Every byte value is tried: only 1..40 is playable, so empty 0, played numbers and anything
  // above 40 are refused.
  for (int c = 0; c <= 255; ++c)
    EXPECT_EQ(da_giocare(static_cast<uint8_t>(c)), c >= 1 && c <= 40) << "slot holding " << c;
}

TEST(PresaDellaCarta, FourCardsATrick) {
  // Four cards per trick: counts 1..4 fall in trick 1 and 5..8 in trick 2, while 0 is treated as
  // trick 1. Counts 37..40 are the tenth trick.
  const int attese[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 3};  // cards 0..9
  for (int n = 0; n < 10; ++n) EXPECT_EQ(presa_della_carta(n), attese[n]) << "card " << n;
  EXPECT_EQ(presa_della_carta(36), 9);
  EXPECT_EQ(presa_della_carta(37), 10);
  EXPECT_EQ(presa_della_carta(40), 10);
}

// Seat 3 follows; its hand: Denari 3 and 7, Coppe Ace played, Bastoni 2.
TEST(CartaAmmessa, FollowSuitWhenHeldNoTrumps) {
  struct Caso {
    const char* cosa;
    uint8_t primo, uscita, carta;
    bool ammessa;
  };
  const Caso casi[] = {
      {"follows the suit led", 2, D(5), D(7), true},
      {"holds the suit led, plays another", 2, D(5), B(2), false},
      {"holds none of the suit led", 4, S(9), B(2), true},
      {"the suit led only among his played cards", 1, C(4), D(3), true},
      {"leads: any card, whatever the table holds", 3, D(5), B(2), true},
  };
  for (const Caso& c : casi) {
    GameState s;
    // Slot 3 holds a played Coppe Ace, which must not count as holding Coppe.
    s.carte_giocatore[3] = {0, D(3), D(7), static_cast<uint8_t>(C(1) + kGiocata), B(2)};
    s.primo_di_mano = c.primo;
    // Only the leader's table slot is set, since the lead card is read from
    // carte_in_tavola[primo_di_mano]. When seat 3 itself leads, any card is allowed.
    s.carte_in_tavola[c.primo] = c.uscita;
    EXPECT_EQ(carta_ammessa(s, 3, c.carta), c.ammessa) << c.cosa;
  }
}

TEST(TieneSeme, CountsOnlyCardsStillToBePlayed) {
  GameState s;
  s.carte_giocatore[2] = {0, static_cast<uint8_t>(S(1) + kGiocata), C(8)};
  EXPECT_TRUE(tiene_seme(s, 2, 2));
  EXPECT_FALSE(tiene_seme(s, 2, 4)) << "played";
  EXPECT_FALSE(tiene_seme(s, 2, 1));
  // Seat 3's row is all zeros, so it holds no suit.
  EXPECT_FALSE(tiene_seme(s, 3, 2)) << "another seat's hand";
}

TEST(SegnaleChiesto, TheLeaderOfTricksOneToNine) {
  struct Caso {
    uint8_t posto, primo, presa;
    bool chiesto;
  };
  // A signal is asked only when the seat is the trick's leader and the trick number is 1..9.
  const Caso casi[] = {
      {1, 1, 1, true}, {1, 1, 9, true}, {1, 1, 10, false}, {1, 3, 4, false}, {2, 2, 5, true},
  };
  for (const Caso& c : casi) {
    GameState s;
    s.primo_di_mano = c.primo;
    s.numero_presa = c.presa;
    EXPECT_EQ(segnale_chiesto(s, c.posto), c.chiesto)
        << "seat " << int(c.posto) << ", leader " << int(c.primo) << ", trick " << int(c.presa);
  }
}

TEST(SegnaleMostrato, NoneInTheLastTrickNoBussoOnAThreeFollowersWhenAllMayDeclare) {
  struct Caso {
    const char* cosa;
    uint8_t segnale, chiamata, posto, primo, carte_giocate, carta;
    bool mostrato;
  };
  // chiamata_tutti 1 lets every seat signal and 2 only the leader; signals show through card 36
  // and not in the last trick. A Busso on a Three is hidden under 1. A follower's Striscio shows
  // only under 1, yet a follower's Busso shows under 2.
  const Caso casi[] = {
      {"Volo on card 36", kVolo, 1, 3, 3, 36, D(5), true},
      {"Volo on card 37", kVolo, 1, 3, 3, 37, D(5), false},
      {"Busso on card 36", kBusso, 1, 2, 2, 36, D(5), true},
      {"Busso on card 40", kBusso, 1, 2, 2, 40, D(5), false},
      {"Busso on a Three", kBusso, 1, 2, 2, 5, D(3), false},
      {"Striscio of a follower, all declare", kStriscio, 1, 4, 2, 6, D(5), true},
      {"Striscio of a follower, leader only", kStriscio, 2, 4, 2, 6, D(5), false},
      {"Volo of the leader, leader only", kVolo, 2, 2, 2, 5, D(5), true},
      {"Busso of a follower, leader only", kBusso, 2, 4, 2, 6, D(5), true},
  };
  for (const Caso& c : casi) {
    GameState s;
    s.chiamata_tutti = c.chiamata;
    s.giocatore = c.posto;
    s.primo_di_mano = c.primo;
    s.carte_giocate = c.carte_giocate;
    s.carta_giocata = c.carta;
    EXPECT_EQ(segnale_mostrato(s, c.segnale), c.mostrato) << c.cosa;
  }
}

}  // namespace
}  // namespace borlanda
