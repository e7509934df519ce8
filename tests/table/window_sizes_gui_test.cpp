// The table at every window size: the controls stay on the grid the drawing
// follows, the user's hand keeps clear of the names, and the clock shows its
// whole text.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "table/match/hand_layout.h"
#include "tests/support/harness.h"
#include "tests/support/line_edit.h"
#include "toolkit/fonts.h"

// Test names and failures show sizes as sizes.
static void PrintTo(const QSize& d, std::ostream* os) { *os << d.width() << "x" << d.height(); }

namespace borlanda {
namespace {

using prova::Tavolo;

// The tests start on the whole screen, which passes the screen check, and then
// resize the window.
const QSize kPiccola(640, 480), kMedia(800, 600), kSchermo(1280, 1024), kGrande(2560, 1440);

void ridimensiona(Tavolo& t, QSize dimensione) {
  t.sonda.form().window()->resize(dimensione);
  QCoreApplication::processEvents();
}

std::string nome_dimensione(QSize d) {
  return std::to_string(d.width()) + "x" + std::to_string(d.height());
}

// ---- Controls and drawing on one grid ---------------------------------------

TEST(WindowSizes, EveryControlKeepsItsGridPlaceThroughResizes) {
  Tavolo t;
  // Menu bar and frame keep their height while the window changes: a tall one
  // shows at once whether the stretch follows the client area.
  t.sonda.form().menuBar()->setFont(QFont("DejaVu Sans", 24));
  t.carica();
  QCoreApplication::processEvents();
  struct Posto {
    double left, top, width, height;
  };
  auto posti = [&] {
    std::vector<Posto> v;
    for (const tk::Control* c : t.sonda.form().controlli())
      v.push_back({c->left(), c->top(), c->width(), c->height()});
    return v;
  };
  const std::vector<Posto> prima = posti();
  for (QSize d : {kMedia, kPiccola, kGrande, QSize(1000, 700), kSchermo}) {
    SCOPED_TRACE(nome_dimensione(d));
    ridimensiona(t, d);
    ASSERT_EQ(t.sonda.form().window()->size(), d);
    const std::vector<Posto> dopo = posti();
    ASSERT_EQ(dopo.size(), prima.size());
    auto uguale = [](double a, double b) {
      return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(a));
    };
    size_t spostati = 0;
    testing::Message primo;
    for (size_t i = 0; i < prima.size(); ++i) {
      const Posto& a = prima[i];
      const Posto& b = dopo[i];
      if (uguale(a.left, b.left) && uguale(a.top, b.top) && uguale(a.width, b.width) &&
          uguale(a.height, b.height))
        continue;
      if (spostati++ == 0)
        primo << "control " << i << " from " << a.left << "," << a.top << " " << a.width << "x"
              << a.height << " to " << b.left << "," << b.top << " " << b.width << "x" << b.height;
    }
    EXPECT_EQ(spostati, 0u) << primo;
  }
}

// A size to lay the hand at, and a second size the window takes while the
// hand is on the table; optionally a tall menu bar.
struct Caso {
  QSize alla_mano, poi;
  bool menu_alto;
};
void PrintTo(const Caso& c, std::ostream* os) {
  PrintTo(c.alla_mano, os);
  *os << " then ";
  PrintTo(c.poi, os);
  if (c.menu_alto) *os << ", tall menu bar";
}

class HandAndNames : public ::testing::TestWithParam<Caso> {
 protected:
  // Pixels of the table surface, the same as those of the widgets above it.
  QRectF in_pixel(const QRectF& griglia) const {
    const tk::Form& f = t.sonda.form();
    return QRectF(griglia.x() * f.pixelPerUnitaX(), griglia.y() * f.pixelPerUnitaY(),
                  griglia.width() * f.pixelPerUnitaX(), griglia.height() * f.pixelPerUnitaY());
  }

  // Where a print stands on the grid, as the window's font measures it.
  static QRectF riquadro(const tk::Form::Stampa& st) {
    const QFontMetricsF& m = tk::metriche_di_stampa(st.punti);
    return QRectF(st.x, st.y, m.horizontalAdvance(QString::fromStdString(st.testo)), m.height());
  }

