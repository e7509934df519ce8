// The performance of the play signals: gates, distances and tick counts, on
// the virtual clock (one tick every 16 ms).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

// Each tick costs this much on the virtual clock whatever interval a timer asks, so durations
// below are tick counts times kTickMs plus pauses.
constexpr int kTickMs = tk::Timer::kPassoMinimoMs;
// The closing pause scales with the play rate: 1525 at rate 20, 3050 at 10, 1016 at 30, and a
// quarter of it between Busso's knocks (381, 762, 254).
constexpr int kUnitaMs = 1525;  // one unit at Middle
constexpr double kX0 = 300, kY0 = 200;

class Signals : public prova::TavoloMisurato {
 protected:
  void SetUp() override {
    TavoloMisurato::SetUp();
    // After each EOcarta tick: counts it, keeps the interval it ran at, and records the rightmost
    // left edge the card reached, which BussoKnocksTwiceAndComesBack reads as its drift.
    prova::dopo_ogni_scatto(t.rt, t.sonda.EOcarta(), [this] {
      ++scatti_eo;
      intervallo_eo = t.sonda.EOcarta().interval();
      massimo_x = std::max(massimo_x, t.sonda.carta(s.carta_giocata).left());
    });
    prova::conta_scatti(t, t.sonda.NScarta(), scatti_ns);
  }
  // The seat leads with five cards played and every player may declare, so by default no gate
  // declines; counters and the rightmost edge are reset for each case.
  void prepara(uint8_t seat, uint8_t segnale, uint8_t carta = 12) {
    s.giocatore = seat;
    s.primo_di_mano = seat;
    s.carte_giocate = 5;
    s.chiamata_tutti = 1;
    s.carta_giocata = carta;
    s.segnale = {};
    s.segnale[seat] = segnale;
    t.sonda.prepara(t.sonda.carta(carta)).move(kX0, kY0);
    scatti_eo = scatti_ns = 0;
    massimo_x = kX0;
  }
  // The duration is read on the virtual clock, so it includes every tick and every pause the
  // signal performs.
  void esegui(uint8_t segnale) {
    inizio = t.rt.adesso_ms();
    switch (segnale) {
      case kVolo:
        t.sonda.liscio();
        break;
      case kBusso:
        t.sonda.busso();
        break;
      case kStriscio:
        t.sonda.striscio();
        break;
    }
    durata = t.rt.adesso_ms() - inizio;
  }
  const tk::Picture& carta() { return t.sonda.carta(s.carta_giocata); }
  // After any signal, shown or declined, both timers must be off and EOcarta back at an interval
  // of 1.
  void fermi() {
    EXPECT_FALSE(t.sonda.EOcarta().enabled());
    EXPECT_FALSE(t.sonda.NScarta().enabled());
    EXPECT_EQ(t.sonda.EOcarta().interval(), 1);
  }

  int scatti_eo = 0, scatti_ns = 0, intervallo_eo = 0;
  double massimo_x = 0;
  int64_t inizio = 0, durata = 0;
};

TEST_F(Signals, VoloFliesTowardsTheCentreFromEverySeat) {
  struct Caso {
    uint8_t seat;
    double dx, dy;
    int scatti_eo, scatti_ns, intervallo;
  };
  // Seats 1 and 3 fly 42 vertically in 14 NScarta ticks; seats 2 and 4 fly 32 sideways in 8
  // EOcarta ticks asked at 4 ms; for seat 1 the duration is 14 * 16 + 1525 = 1749.
  const Caso casi[] = {
      {1, 0, -42, 0, 14, 0}, {3, 0, 42, 0, 14, 0}, {2, -32, 0, 8, 0, 4}, {4, 32, 0, 8, 0, 4}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "seat " << int(c.seat));
    prepara(c.seat, kVolo);
    esegui(kVolo);
    EXPECT_NEAR(carta().left(), kX0 + c.dx, 1e-3);
    EXPECT_NEAR(carta().top(), kY0 + c.dy, 1e-3);
    EXPECT_EQ(scatti_eo, c.scatti_eo);
    EXPECT_EQ(scatti_ns, c.scatti_ns);
    if (c.scatti_eo) {
      EXPECT_EQ(intervallo_eo, c.intervallo) << "the sideways flight asks 4 ms";
    }
    EXPECT_EQ(durata, (c.scatti_eo + c.scatti_ns) * kTickMs + kUnitaMs) << "then one unit";
    fermi();
  }
}

