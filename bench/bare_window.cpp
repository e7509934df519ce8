// Benchmark, not a test: the yardstick of the start-up benchmark. A bare Qt
// window of the table's size that paints one filled rectangle, started and
// measured as startup_bench measures the game.
//
//   bare_window T0   prints the milliseconds from T0 (nanoseconds of the
//                    realtime clock, taken just before the start) to the end
//                    of the first paint, and the CPU the process has used by
//                    then, and ends.

#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "clocks.h"

namespace {

using borlanda::banco::adesso_ns;
using borlanda::banco::cpu_ms;

class Finestra : public QWidget {
 public:
  explicit Finestra(int64_t t0) : t0_(t0) { setAttribute(Qt::WA_OpaquePaintEvent); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter(this).fillRect(e->rect(), QColor(0, 0x70, 0));
    if (dipinta_) return;
    dipinta_ = true;
    // As in startup_bench: the zero timer runs after the paint and the flush.
    QTimer::singleShot(0, [this] {
      std::printf("first paint after %.1f ms, cpu %.1f ms\n", (adesso_ns() - t0_) / 1e6, cpu_ms());
      std::fflush(stdout);
      std::_Exit(0);
    });
  }

 private:
  int64_t t0_;
  bool dipinta_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bare_window T0_NS\n");
    return 2;
  }
  QApplication app(argc, argv);
  Finestra f(std::strtoll(argv[1], nullptr, 10));
  // Placed as the game places its window.
  f.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  f.showMaximized();
  return app.exec();
}
