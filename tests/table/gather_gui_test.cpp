// Gathering a trick: the order of the glides, the winner's card gathered in
// place, the carry towards the winner narrowing to nothing, the parking, the
// wait for the rules panel, each glide paced by the clock and painted on its
// way, one round of event processing a frame, and a click, a menu command or
// Quit answered in the middle of a glide.

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "table/trick_slots.h"
#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

using prova::Tavolo;

constexpr int kPassi = 600;
// Where a gathered card is put away, off the 800 x 600 table.
constexpr double kFuori = 1500;

struct Evento {
  uint8_t carta;
  QEvent::Type tipo;
  int passo;
  double x, y, larghezza;
};

class Gather : public prova::TavoloMisurato {
 protected:
  QPointF posto(uint8_t p) const {
    switch (p) {
      case 1:
        return {400 + 3, 300 + 3};
      case 2:
        return {400 + 3, 300 - h - 3};
      case 3:
        return {400 - w - 3, 300 - h - 3};
      default:
        return {400 - w - 3, 300 + 3};
    }
  }
  // Lays a trick: card of seat p in its slot; the winner and the trick in the
  // order of the trick-winner sort.
  void presa(std::array<uint8_t, 5> per_posto, uint8_t vincitore, std::array<uint8_t, 5> ordinate) {
    s.copia_tavola = per_posto;
    s.carte_in_tavola = ordinate;
    s.giocatore = vincitore;
    s.primo_di_mano = vincitore;
    for (uint8_t p = 1; p <= 4; ++p) {
      tk::Picture& c = t.sonda.prepara(t.sonda.carta(per_posto[p]));
      c.move(posto(p).x(), posto(p).y());
      c.zOrder(1);
    }
  }
  // Records every move, resize and paint of the four pictures with the pass
  // of event processing in which it happened.
  void registra() {
    for (uint8_t p = 1; p <= 4; ++p) {
      const uint8_t c = s.copia_tavola[p];
      osservatori.push_back(std::make_unique<prova::Osservatore>(
          t.sonda.carta(c).widget(), [this, c](QEvent::Type tipo) {
            if (tipo != QEvent::Move && tipo != QEvent::Resize && tipo != QEvent::Paint) return;
            const tk::Picture& f = t.sonda.carta(c);
            eventi.push_back({c, tipo, passi.passi, f.left(), f.top(), f.width()});
          }));
    }
  }
  bool parcheggiato(const Evento& e) const { return e.x == kFuori; }

  prova::ContaPassi passi;
  std::vector<std::unique_ptr<prova::Osservatore>> osservatori;
  std::vector<Evento> eventi;
};

