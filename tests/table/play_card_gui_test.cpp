// A played card put on the table: start spots, trick slots, the repaint of a
// computer hand, and when the table waits for the user's signal.

#include <gtest/gtest.h>

#include <optional>

#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

class PlayCard : public prova::TavoloMisurato {
 protected:
  void SetUp() override {
    TavoloMisurato::SetUp();
    s.chiamata_tutti = 1;
    s.numero_presa = 2;
    s.carte_giocate = 6;
    s.blocco_mouse = kBloccato;
    for (uint8_t p = 1; p <= 4; ++p)
      for (int i = 1; i <= kCarteInMano; ++i)
        s.carte_giocatore[p][i] = static_cast<uint8_t>((p - 1) * kCarteInMano + i);
  }
  // Seat p plays card c; the user's card stands in the hand row.
  void gioca(uint8_t p, uint8_t c, uint8_t primo, uint8_t segnale) {
    s.giocatore = p;
    s.primo_di_mano = primo;
    s.carta_giocata = c;
    s.segnale = {};
    s.segnale[p] = segnale;
    for (int i = 1; i <= kCarteInMano; ++i)
      if (s.carte_giocatore[p][i] == c)
        s.carte_giocatore[p][i] = static_cast<uint8_t>(c + kGiocata);
    if (p == 1) {
      t.sonda.prepara(t.sonda.carta(c)).move(100, y_mano());
    } else {
      t.sonda.prepara(t.sonda.carta(c)).move(kParcheggioPresa, kParcheggioPresa);
    }
    s.carte_in_tavola[p] = c;
  }
  double y_mano() const { return 2 * cy - h - 20; }
  QPointF posto(uint8_t p) const {
    switch (p) {
      case 1:
        return {cx + 3, cy + 3};
      case 2:
        return {cx + 3, cy - h - 3};
      case 3:
        return {cx - w - 3, cy - h - 3};
      default:
        return {cx - w - 3, cy + 3};
    }
  }

  const double cx = 400, cy = 300;
};