TEST_F(Signals, StriscioCreepsRightFromEverySeat) {
  for (uint8_t seat = 1; seat <= 4; ++seat) {
    SCOPED_TRACE(testing::Message() << "seat " << int(seat));
    // After a sideways Volo the creep ticks at 1 ms again.
    prepara(seat, kVolo);
    // Only seat 2 first performs a sideways Volo, leaving EOcarta at 4, so its Striscio checks the
    // interval is set back to 1.
    if (seat == 2) esegui(kVolo);
    prepara(seat, kStriscio);
    esegui(kStriscio);
    EXPECT_EQ(scatti_eo, 34);
    EXPECT_EQ(intervallo_eo, 1);
    // 34 creep ticks of 0.3 each move the card 10.2 to the right, in 34 * 16 + 1525 = 2069 ms.
    EXPECT_NEAR(carta().left(), kX0 + 34 * 0.3, 1e-3);
    EXPECT_DOUBLE_EQ(carta().top(), kY0);
    EXPECT_EQ(durata, 34 * kTickMs + kUnitaMs);
    fermi();
  }
}

// Two knocks: a step right, a drift right through the quarter pause, and a
// creep back to the start or just left of it.
TEST_F(Signals, BussoKnocksTwiceAndComesBack) {
  // Starts huge so the first rate always passes the shorter-drift check.
  double deriva_prec = 1e9;
  for (const float fattore : {10.f, 20.f, 30.f}) {
    SCOPED_TRACE(testing::Message() << "play rate " << fattore / 10);
    s.fattore_velocita = fattore;
    prepara(2, kBusso);
    esegui(kBusso);
    const double deriva = massimo_x - kX0;
    EXPECT_GT(deriva, 0.3 + 1e-6) << "it drifted during the pause";
    EXPECT_LT(deriva, deriva_prec) << "the faster the rate, the shorter the drift";
    deriva_prec = deriva;
    // The card ends at its start or less than one 0.3 step left of it.
    EXPECT_LE(carta().left() - kX0, 1e-6);
    EXPECT_GT(carta().left() - kX0, -0.3);
    EXPECT_DOUBLE_EQ(carta().top(), kY0);
    EXPECT_EQ(scatti_ns, 0);
    fermi();
  }
}

// What a signal sounds like, in order: each effect asked for and each paced
// pause as it ends, in ms.
std::vector<std::string> suoni_e_pause(prova::Tavolo& t, const std::function<void()>& segnale) {
  // Each new effect request is named by the index n whose pair tempi[n], tempi[n+1] it matches, or
  // "?" when none does; each Timer1 tick logs the pause interval it just ran.
  const auto& richieste = t.sonda.MMCw().richieste();
  const auto& tempi = t.s().tempi_suoni;
  std::vector<std::string> v;
  // Requests made before the signal are skipped.
  size_t visti = richieste.size();
  auto nuovi = [&] {
    for (; visti < richieste.size(); ++visti) {
      std::string effetto = "?";
      for (size_t n = 0; n + 1 < tempi.size(); ++n)
        if (richieste[visti] == media::WavePlayer::Tratto{tempi[n], tempi[n + 1]})
          effetto = std::to_string(n);
      v.push_back("effect " + effetto);
    }
  };
  // The hook already in place is saved and put back afterwards, so the next case sees the same
  // setup as before.
  auto prima = t.rt.su_scatto;
  prova::dopo_ogni_scatto(t.rt, t.sonda.Timer1(), [&] {
    nuovi();
    v.push_back("pause " + std::to_string(t.sonda.Timer1().interval()));
  });
  segnale();
  // Catches effects requested after the last pause.
  nuovi();
  t.rt.su_scatto = std::move(prima);
  return v;
}