TEST_F(Gather, GlidesInSortedOrderIntoTheWinnersSlotAndCarriesTheWinnersCardAway) {
  struct Caso {
    uint8_t vincitore;
    std::array<uint8_t, 5> per_posto, ordinate;
    QPointF direzione;
  };
  // Denari led; Coppe 3 (13) is the strongest value but of another suit.
  const Caso casi[] = {
      {1, {0, 10, 5, 13, 8}, {0, 13, 10, 8, 5}, {0, 1}},
      {2, {0, 5, 3, 8, 1}, {0, 3, 1, 8, 5}, {1, 0}},
      {3, {0, 8, 5, 1, 13}, {0, 13, 1, 8, 5}, {0, -1}},
      {4, {0, 13, 5, 8, 10}, {0, 13, 10, 8, 5}, {-1, 0}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "winner " << int(c.vincitore));
    osservatori.clear();
    eventi.clear();
    presa(c.per_posto, c.vincitore, c.ordinate);
    const uint8_t W = c.per_posto[c.vincitore];
    const auto immagine = t.sonda.carta(W).picture();
    registra();
    t.sonda.muovo_carte_prese();
    osservatori.clear();

    // The cards move one after the other in the sorted order, the winner's
    // last (it stays put in its own turn); each is parked before the next
    // starts.
    std::vector<uint8_t> ordine;
    for (const Evento& e : eventi)
      if (e.tipo == QEvent::Move && (ordine.empty() || ordine.back() != e.carta))
        ordine.push_back(e.carta);
    std::vector<uint8_t> atteso;
    for (int i = 1; i <= 4; ++i)
      if (c.ordinate[i] != W) atteso.push_back(c.ordinate[i]);
    atteso.push_back(W);
    EXPECT_EQ(ordine, atteso);

    const QPointF G = posto(c.vincitore);
    std::map<uint8_t, Evento> ultimo_prima_del_parcheggio;
    for (const Evento& e : eventi)
      if (e.tipo == QEvent::Move && !parcheggiato(e)) ultimo_prima_del_parcheggio[e.carta] = e;
    for (uint8_t p = 1; p <= 4; ++p) {
      const uint8_t k = c.per_posto[p];
      if (k == W) continue;
      const Evento& e = ultimo_prima_del_parcheggio[k];
      EXPECT_NEAR(e.x, G.x(), 1.0) << "card " << int(k) << " reached the winner's slot";
      EXPECT_NEAR(e.y, G.y(), 1.0) << "card " << int(k);
    }

    // The carry: two card widths from the centre, then a third while it narrows.
    const QPointF P2 = QPointF(400, 300) + 2 * w * c.direzione;
    const QPointF P3 = QPointF(400, 300) + 3 * w * c.direzione;
    bool passato_da_P2 = false;
    for (const Evento& e : eventi)
      if (e.carta == W && std::hypot(e.x - P2.x(), e.y - P2.y()) < 1.0) passato_da_P2 = true;
    EXPECT_TRUE(passato_da_P2);
    const Evento& fine = ultimo_prima_del_parcheggio[W];
    EXPECT_NEAR(fine.x, P3.x(), 1.0);
    EXPECT_NEAR(fine.y, P3.y(), 1.0);

    // The narrowing compounds: pass k (0..599) moves the card k/600 of the way,
    // then leaves w times the product of (600 - j) / 600 for j = 1..k+1.
    int misure = 0;
    const double lunghezza = std::hypot(P3.x() - P2.x(), P3.y() - P2.y());
    for (const Evento& e : eventi) {
      if (e.carta != W || e.tipo != QEvent::Resize || parcheggiato(e) || e.larghezza >= w - 1e-9)
        continue;
      const int k = static_cast<int>(
          std::lround(kPassi * std::hypot(e.x - P2.x(), e.y - P2.y()) / lunghezza));
      // A move that shifts the rounded pixel edges also reports the width of
      // the pass before.
      double prima = w;
      for (int j = 1; j <= k; ++j) prima *= static_cast<double>(kPassi - j) / kPassi;
      const double dopo = prima * (kPassi - k - 1) / kPassi;
      EXPECT_TRUE(std::fabs(e.larghezza - dopo) < 1e-6 * w ||
                  std::fabs(e.larghezza - prima) < 1e-6 * w)
          << "pass " << k << ": width " << e.larghezza << ", expected " << dopo;
      ++misure;
    }
    EXPECT_GT(misure, 10);

    for (uint8_t p = 1; p <= 4; ++p) {
      const tk::Picture& f = t.sonda.carta(c.per_posto[p]);
      EXPECT_DOUBLE_EQ(f.left(), kFuori);
      EXPECT_DOUBLE_EQ(f.top(), kFuori);
      EXPECT_NEAR(f.width(), w, 1e-9);
    }
    // The template lent its slot for the picture itself, not a copy.
    EXPECT_EQ(t.sonda.carta(W).picture(), immagine);
    EXPECT_EQ(t.sonda.carta(0).picture(), immagine);
    EXPECT_FALSE(t.sonda.carta(0).visible());
  }
}

