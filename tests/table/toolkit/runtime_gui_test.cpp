// Waiting for an instant on the virtual clock: time moves to it through the
// timers due on the way, in order; what is pending is processed even when the
// instant has passed; and meanwhile a window is painted at most once a frame.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <QtTest/QTest>
#include <ostream>
#include <vector>

#include "table/toolkit/runtime.h"
#include "table/toolkit/timer.h"
#include "tests/support/event_probes.h"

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

  // An instant already passed still processes what is pending, and leaves
  // the clock where it is.
  QObject bersaglio;
  int consegnati = 0;
  Osservatore spia(&bersaglio, [&](QEvent::Type t) { consegnati += t == QEvent::User; });
  QCoreApplication::postEvent(&bersaglio, new QEvent(QEvent::User));
  rt.attendi_fino(50'000);
  EXPECT_EQ(consegnati, 1);
  EXPECT_EQ(rt.adesso_us(), 110'000);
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