  // The painted letters of a print: every pixel off the table's green in and
  // around the place of its text.
  QRect inchiostro(const tk::Form::Stampa& st) const {
    const QImage& im = t.sonda.form().superficie();
    const QRect zona = in_pixel(riquadro(st)).toAlignedRect().adjusted(-2, -2, 2, 2) & im.rect();
    QRect r;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
      for (int x = zona.left(); x <= zona.right(); ++x)
        if (im.pixelColor(x, y) != tk::bgr(kVerdeTavolo)) r |= QRect(x, y, 1, 1);
    return r;
  }

  void controlla(const std::string& quando) {
    SCOPED_TRACE(quando);
    const GameState& s = t.s();
    const tk::Form& f = t.sonda.form();
    t.foto("sizes_" + quando);

    // The ten cards of the hand stand on one bottom edge, where the grid puts
    // the bottom of the row. Cards 21, 22 and 30 are one design pixel taller
    // and are shown so; below the design size that is within the pixel.
    const int comune = t.sonda.carta(1).picture()->height();  // the template's height
    const double pixel_design = s.alt_carta * f.pixelPerUnitaY() / comune;
    const double fondo_griglia = (2 * s.centro_y - kMargineManoBasso) * f.pixelPerUnitaY();
    std::vector<int> fondi;
    for (int k = 1; k <= kCarteInMano; ++k) {
      const int c = s.carte_giocatore[1][k];
      ASSERT_TRUE(da_giocare(static_cast<uint8_t>(c))) << "slot " << k;
      const QRect r = t.sonda.carta(c).widget()->geometry();
      const PostoInMano p = posto_in_mano(s, 1, k);
      const QRectF posto = in_pixel(QRectF(p.x, p.y, p.larghezza, p.altezza));
      const double in_piu = (t.sonda.carta(c).picture()->height() - comune) * pixel_design;
      EXPECT_NEAR(r.top(), posto.top(), 1.0) << "card " << c;
      EXPECT_NEAR(r.left(), posto.left(), 1.0) << "card " << c;
      EXPECT_NEAR(r.y() + r.height(), fondo_griglia + in_piu, 1.0) << "card " << c;
      fondi.push_back(r.y() + r.height());
    }
    const auto [basso, alto] = std::minmax_element(fondi.begin(), fondi.end());
    if (pixel_design <= 1) {
      EXPECT_LE(*alto - *basso, 1) << "bottom edges from " << *basso << " to " << *alto;
    }

    // The user's name below the hand shows, and no control stands over it.
    const auto& stampe = f.stampe();
    const auto nome = std::find_if(stampe.rbegin(), stampe.rend(), [&](const auto& st) {
      return st.testo == s.nomi_giocatori[1] && st.y > s.centro_y;
    });
    ASSERT_NE(nome, stampe.rend());
    const QRect lettere = inchiostro(*nome);
    ASSERT_FALSE(lettere.isEmpty()) << "the name is not painted";
    EXPECT_GE(lettere.height(), 4) << "the name is too small to read";
    for (const tk::Control* c : f.controlli()) {
      const QWidget* w = c->widget();
      if (!w || !w->isVisible()) continue;
      EXPECT_FALSE(w->geometry().intersects(lettere))
          << "a control at " << w->geometry().x() << "," << w->geometry().y() << " "
          << w->geometry().width() << "x" << w->geometry().height() << " covers the name at "
          << lettere.x() << "," << lettere.y() << " " << lettere.width() << "x" << lettere.height();
    }
    // Every name, letters of the side names included, clear of every hand.
    for (const tk::Form::Stampa& st : stampe)
      for (uint8_t seat = 1; seat <= 4; ++seat)
        for (int k = 1; k <= kCarteInMano; ++k) {
          const PostoInMano p = posto_in_mano(s, seat, k);
          EXPECT_FALSE(riquadro(st).intersects(QRectF(p.x, p.y, p.larghezza, p.altezza)))
              << "'" << st.testo << "' and slot " << k << " of seat " << int(seat);
        }
  }

