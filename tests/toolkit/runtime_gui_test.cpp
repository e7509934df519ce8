// Waiting for an instant on the virtual clock: time moves to it through the
// timers due on the way, in order; the steps inside one frame share one round
// of event processing, so what is pending waits at most a frame, even when
// the instant has passed; and meanwhile a window is painted at most once a
// frame.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <ostream>
#include <vector>

#include "tests/support/event_probes.h"
#include "toolkit/runtime.h"
#include "toolkit/timer.h"

namespace {

using borlanda::prova::Osservatore;

struct Scatto {
  char timer;
  int64_t us;
  bool operator==(const Scatto&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Scatto& s) { return o << s.timer << "@" << s.us; }

TEST(WaitForAnInstant, TicksTheTimersDueOnTheWayInOrderThenStopsOnTheInstant) {
  tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
  std::vector<Scatto> scatti;
  tk::Timer orologio(70, true, /*di_sfondo=*/true);
  orologio.on_tick([&] { scatti.push_back({'o', rt.adesso_us()}); });
  // With only a background timer armed, the wait itself is the program
  // pacing itself: no moment for the scripted user to act.
  int chiamate = 0;
  rt.utente = [&] {
    ++chiamate;
    EXPECT_TRUE(rt.timer_in_corso());
    return false;
  };
  rt.attendi_fino(10'000);
  EXPECT_GT(chiamate, 0);
  EXPECT_FALSE(rt.timer_in_corso());
  rt.utente = nullptr;

  tk::Timer a(25, true);
  a.on_tick([&] { scatti.push_back({'a', rt.adesso_us()}); });
  rt.attendi_fino(110'000);
  EXPECT_EQ(rt.adesso_us(), 110'000);
  // A timer due on the instant itself ticks before the wait ends.
  EXPECT_EQ(scatti,
            (std::vector<Scatto>{
                {'a', 35'000}, {'a', 60'000}, {'o', 70'000}, {'a', 85'000}, {'a', 110'000}}));
}

// The runtime follows every tick of every timer, once the tick's handler has
// run: what tests observe the pauses and the motions with.
TEST(TimerTicks, AreFollowedEachOnceItsHandlerHasRun) {
  tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
  tk::Timer a(25, true), orologio(40, true, /*di_sfondo=*/true);
  int gestiti = 0;
  a.on_tick([&] { ++gestiti; });
  std::vector<std::pair<char, int>> visti;
  rt.su_scatto = [&](const tk::Timer& t) { visti.push_back({&t == &a ? 'a' : 'o', gestiti}); };
  rt.attendi_fino(80'000);
  EXPECT_EQ(visti,
            (std::vector<std::pair<char, int>>{{'a', 1}, {'o', 1}, {'a', 2}, {'a', 3}, {'o', 3}}));
}

// Events posted to a target, by the time each was delivered.
struct Consegne {
  QObject bersaglio;
  std::vector<int64_t> us;
  Osservatore spia{&bersaglio, [this](QEvent::Type t) {
                     if (t == QEvent::User) us.push_back(tk::Runtime::corrente().adesso_us());
                   }};
  void posta() { QCoreApplication::postEvent(&bersaglio, new QEvent(QEvent::User)); }
};

TEST(WaitForAnInstant, TheStepsInsideOneFrameShareOneRoundOfEventProcessing) {
  tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
  constexpr int64_t F = tk::kFotogrammaUs;
  std::vector<int64_t> giri;
  borlanda::prova::ContaPassi passi;
  passi.a_ogni_passo = [&](int) { giri.push_back(rt.adesso_us()); };
  // The user's input comes through the event queue in the middle of a frame.
  Consegne input;
  int64_t postato = -1;
  rt.utente = [&] {
    if (postato < 0 && rt.adesso_us() >= 37'000) {
      postato = rt.adesso_us();
      input.posta();
    }
    return false;
  };

  // A step every half millisecond for 200 ms: a round when each frame is up.
  for (int64_t k = 0; k < 400; ++k) rt.attendi_fino(k * 500);
  rt.utente = nullptr;
  std::vector<int64_t> attesi;
  for (int64_t t = 0; t < 200'000; t += F) attesi.push_back(t);
  EXPECT_EQ(giri, attesi);
  ASSERT_EQ(input.us.size(), 1u);
  EXPECT_EQ(postato, 37'000);
  EXPECT_EQ(input.us[0], 3 * F) << "answered when the frame is up";

  // An instant already passed, or still inside the frame of the last round,
  // processes nothing of its own and leaves the clock where it is; the first
  // one at the end of the frame does.
  const int64_t ultimo = giri.back();
  const int64_t ora = rt.adesso_us();
  Consegne dopo;
  dopo.posta();
  rt.attendi_fino(50'000);
  EXPECT_EQ(rt.adesso_us(), ora);
  rt.attendi_fino(ultimo + F - 1);
  EXPECT_TRUE(dopo.us.empty());
  rt.attendi_fino(ultimo + F);
  EXPECT_EQ(dopo.us, std::vector<int64_t>{ultimo + F});

  // A timer's tick is an event of its own: what its handler posts is
  // processed at once, wherever the frame stands.
  Consegne da_timer;
  tk::Timer a(25, true);
  a.on_tick([&] { da_timer.posta(); });
  const int64_t inizio = rt.adesso_us();
  for (int64_t k = 1; k < 200; ++k) rt.attendi_fino(inizio + k * 500);
  EXPECT_EQ(da_timer.us, (std::vector<int64_t>{inizio + 25'000, inizio + 50'000, inizio + 75'000}));
}

TEST(WaitForAnInstant, AWindowMovedEveryMillisecondIsPaintedOnceAFrame) {
  tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
  QWidget finestra;
  finestra.resize(400, 100);
  QWidget* carta = new QWidget(&finestra);
  carta->setGeometry(0, 0, 20, 20);
  finestra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&finestra));
  rt.pump();

  struct Pittura {
    int64_t us;
    int x;
  };
  std::vector<Pittura> pitture;
  Osservatore spia(carta, [&](QEvent::Type t) {
    if (t == QEvent::Paint) pitture.push_back({rt.adesso_us(), carta->x()});
  });
  const int64_t inizio = rt.adesso_us();
  constexpr int kPassi = 200;
  for (int k = 0; k < kPassi; ++k) {
    rt.attendi_fino(inizio + k * 1000);
    carta->move(k + 1, 0);
  }
  const size_t durante = pitture.size();
  // Any other way of processing events shows what was held back.
  rt.pump();

  ASSERT_GT(durante, 2u);
  EXPECT_GE(durante, static_cast<size_t>(kPassi * 1000 / tk::kFotogrammaUs - 1));
  for (size_t i = 1; i < durante; ++i) {
    EXPECT_GE(pitture[i].us - pitture[i - 1].us, tk::kFotogrammaUs) << "paint " << i;
    // Each paint shows the latest step: the one of the millisecond before.
    EXPECT_EQ(pitture[i].x, (pitture[i].us - inizio) / 1000) << "paint " << i;
  }
  ASSERT_EQ(pitture.size(), durante + 1);
  EXPECT_EQ(pitture.back().x, kPassi);
}

}  // namespace