// The trick slides beneath the winner's card: each card reaching the slot is
// covered by it, also when the winner's card lay behind them all before.
TEST_F(Gather, TheOtherCardsGlideBeneathTheWinnersCard) {
  presa({0, 13, 5, 8, 10}, 4, {0, 13, 10, 8, 5});  // seat 4's card went back last
  const uint8_t W = 10;
  const QPointF G = posto(4);
  const tk::Form& f = t.sonda.form();
  const QPoint centro(static_cast<int>(std::lround((G.x() + w / 2) * f.pixelPerUnitaX())),
                      static_cast<int>(std::lround((G.y() + h / 2) * f.pixelPerUnitaY())));
  std::set<uint8_t> arrivate;
  for (uint8_t c : {13, 8, 5}) {
    osservatori.push_back(
        std::make_unique<prova::Osservatore>(t.sonda.carta(c).widget(), [&, c](QEvent::Type tipo) {
          const tk::Picture& p = t.sonda.carta(c);
          if (tipo != QEvent::Move || std::hypot(p.left() - G.x(), p.top() - G.y()) > 1) return;
          arrivate.insert(c);
          EXPECT_EQ(f.table()->childAt(centro), t.sonda.carta(W).widget()) << "card " << int(c);
        }));
  }
  t.sonda.muovo_carte_prese();
  osservatori.clear();
  EXPECT_EQ(arrivate, (std::set<uint8_t>{5, 8, 13}));
}