TEST_F(PlayCard, FromTheStartSpotOfEachSeatIntoItsTrickSlot) {
  struct Caso {
    uint8_t seat, carta;
    QPointF partenza;
  };
  const Caso casi[] = {
      {1, 4, {cx + 2 * w, 2 * cy - h - 20 - h - 3}},
      {2, 14, {cx + 1.8 * w, cy - h / 2}},
      {3, 24, {cx - 3 * w, h + 28}},
      {4, 34, {cx - 2.8 * w, cy - h / 2}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(testing::Message() << "seat " << int(c.seat));
    // A Striscio shows where the card stood before its slot.
    gioca(c.seat, c.carta, c.seat == 1 ? 4 : 1, kStriscio);
    std::optional<QPointF> vista;
    t.rt.utente = [&] {
      if (!vista) vista = QPointF(t.sonda.carta(c.carta).left(), t.sonda.carta(c.carta).top());
      return false;
    };
    const int64_t prima = t.rt.adesso_ms();
    t.sonda.muovo_carta_da_giocare();
    t.rt.utente = nullptr;
    ASSERT_TRUE(vista);
    EXPECT_NEAR(vista->x(), c.partenza.x(), 1e-3);
    EXPECT_NEAR(vista->y(), c.partenza.y(), 1e-3);
    EXPECT_NEAR(t.sonda.carta(c.carta).left(), posto(c.seat).x(), 1e-3);
    EXPECT_NEAR(t.sonda.carta(c.carta).top(), posto(c.seat).y(), 1e-3);
    // The creep and its unit, then half a unit.
    EXPECT_EQ(t.rt.adesso_ms() - prima, 34 * 16 + 1525 + 762);
  }
}

TEST_F(PlayCard, AComputerCardWithoutSignalGoesStraightThroughAndItsHandIsRepainted) {
  // Something else on the top row's place, and a card where the slot is.
  t.sonda.prepara(t.sonda.form()).boxFilled(cx - 2.8 * w, 25, cx + 2.7 * w, h + 26, kBianco);
  t.sonda.prepara(t.sonda.carta(40)).move(posto(3).x() + w / 2, posto(3).y());
  t.sonda.prepara(t.sonda.carta(40)).zOrder(0);
  gioca(3, 25, 2, kNessuno);
  t.sonda.prepara(t.sonda.carta(25)).zOrder(0);
  bool eventi = false;
  t.rt.utente = [&] {
    eventi = true;
    return false;
  };
  const int64_t prima = t.rt.adesso_ms();
  t.sonda.muovo_carta_da_giocare();
  t.rt.utente = nullptr;
  EXPECT_FALSE(eventi);
  EXPECT_EQ(t.rt.adesso_ms(), prima) << "no pause without a signal";
  EXPECT_NEAR(t.sonda.carta(25).left(), posto(3).x(), 1e-3);
  EXPECT_NEAR(t.sonda.carta(25).top(), posto(3).y(), 1e-3);
  // Sent to the back: the other card covers it where they overlap.
  const tk::Form& f = t.sonda.form();
  const QPoint dove(static_cast<int>((posto(3).x() + 0.75 * w) * f.pixelPerUnitaX()),
                    static_cast<int>((posto(3).y() + h / 2) * f.pixelPerUnitaY()));
  EXPECT_EQ(f.table()->childAt(dove), t.sonda.carta(40).widget());
  // Slot 5 of seat 3 is played: the row is painted again, with no gap there.
  EXPECT_NE(prova::colore_a(t, cx - 2.8 * w + 2.25 * w, 25 + h / 2), tk::bgr(kBianco));
  EXPECT_TRUE(prova::verde_tavolo(prova::colore_a(t, cx, h + 25.5)));
}

// A computer seat's card is heard as it reaches the table: the card sound, once.
// The user's card was heard at the click that played it, so it is silent here.
TEST_F(PlayCard, AComputerSeatsCardSoundsTheCardEffectAndTheUsersNone) {
  using Tratto = media::WavePlayer::Tratto;
  const Tratto kCarta{0, 160};
  ASSERT_TRUE(t.sonda.menu_card_rustle()[1].checked());
  const auto& suoni = t.sonda.MMCw().richieste();
  struct Caso {
    uint8_t seat, carta;
  };
  for (const auto [seat, carta] : {Caso{2, 13}, Caso{3, 24}, Caso{4, 35}, Caso{1, 5}}) {
    SCOPED_TRACE(testing::Message() << "seat " << int(seat));
    gioca(seat, carta, 2, kNessuno);
    const size_t prima = suoni.size();
    t.sonda.muovo_carta_da_giocare();
    const std::vector<Tratto> sentiti(suoni.begin() + prima, suoni.end());
    EXPECT_EQ(sentiti, seat == 1 ? std::vector<Tratto>{} : std::vector<Tratto>{kCarta});
  }
}

TEST_F(PlayCard, TheUserIsAskedForASignalOnlyWhenLeadingTricksOneToNine) {
  struct Caso {
    const char* cosa;
    uint8_t presa, primo;
    bool chiesto;
  };
  const Caso casi[] = {
      {"leads trick 1", 1, 1, true},
      {"leads trick 9", 9, 1, true},
      {"leads trick 10", 10, 1, false},
      {"follows", 4, 3, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    s.numero_presa = c.presa;
    s.stato_lista = kListaScelta;
    t.sonda.prepara(t.sonda.List1()).setLeft(2500);
    gioca(1, 7, c.primo, kNessuno);
    bool chiesto = false;
    t.rt.utente = [&] {
      if (s.stato_lista != kListaAttesa) return false;
      chiesto = true;
      EXPECT_DOUBLE_EQ(t.sonda.List1().left(), 2600);
      EXPECT_NEAR(t.sonda.carta(7).top(), y_mano() - h - 3, 1e-3) << "lifted while it waits";
      t.clic(t.sonda.carta(7));
      return true;
    };
    t.sonda.muovo_carta_da_giocare();
    t.rt.utente = nullptr;
    EXPECT_EQ(chiesto, c.chiesto);
    EXPECT_EQ(s.stato_lista, c.chiesto ? kListaNessuno : kListaScelta);
    EXPECT_DOUBLE_EQ(t.sonda.List1().left(), c.chiesto ? 2800 : 2500);
    EXPECT_NEAR(t.sonda.carta(7).left(), posto(1).x(), 1e-3);
    EXPECT_NEAR(t.sonda.carta(7).top(), posto(1).y(), 1e-3);
  }
}

TEST_F(PlayCard, ADeclinedSignalStillPausesHalfAUnit) {
  s.chiamata_tutti = 2;
  gioca(4, 33, 3, kVolo);  // a follower's Volo when not all may declare
  const int64_t prima = t.rt.adesso_ms();
  t.sonda.muovo_carta_da_giocare();
  EXPECT_EQ(t.rt.adesso_ms() - prima, 762);
  EXPECT_NEAR(t.sonda.carta(33).left(), 400 - s.larg_carta - 3, 1e-3);
}

}  // namespace
}  // namespace borlanda