  // A deal that gives the user cards 22 and 30, one design pixel taller.
  static prova::Impostazioni con_carte_alte() {
    prova::Impostazioni imp;
    imp.seme = 6;
    return imp;
  }
  Tavolo t{con_carte_alte()};
};

TEST_P(HandAndNames, TheHandSharesOneBottomEdgeAndLeavesTheNamesClear) {
  const Caso caso = GetParam();
  if (caso.menu_alto) t.sonda.form().menuBar()->setFont(QFont("DejaVu Sans", 24));
  t.sonda.imposta_orologio(QLocale(QLocale::English, QLocale::UnitedStates),
                           [] { return QTime(12, 59, 59); });
  t.carica();
  const GameState& s = t.s();
  const std::string nome = nome_dimensione(caso.alla_mano) + (caso.menu_alto ? "_tall_menu" : "");
  auto mano_intera = [&] {
    if (s.mano < 1 || s.giocatore != 1 || s.blocco_mouse != kLibero) return false;
    for (int k = 1; k <= kCarteInMano; ++k)
      if (!da_giocare(s.carte_giocatore[1][k])) return false;
    return true;
  };
  auto laid = [&](QSize d) {
    return [this, d] {
      return t.sonda.form().window()->size() == d &&
             t.sonda.form().pixelPerUnitaX() * 800 == t.sonda.form().table()->width();
    };
  };
  t.esegui_copione(
      {
          {[] { return true; }, [&] { t.sonda.form().window()->resize(caso.alla_mano); }},
          {mano_intera, [&] { controlla(nome); }},
          {[] { return true; }, [&] { t.sonda.form().window()->resize(caso.poi); }},
          {laid(caso.poi), [&] { controlla(nome + "_then_" + nome_dimensione(caso.poi)); }},
      },
      [&] { return t.utente_automatico(); });
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HandAndNames,
    ::testing::Values(Caso{kPiccola, kMedia, false}, Caso{kMedia, kPiccola, false},
                      Caso{kSchermo, kPiccola, false}, Caso{kPiccola, kMedia, true},
                      Caso{kMedia, kSchermo, true}, Caso{kGrande, kSchermo, false}),
    [](const auto& i) {
      return nome_dimensione(i.param.alla_mano) + "_then_" + nome_dimensione(i.param.poi) +
             (i.param.menu_alto ? "_tall_menu" : "");
    });

// ---- The clock -------------------------------------------------------------

// The widest times: two-digit hours, and in a 12-hour locale the wider of the
// two day halves.
struct OraLocale {
  QLocale locale;
  QTime ora;
  std::string atteso;
};
void PrintTo(const OraLocale& o, std::ostream* os) {
  *os << o.locale.name().toStdString() << " " << o.atteso;
}
const QLocale kItalia(QLocale::Italian, QLocale::Italy);
const QLocale kStatiUniti(QLocale::English, QLocale::UnitedStates);

using prova::contenuti;

// The ink of the letters a line edit shows: every pixel inside its contents
// clearly darker than its background.
QRect inchiostro_del_testo(QLineEdit& e) {
  const QImage im = e.grab().toImage();
  const QRect visibile = contenuti(e);
  const int fondo = qGray(e.palette().color(QPalette::Base).rgb());
  QRect lettere;
  for (int y = visibile.top(); y <= visibile.bottom(); ++y)
    for (int x = visibile.left(); x <= visibile.right(); ++x)
      if (qGray(im.pixel(x, y)) < fondo - 0x20) lettere |= QRect(x, y, 1, 1);
  return lettere;
}

// The clock's text fits its box: the line edit's own measure, and its ink
// against the same text in a box with room to spare.
void controlla_orologio(Tavolo& t) {
  auto& e = *qobject_cast<QLineEdit*>(t.sonda.txtOrologio().widget());
  const QString testo = e.text();
  // The line edit lays its text two pixels in from each side of its contents
  // and scrolls a text that does not fit, one pixel wider than it measures.
  const QRect visibile = contenuti(e);
  const QFontMetrics m(e.font());
  EXPECT_LE(m.horizontalAdvance(testo) + 1, visibile.width() - 4)
      << "font " << e.font().pointSizeF();
  EXPECT_LE(m.height(), visibile.height()) << "font " << e.font().pointSizeF();

  const QRect lettere = inchiostro_del_testo(e);
  QLineEdit campione;
  campione.setFont(e.font());
  campione.setPalette(e.palette());
  campione.setText(testo);
  campione.resize(e.width() * 4, e.height() * 4);
  const QRect intere = inchiostro_del_testo(campione);
  ASSERT_FALSE(lettere.isEmpty());
  EXPECT_EQ(lettere.size(), intere.size());
  EXPECT_GT(lettere.left(), visibile.left());
  EXPECT_LT(lettere.right(), visibile.right());
  EXPECT_GT(lettere.top(), visibile.top());
  EXPECT_LT(lettere.bottom(), visibile.bottom());
}

// The clock's timer ticks once a second: a second on the test's clock sees it
// tick.
void lascia_scattare_l_orologio(Tavolo& t) { t.rt.attendi_fino(t.rt.adesso_us() + 1'000'000); }

class Clock : public ::testing::TestWithParam<std::tuple<QSize, OraLocale>> {};

TEST_P(Clock, TheWidestTimeFitsItsBoxWholeAndScalesWithTheWindow) {
  const auto [dimensione, ora] = GetParam();
  Tavolo t;
  t.sonda.imposta_orologio(ora.locale, [ora] { return ora.ora; });
  t.carica();
  ridimensiona(t, dimensione);
  ASSERT_EQ(t.sonda.form().window()->size(), dimensione);
  lascia_scattare_l_orologio(t);
  QCoreApplication::processEvents();
  ASSERT_EQ(t.sonda.txtOrologio().text(), ora.atteso);
  controlla_orologio(t);

  // Like the table text, the size follows the grid's scale; it is only made
  // smaller where the box's border leaves too little room.
  const tk::Form& f = t.sonda.form();
  const double scalato =
      9.6 * std::min(f.pixelPerUnitaX(), f.pixelPerUnitaY()) * tk::kGrigliaPerPixelDesign;
  const double punti = t.sonda.txtOrologio().widget()->font().pointSizeF();
  EXPECT_LE(punti, scalato + 1e-9);
  EXPECT_GE(punti, 0.8 * scalato);
  if (dimensione == kSchermo)
    t.foto("clock_" + ora.locale.name().toStdString() + ora.ora.toString("_HHmm").toStdString());
}

// A window that starts on a large screen keeps the box at its design size
// while the table text is twice as large: the clock's text keeps to the box.
TEST(ClockOnALargeScreen, TheTextKeepsToTheBox) {
  prova::Impostazioni imp;
  imp.finestra = kGrande;
  Tavolo t(imp);
  t.sonda.imposta_orologio(kStatiUniti, [] { return QTime(0, 59, 59); });
  t.carica();
  QCoreApplication::processEvents();
  lascia_scattare_l_orologio(t);
  QCoreApplication::processEvents();
  ASSERT_EQ(t.sonda.txtOrologio().text(), "12:59:59 AM");
  controlla_orologio(t);
}

INSTANTIATE_TEST_SUITE_P(
    SizesAndLocales, Clock,
    ::testing::Combine(::testing::Values(kPiccola, kMedia, kSchermo, kGrande),
                       ::testing::Values(OraLocale{kItalia, QTime(12, 59, 59), "12:59:59"},
                                         OraLocale{kStatiUniti, QTime(12, 59, 59), "12:59:59 PM"},
                                         OraLocale{kStatiUniti, QTime(0, 59, 59), "12:59:59 AM"})),
    [](const auto& i) {
      const OraLocale& o = std::get<1>(i.param);
      return nome_dimensione(std::get<0>(i.param)) + "_" + o.locale.name().toStdString() + "_" +
             o.ora.toString("HHmm").toStdString();
    });

}  // namespace
}  // namespace borlanda