TEST_F(Gather, EachGlideTakesItsTimeFromTheClockAndIsPaintedOnItsWay) {
  // Seat 4 wins: card 13 glides first, then the winner's own card 10 (which
  // stays put), then 8 and 5; then the carry of card 10 to the left.
  presa({0, 13, 5, 8, 10}, 4, {0, 13, 10, 8, 5});
  const QPointF G = posto(4);
  const QPointF P2(400 - 2 * w, 300), P3(400 - 3 * w, 300);
  struct Scivolata {
    uint8_t carta;
    QPointF da, a;
  };
  const Scivolata scivolate[] = {{13, posto(1), G}, {10, G, G},  {8, posto(3), G},
                                 {5, posto(2), G},  {10, G, P2}, {10, P2, P3}};
  constexpr int kScivolate = 6;
  constexpr int64_t kGlideUs = 250'000;
  constexpr int64_t kPausaUs = 1'525'000;  // one unit at Middle

  struct Passo {
    int64_t istante, ora;
  };
  std::vector<Passo> istanti;
  t.rt.su_istante = [&](int64_t i) { istanti.push_back({i, t.rt.adesso_us()}); };
  struct Visto {
    uint8_t carta;
    QEvent::Type tipo;
    int64_t us;
    double x, y, larghezza;
  };
  std::vector<Visto> visti;
  for (uint8_t c : {13, 5, 8, 10})
    osservatori.push_back(
        std::make_unique<prova::Osservatore>(t.sonda.carta(c).widget(), [&, c](QEvent::Type tipo) {
          if (tipo != QEvent::Move && tipo != QEvent::Resize && tipo != QEvent::Paint) return;
          const tk::Picture& f = t.sonda.carta(c);
          visti.push_back({c, tipo, t.rt.adesso_us(), f.left(), f.top(), f.width()});
        }));
  // A timer running meanwhile ticks on its own deadlines, in order with the
  // passes: at its tick the gliding card stands where the last pass before
  // it put it. Its deadlines fall between the instants of the passes.
  constexpr int kSvegliaMs = 99;
  tk::Timer sveglia(kSvegliaMs, true);
  std::vector<std::pair<int64_t, QPointF>> scatti;
  sveglia.on_tick([&] {
    const tk::Picture& c = t.sonda.carta(13);
    scatti.push_back({t.rt.adesso_us(), QPointF(c.left(), c.top())});
  });

  const int64_t prima = t.rt.adesso_us();
  t.sonda.muovo_carte_prese();
  t.rt.su_istante = nullptr;
  osservatori.clear();

  ASSERT_EQ(istanti.size(), size_t{kScivolate * kPassi});
  int64_t inizio = prima + kPausaUs;
  for (int g = 0; g < kScivolate; ++g) {
    SCOPED_TRACE(testing::Message() << "glide " << g + 1);
    if (g == 4) inizio += kPausaUs;
    const Passo* p = &istanti[g * kPassi];
    // The first pass at the glide's start, pass k at k/600 of 250 ms, the
    // last at 599/600 of it; each runs at its very instant.
    EXPECT_EQ(p[0].istante, inizio);
    for (int k = 0; k < kPassi; ++k) {
      ASSERT_EQ(p[k].istante, inizio + kGlideUs * k / kPassi) << "pass " << k;
      ASSERT_EQ(p[k].ora, p[k].istante) << "pass " << k;
    }
    EXPECT_EQ(p[kPassi - 1].istante - inizio, 249'583);

    // Every move of the card in this glide is the one of the pass whose
    // instant it came at; and the card was painted on its way, once a frame
    // at most.
    const Scivolata& sc = scivolate[g];
    const int64_t fine = p[kPassi - 1].istante;
    int mosse = 0;
    std::set<std::pair<double, double>> dipinti;
    int64_t ultima_pittura = -1;
    // The instants at either end belong to the glide before or after, too.
    for (const Visto& v : visti) {
      if (v.carta != sc.carta || v.us <= inizio || v.us >= fine || v.x == kFuori) continue;
      if (v.tipo == QEvent::Paint) {
        const bool tra = std::hypot(v.x - sc.da.x(), v.y - sc.da.y()) > 1 &&
                         std::hypot(v.x - sc.a.x(), v.y - sc.a.y()) > 1;
        if (tra && v.larghezza * t.sonda.form().pixelPerUnitaX() >= 1) dipinti.insert({v.x, v.y});
        if (ultima_pittura >= 0) {
          EXPECT_GE(v.us - ultima_pittura, tk::kFotogrammaUs) << "two paints in a frame";
        }
        ultima_pittura = v.us;
        continue;
      }
      const auto it = std::find_if(p, p + kPassi, [&](const Passo& q) { return q.ora == v.us; });
      ASSERT_NE(it, p + kPassi) << "a move between passes at " << v.us;
      const double f = static_cast<double>(it - p) / kPassi;
      // The carry targets lie within a few millionths of a card width of these.
      EXPECT_NEAR(v.x, sc.da.x() + (sc.a.x() - sc.da.x()) * f, 1e-3);
      EXPECT_NEAR(v.y, sc.da.y() + (sc.a.y() - sc.da.y()) * f, 1e-3);
      ++mosse;
    }
    if (g == 1) {
      EXPECT_EQ(mosse, 0) << "the winner's card is gathered in place";
    } else if (g == 5) {
      // It narrows below a pixel within a few frames.
      EXPECT_GE(dipinti.size(), 1u);
    } else {
      EXPECT_GT(mosse, 50);
      EXPECT_GE(dipinti.size(), 12u) << "places painted on the way";
    }
    inizio = fine;
  }

  // The timer ticked twice inside the first glide.
  int dentro = 0;
  const int64_t inizio1 = prima + kPausaUs;
  for (const auto& [us, dove] : scatti) {
    EXPECT_EQ((us - prima) % (kSvegliaMs * 1000), 0) << "tick at " << us;
    if (us < inizio1 || us > inizio1 + 249'583) continue;
    ++dentro;
    int k = 0;
    while (k + 1 < kPassi && inizio1 + kGlideUs * (k + 1) / kPassi < us) ++k;
    const double f = static_cast<double>(k) / kPassi;
    EXPECT_NEAR(dove.x(), posto(1).x() + (G.x() - posto(1).x()) * f, 1e-3) << "tick at " << us;
    EXPECT_NEAR(dove.y(), posto(1).y() + (G.y() - posto(1).y()) * f, 1e-3) << "tick at " << us;
  }
  EXPECT_EQ(dentro, 2);
}

TEST_F(Gather, AMenuCommandActsAtOnceInTheMiddleOfAGlide) {
  presa({0, 13, 5, 8, 10}, 4, {0, 13, 10, 8, 5});
  const tk::Picture& prima_carta = t.sonda.carta(13);
  const QPointF da = posto(1), G = posto(4);
  double a_meta = -1;
  t.rt.utente = [&] {
    const double fatto = std::hypot(prima_carta.left() - da.x(), prima_carta.top() - da.y()) /
                         std::hypot(G.x() - da.x(), G.y() - da.y());
    if (a_meta >= 0 || fatto < 0.5) return false;
    EXPECT_TRUE(t.rt.timer_in_corso()) << "a glide paces the program";
    t.sonda.menu_NewGame().scegli();
    EXPECT_TRUE(s.nuova_partita);
    a_meta = fatto;
    return true;
  };
  const int64_t prima = t.rt.adesso_us();
  t.sonda.muovo_carte_prese();
  t.rt.utente = nullptr;
  EXPECT_LT(a_meta, 0.6) << "New Game was chosen with the card half way";
  EXPECT_TRUE(s.nuova_partita);
  EXPECT_EQ(t.rt.adesso_us() - prima, 2 * 1'525'000 + 6 * 249'583) << "the glide went on";
  for (uint8_t c : {13, 5, 8, 10}) EXPECT_DOUBLE_EQ(t.sonda.carta(c).left(), kFuori);
}

// The passes inside one frame share one round of event processing, as they
// share one paint: a glide processes the window's events once a frame.
TEST_F(Gather, ThePassesOfAGlideShareOneRoundOfEventProcessingAFrame) {
  presa({0, 13, 5, 8, 10}, 4, {0, 13, 10, 8, 5});
  std::vector<int64_t> giri, istanti;
  passi.a_ogni_passo = [&](int) {
    if (t.rt.in_ritmo()) giri.push_back(t.rt.adesso_us());
  };
  t.rt.su_istante = [&](int64_t i) { istanti.push_back(i); };
  t.sonda.muovo_carte_prese();
  t.rt.su_istante = nullptr;
  passi.a_ogni_passo = nullptr;

  ASSERT_EQ(istanti.size(), size_t{6 * kPassi});
  for (int g = 0; g < 6; ++g) {
    SCOPED_TRACE(testing::Message() << "glide " << g + 1);
    const int64_t da = istanti[g * kPassi], a = istanti[g * kPassi + kPassi - 1];
    std::vector<int64_t> dentro;
    for (int64_t us : giri)
      if (us > da && us <= a) dentro.push_back(us);
    // 599/600 of 250 ms span fifteen whole frames: a round when each is up,
    // and one more at the tick of the table's clock if it falls there.
    EXPECT_GE(dentro.size(), 15u);
    EXPECT_LE(dentro.size(), 17u);
    int prima_del_fotogramma = 0;
    for (size_t i = 1; i < dentro.size(); ++i) {
      EXPECT_LE(dentro[i] - dentro[i - 1], tk::kFotogrammaUs) << "round " << i;
      if (dentro[i] - dentro[i - 1] < tk::kFotogrammaUs) ++prima_del_fotogramma;
    }
    EXPECT_LE(prima_del_fotogramma, 1) << testing::PrintToString(dentro);
  }
}

// Input that comes through the event queue while a card glides is answered
// when the frame is up, and the glide goes on.
TEST_F(Gather, AClickOrAMenuChoiceInTheMiddleOfAGlideIsAnsweredWithinAFrame) {
  tk::Picture& mano = t.sonda.prepara(t.sonda.carta(21));
  mano.move(100, 450);
  mano.setVisible(true);
  int64_t risposto = -1;
  prova::Osservatore premuta(mano.widget(), [&](QEvent::Type tipo) {
    if (tipo == QEvent::MouseButtonPress) risposto = t.rt.adesso_us();
  });
  struct Caso {
    const char* cosa;
    std::function<void()> posta;
    std::function<bool()> fatto;
  };
  const Caso casi[] = {
      {"a right press on a card of the hand",
       [&] {
         QWidget* w = mano.widget();
         const QPointF dove(w->width() / 2.0, w->height() / 2.0);
         QCoreApplication::postEvent(
             w, new QMouseEvent(QEvent::MouseButtonPress, dove, w->mapToGlobal(dove),
                                Qt::RightButton, Qt::RightButton, Qt::NoModifier));
       },
       [&] { return s.carta_sollevata == 21; }},
      {"New Game from the Game menu",
       [&] {
         QTimer::singleShot(0, t.sonda.form().window(), [&] {
           t.sonda.menu_NewGame().scegli();
           risposto = t.rt.adesso_us();
         });
       },
       [&] { return s.nuova_partita; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    s.carta_sollevata = 0;
    s.nuova_partita = false;
    risposto = -1;
    presa({0, 13, 5, 8, 10}, 4, {0, 13, 10, 8, 5});
    const tk::Picture& prima_carta = t.sonda.carta(13);
    const QPointF da = posto(1), G = posto(4);
    // The input comes just after a round, the worst moment: it waits for
    // the whole frame.
    int64_t postato = -1, ultimo_giro = -1;
    passi.a_ogni_passo = [&](int) { ultimo_giro = t.rt.adesso_us(); };
    t.rt.utente = [&] {
      const double fatto = std::hypot(prima_carta.left() - da.x(), prima_carta.top() - da.y()) /
                           std::hypot(G.x() - da.x(), G.y() - da.y());
      if (postato < 0 && fatto >= 0.5 && ultimo_giro == t.rt.adesso_us()) {
        postato = t.rt.adesso_us();
        c.posta();
      }
      return false;
    };
    const int64_t prima = t.rt.adesso_us();
    t.sonda.muovo_carte_prese();
    t.rt.utente = nullptr;
    passi.a_ogni_passo = nullptr;
    ASSERT_GE(postato, 0);
    EXPECT_TRUE(c.fatto());
    ASSERT_GE(risposto, postato);
    EXPECT_LE(risposto - postato, tk::kFotogrammaUs);
    EXPECT_EQ(t.rt.adesso_us() - prima, 2 * 1'525'000 + 6 * 249'583) << "the glide went on";
    for (uint8_t k : {13, 5, 8, 10}) EXPECT_DOUBLE_EQ(t.sonda.carta(k).left(), kFuori);
  }
}

TEST_F(Gather, AHandlerThatPausesInTheMiddleOfAGlideHoldsItThenTheGlideCatchesUp) {
  presa({0, 13, 5, 8, 10}, 4, {0, 13, 10, 8, 5});
  s.carte_giocatore[1] = {0, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 0};
  const tk::Picture& prima_carta = t.sonda.carta(13);
  const QPointF da = posto(1), G = posto(4);
  int64_t premuta = -1, rilasciata = -1;
  t.rt.utente = [&] {
    const double fatto = std::hypot(prima_carta.left() - da.x(), prima_carta.top() - da.y()) /
                         std::hypot(G.x() - da.x(), G.y() - da.y());
    if (premuta >= 0 || fatto < 0.5) return false;
    // The user lifts a card of his hand and lets it go: the hand is laid
    // again and one unit passes, nested inside the glide.
    premuta = t.rt.adesso_us();
    const QPointF qui(prima_carta.left(), prima_carta.top());
    t.premi(t.sonda.carta(21), Qt::RightButton);
    t.rilascia(t.sonda.carta(21), Qt::RightButton);
    rilasciata = t.rt.adesso_us();
    EXPECT_EQ(QPointF(prima_carta.left(), prima_carta.top()), qui) << "the glide waited";
    return true;
  };
  t.sonda.muovo_carte_prese();
  t.rt.utente = nullptr;
  ASSERT_GE(premuta, 0);
  EXPECT_EQ(rilasciata - premuta, 1'525'000);
  // The passes overdue by then come at once: the first glide ends there, and
  // the rest keep their times.
  EXPECT_EQ(t.rt.adesso_us() - rilasciata, 5 * 249'583 + 1'525'000);
  for (uint8_t c : {13, 5, 8, 10}) EXPECT_DOUBLE_EQ(t.sonda.carta(c).left(), kFuori);
  EXPECT_EQ(s.carta_sollevata, 0);
}

TEST_F(Gather, AnOpenRulesPanelHoldsTheGatheringUntilItIsClosed) {
  presa({0, 5, 3, 8, 1}, 2, {0, 3, 1, 8, 5});
  t.sonda.prepara(t.sonda.Text2()).setVisible(true);
  // Seat 3's card lies in part under the panel at the top left.
  tk::Picture& sotto = t.sonda.prepara(t.sonda.carta(8));
  const QPointF punto(sotto.left() + 1, sotto.top() + 1);
  ASSERT_LT(punto.x(), t.sonda.Text2().left() + t.sonda.Text2().width());
  ASSERT_LT(punto.y(), t.sonda.Text2().top() + t.sonda.Text2().height());
  sotto.zOrder(0);
  int chiamate = 0;
  t.rt.utente = [&] {
    if (t.rt.timer_in_corso()) return false;
    ++chiamate;
    // After the first pause, nothing has moved and the panel is on top.
    for (uint8_t p = 1; p <= 4; ++p)
      EXPECT_NEAR(t.sonda.carta(s.copia_tavola[p]).left(), posto(p).x(), 1e-9);
    const tk::Form& f = t.sonda.form();
    QWidget* visto = f.table()->childAt(static_cast<int>(punto.x() * f.pixelPerUnitaX()),
                                        static_cast<int>(punto.y() * f.pixelPerUnitaY()));
    QWidget* pannello = t.sonda.Text2().widget();
    EXPECT_TRUE(visto == pannello || pannello->isAncestorOf(visto));
    t.sonda.prepara(t.sonda.Text2()).setVisible(false);
    return true;
  };
  const int64_t prima = t.rt.adesso_us();
  t.sonda.muovo_carte_prese();
  t.rt.utente = nullptr;
  EXPECT_EQ(chiamate, 1);
  // Each glide takes 599/600 of 250 ms from its first pass to its last.
  EXPECT_EQ(t.rt.adesso_us() - prima, 2 * 1'525'000 + 6 * 249'583) << "two pauses, six glides";
  for (uint8_t c : {5, 3, 8, 1}) EXPECT_DOUBLE_EQ(t.sonda.carta(c).left(), kFuori);
}

// Quit is chosen through the event queue once the first card is a quarter of
// the way, just after a round of event processing; the program tells at its
// end where that card stood and whether the choice was answered within a
// frame.
void esci_a_meta_presa() {
  Tavolo t;
  t.carica();
  t.misura_tavolo();
  GameState& s = t.s();
  s.copia_tavola = {0, 13, 5, 8, 10};
  s.carte_in_tavola = {0, 13, 10, 8, 5};
  s.giocatore = 4;
  for (uint8_t p = 1; p <= 4; ++p) {
    const QPointF posto = posto_presa(s, p);
    t.sonda.prepara(t.sonda.carta(s.copia_tavola[p])).move(posto.x(), posto.y());
  }
  const tk::Picture& prima = t.sonda.carta(13);
  const double x0 = prima.left(), x1 = posto_presa(s, 4).x();
  int64_t chiesto = -1, ultimo_giro = -1;
  prova::ContaPassi passi;
  passi.a_ogni_passo = [&](int) { ultimo_giro = t.rt.adesso_us(); };
  t.rt.alla_fine([&] {
    const double x = prima.left();
    const bool a_meta = std::min(x0, x1) + 1 < x && x < std::max(x0, x1) - 1;
    const bool presto = t.rt.adesso_us() - chiesto <= tk::kFotogrammaUs;
    std::fprintf(stderr, "quit %s, %s\n", a_meta ? "in the middle of the glide" : "elsewhere",
                 presto ? "within a frame" : "late");
  });
  t.rt.utente = [&] {
    if (chiesto < 0 && std::fabs(prima.left() - x0) > std::fabs(x1 - x0) / 4 &&
        ultimo_giro == t.rt.adesso_us()) {
      chiesto = t.rt.adesso_us();
      QTimer::singleShot(0, t.sonda.form().window(), [&] { t.sonda.menu_quit().scegli(); });
    }
    return false;
  };
  t.sonda.muovo_carte_prese();
  std::abort();
}

TEST(GatherDeathTest, QuitInTheMiddleOfAGlideEndsTheProgramThere) {
  EXPECT_EXIT(esci_a_meta_presa(), ::testing::ExitedWithCode(0),
              "quit in the middle of the glide, within a frame");
}

}  // namespace
}  // namespace borlanda