// Volo sounds effect 1, Busso knocks effect 2 twice with a quarter unit
// between the knocks, Striscio sounds effect 3; each closes with one unit.
TEST_F(Signals, EachSignalSoundsItsOwnEffectAndItsPausesFollowThePlayRate) {
  using V = std::vector<std::string>;
  struct Caso {
    uint8_t seat, segnale;
    float fattore;
    V atteso;
  };
  // At rate 10 Busso pauses a quarter unit (762) between its knocks, then a whole unit (3050).
  const Caso casi[] = {
      {1, kVolo, 20, {"effect 1", "pause 1525"}},
      {2, kVolo, 20, {"effect 1", "pause 1525"}},
      {3, kStriscio, 20, {"effect 3", "pause 1525"}},
      {4, kBusso, 10, {"effect 2", "pause 762", "effect 2", "pause 3050"}},
      {2, kBusso, 20, {"effect 2", "pause 381", "effect 2", "pause 1525"}},
      {1, kBusso, 30, {"effect 2", "pause 254", "effect 2", "pause 1016"}},
  };
  ASSERT_TRUE(t.sonda.menu_card_rustle()[1].checked());
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "seat " << int(c.seat) << ", signal " << int(c.segnale)
                                    << ", rate " << c.fattore / 10);
    s.fattore_velocita = c.fattore;
    prepara(c.seat, c.segnale);
    EXPECT_EQ(suoni_e_pause(t, [&] { esegui(c.segnale); }), c.atteso);
  }
}

TEST_F(Signals, GatesDeclineSilentlyWithoutMotionOrPause) {
  struct Caso {
    const char* cosa;
    uint8_t segnale, chiamata, seat, primo, carte_giocate, carta;
    bool mostrato;
  };
  // With chiamata 2 a follower's Volo and Striscio are declined but Busso is shown; a Three (card
  // 23) declines Busso only; Volo is shown with 36 cards played and declined from 37 on.
  const Caso casi[] = {
      {"Volo of a follower, not all may declare", kVolo, 2, 3, 2, 10, 12, false},
      {"Striscio of a follower, not all may declare", kStriscio, 2, 4, 1, 10, 12, false},
      {"Busso of a follower, not all may declare", kBusso, 2, 3, 2, 10, 12, true},
      {"Volo of the leader, not all may declare", kVolo, 2, 3, 3, 9, 12, true},
      {"Striscio of a follower, all may declare", kStriscio, 1, 3, 2, 10, 12, true},
      {"Busso with a Three", kBusso, 1, 3, 3, 9, 23, false},
      {"Volo with a Three", kVolo, 1, 3, 3, 9, 23, true},
      {"Volo on card 36", kVolo, 1, 3, 3, 36, 12, true},
      {"Volo on card 37", kVolo, 1, 3, 3, 37, 12, false},
      {"Busso on card 40", kBusso, 1, 3, 3, 40, 12, false},
      {"Striscio on card 38", kStriscio, 1, 3, 3, 38, 12, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    prepara(c.seat, c.segnale, c.carta);
    s.chiamata_tutti = c.chiamata;
    s.primo_di_mano = c.primo;
    s.carte_giocate = c.carte_giocate;
    const size_t suoni_prima = t.sonda.MMCw().richieste().size();
    esegui(c.segnale);
    if (c.mostrato) {
      EXPECT_GT(scatti_eo + scatti_ns, 0);
      EXPECT_GE(durata, kUnitaMs);
    } else {
      // A declined signal requests no sound, runs no tick, takes no time and leaves the card where
      // it stood.
      EXPECT_EQ(t.sonda.MMCw().richieste().size(), suoni_prima) << "silent";
      EXPECT_EQ(scatti_eo + scatti_ns, 0);
      EXPECT_EQ(durata, 0);
      EXPECT_DOUBLE_EQ(carta().left(), kX0);
      EXPECT_DOUBLE_EQ(carta().top(), kY0);
    }
    // The signal value stays set even when nothing is shown.
    EXPECT_EQ(s.segnale[c.seat], c.segnale) << "the signal stays for the players";
    fermi();
  }
}

}  // namespace
}  // namespace borlanda
