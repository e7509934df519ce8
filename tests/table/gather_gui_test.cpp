// Gathering a trick: the order of the glides, the winner's card gathered in
// place, the carry towards the winner narrowing to nothing, the parking, the
// wait for the rules panel, and a paint for every pass that moves a card.

#include <gtest/gtest.h>

#include <QWidget>
#include <cmath>
#include <map>
#include <vector>

#include "table/motion_support.h"

namespace borlanda {
namespace {

using prova::Tavolo;

constexpr int kPassi = 600;

struct Evento {
  uint8_t carta;
  QEvent::Type tipo;
  int passo;
  double x, y, larghezza;
};

class Gather : public ::testing::Test {
 protected:
  void SetUp() override {
    t.carica();
    t.misura_tavolo();
    s.fattore_velocita = 20;
    w = s.larg_carta;
    h = s.alt_carta;
  }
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
      tk::Picture& c = t.g->carta[per_posto[p]];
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
          t.g->carta[c].widget(), [this, c](QEvent::Type tipo) {
            if (tipo != QEvent::Move && tipo != QEvent::Resize && tipo != QEvent::Paint) return;
            const tk::Picture& f = t.g->carta[c];
            eventi.push_back({c, tipo, passi.passi, f.left(), f.top(), f.width()});
          }));
    }
  }
  bool parcheggiato(const Evento& e) const { return e.x == kParcheggioPresa; }

  Tavolo t;
  GameState& s = t.s();
  double w = 0, h = 0;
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
    const auto immagine = t.g->carta[W].picture();
    registra();
    t.g->muovo_carte_prese();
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
      const tk::Picture& f = t.g->carta[c.per_posto[p]];
      EXPECT_DOUBLE_EQ(f.left(), kParcheggioPresa);
      EXPECT_DOUBLE_EQ(f.top(), kParcheggioPresa);
      EXPECT_NEAR(f.width(), w, 1e-9);
    }
    // The template lent its slot for the picture itself, not a copy.
    EXPECT_EQ(t.g->carta[W].picture(), immagine);
    EXPECT_EQ(t.g->carta[0].picture(), immagine);
    EXPECT_FALSE(t.g->carta[0].visible());
  }
}

TEST_F(Gather, EveryPassThatMovesACardReachesTheScreen) {
  presa({0, 5, 3, 8, 1}, 2, {0, 3, 1, 8, 5});
  registra();
  t.g->muovo_carte_prese();
  osservatori.clear();
  // A card moved (or resized) in one pass is painted before it moves again:
  // no pass is skipped on the screen.
  // A pass of event processing sees one place of each card: two places in one
  // pass would mean a move that never reached the screen.
  std::map<uint8_t, const Evento*> mossa_non_dipinta;  // the last unpainted move
  int passi_con_mosse = 0, saltati = 0;
  const double ux = t.g->form.pixelPerUnitaX();
  for (const Evento& e : eventi) {
    if (e.tipo == QEvent::Paint) {
      mossa_non_dipinta.erase(e.carta);
      continue;
    }
    // Off the table, or narrowed below a pixel: nothing to paint.
    if (parcheggiato(e) || e.larghezza * ux < 1) {
      mossa_non_dipinta.erase(e.carta);
      continue;
    }
    auto it = mossa_non_dipinta.find(e.carta);
    if (it != mossa_non_dipinta.end()) {
      const Evento& prima = *it->second;
      const bool stesso_posto = prima.x == e.x && prima.y == e.y;
      if (prima.passo == e.passo && stesso_posto) continue;  // moved, then narrowed
      ++saltati;
    }
    mossa_non_dipinta[e.carta] = &e;
    ++passi_con_mosse;
  }
  EXPECT_GT(passi_con_mosse, 300);
  EXPECT_EQ(saltati, 0) << "of " << passi_con_mosse << " passes that moved a card";
}

TEST_F(Gather, AnOpenRulesPanelHoldsTheGatheringUntilItIsClosed) {
  presa({0, 5, 3, 8, 1}, 2, {0, 3, 1, 8, 5});
  t.g->Text2->setVisible(true);
  // Seat 3's card lies in part under the panel at the top left.
  tk::Picture& sotto = t.g->carta[8];
  const QPointF punto(sotto.left() + 1, sotto.top() + 1);
  ASSERT_LT(punto.x(), t.g->Text2->left() + t.g->Text2->width());
  ASSERT_LT(punto.y(), t.g->Text2->top() + t.g->Text2->height());
  sotto.zOrder(0);
  int chiamate = 0;
  t.rt.utente = [&] {
    if (t.rt.timer_in_corso()) return false;
    ++chiamate;
    // After the first pause, nothing has moved and the panel is on top.
    for (uint8_t p = 1; p <= 4; ++p)
      EXPECT_NEAR(t.g->carta[s.copia_tavola[p]].left(), posto(p).x(), 1e-9);
    const tk::Form& f = t.g->form;
    QWidget* visto = f.table()->childAt(static_cast<int>(punto.x() * f.pixelPerUnitaX()),
                                        static_cast<int>(punto.y() * f.pixelPerUnitaY()));
    QWidget* pannello = t.g->Text2->widget();
    EXPECT_TRUE(visto == pannello || pannello->isAncestorOf(visto));
    t.g->Text2->setVisible(false);
    return true;
  };
  const int64_t prima = t.rt.adesso_ms();
  t.g->muovo_carte_prese();
  t.rt.utente = nullptr;
  EXPECT_EQ(chiamate, 1);
  EXPECT_EQ(t.rt.adesso_ms() - prima, 2 * 1525) << "the two pauses";
  for (uint8_t c : {5, 3, 8, 1}) EXPECT_DOUBLE_EQ(t.g->carta[c].left(), kParcheggioPresa);
}

}  // namespace
}  // namespace borlanda
