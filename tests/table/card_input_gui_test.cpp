// The user's mouse on the cards and the signal list: follow suit, the lock,
// the lifted card and the signal handshake, through the real widgets.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QWidget>
#include <vector>

#include "table/trick_slots.h"
#include "tests/table/motion_support.h"

namespace borlanda {
namespace {

using prova::Copione;
using prova::Tavolo;

// The card sound, the first stretch of the effects recording.
const media::WavePlayer::Tratto kTrattoCarta{0, 160};

// Denari 3, 7, 9; Coppe Ace, 5, Knave; Bastoni 2, 6; Spade 4, King.
constexpr std::array<uint8_t, 11> kMano = {0, 3, 7, 9, 11, 15, 18, 22, 26, 34, 40};

class CardInput : public prova::TavoloMisurato {
 protected:
  void SetUp() override {
    TavoloMisurato::SetUp();
    prepara();
  }
  // The hand dealt and laid out, the user free to play.
  void prepara() {
    s.blocco_mouse = kLibero;
    s.carta_giocata = 0;
    s.carta_sollevata = 0;
    s.posto_scelto = 0;
    s.segnale = {};
    s.stato_lista = kListaMaiChiesta;
    for (int i = 1; i <= kCarteInMano; ++i) {
      const uint8_t c = kMano[i];
      s.carte_giocatore[1][i] = c;
      tk::Picture& carta = t.sonda.prepara(t.sonda.carta(c));
      carta.move(x_posto(i), y_mano());
      carta.setTag("jolly");
      carta.zOrder(0);
    }
  }
  double x_posto(int i) const {
    return s.centro_x - 2.8 * s.larg_carta + (i - 1) * s.larg_carta / 2;
  }
  double y_mano() const { return 2 * s.centro_y - s.alt_carta - 20; }
  void gioca_in_mano(int posto) {
    const uint8_t c = s.carte_giocatore[1][posto];
    s.carte_giocatore[1][posto] = static_cast<uint8_t>(c + kGiocata);
    t.sonda.prepara(t.sonda.carta(c)).setTag("");
  }
  // The widget seen at a grid point of the table.
  QWidget* visto_a(double x, double y) {
    const tk::Form& f = t.sonda.form();
    return f.table()->childAt(static_cast<int>(x * f.pixelPerUnitaX()),
                              static_cast<int>(y * f.pixelPerUnitaY()));
  }
};

TEST_F(CardInput, FollowSuitAcceptsOrRefusesWithTheLedSuitsName) {
  struct Caso {
    const char* cosa;
    uint8_t primo, uscita;
    std::vector<int> posti_giocati;
    uint8_t cliccata;
    bool accettata;
    const char* messaggio;
  };
  const Caso casi[] = {
      {"the user leads: any card, whatever the table still holds", 1, 25, {}, 34, true, ""},
      {"holds the led suit, plays another", 2, 12, {}, 7, false, "You have Coppe"},
      {"holds the led suit, plays another (Spade)", 4, 35, {}, 15, false, "You have Spade"},
      {"follows suit", 3, 12, {}, 18, true, ""},
      {"led suit played out: any card", 2, 23, {7, 8}, 3, true, ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    prepara();
    for (int p : c.posti_giocati) gioca_in_mano(p);
    s.primo_di_mano = c.primo;
    s.carte_in_tavola = {};
    s.carte_in_tavola[c.primo] = c.uscita;
    s.posto_scelto = 0;
    const auto mano_prima = s.carte_giocatore[1];
    const size_t messaggi_prima = t.rt.messaggi().size();
    const auto& suoni = t.sonda.MMCw().richieste();
    const size_t suoni_prima = suoni.size();

    t.clic(t.sonda.carta(c.cliccata));

    int posto = 0;
    for (int i = 1; i <= kCarteInMano; ++i)
      if (kMano[i] == c.cliccata) posto = i;
    if (c.accettata) {
      EXPECT_EQ(s.carta_giocata, c.cliccata);
      EXPECT_EQ(s.posto_scelto, posto);
      EXPECT_EQ(s.carte_giocatore[1][posto], c.cliccata + kGiocata);
      EXPECT_EQ(t.sonda.carta(c.cliccata).tag(), "");
      EXPECT_EQ(t.rt.messaggi().size(), messaggi_prima);
      // The card sound, and no other, as the card leaves the hand.
      EXPECT_EQ(std::vector<media::WavePlayer::Tratto>(suoni.begin() + suoni_prima, suoni.end()),
                std::vector<media::WavePlayer::Tratto>{kTrattoCarta});
    } else {
      EXPECT_EQ(suoni.size(), suoni_prima) << "a refusal makes no card sound";
      EXPECT_EQ(s.carta_giocata, 0);
      EXPECT_EQ(s.carte_giocatore[1], mano_prima);
      EXPECT_EQ(t.sonda.carta(c.cliccata).tag(), "jolly");
      ASSERT_EQ(t.rt.messaggi().size(), messaggi_prima + 1);
      EXPECT_EQ(t.rt.messaggi().back(), c.messaggio);
    }
    // The card is moved by the table, not by the click.
    EXPECT_DOUBLE_EQ(t.sonda.carta(c.cliccata).top(), t.sonda.carta(kMano[1]).top());
  }
}

// The refusal is a plain OK box under the program's own title.
TEST_F(CardInput, TheRefusalBoxHasTheProgramsTitleAndOnlyAnOKButton) {
  std::vector<std::string> titoli;
  t.rt.su_messaggio = [&](const std::string& titolo, const std::string&) {
    titoli.push_back(titolo);
    auto* box = prova::messaggio_aperto();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle().toStdString(), titolo);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
  };
  s.primo_di_mano = 2;
  s.carte_in_tavola[2] = 12;  // Coppe led; the user holds Coppe
  t.clic(t.sonda.carta(7));
  EXPECT_EQ(titoli, std::vector<std::string>{"Borlanda"});
  EXPECT_EQ(t.rt.messaggi(), std::vector<std::string>{"You have Coppe"});
}

TEST_F(CardInput, ClicksThatMayNotPlayAreIgnoredSilently) {
  s.primo_di_mano = 1;

  s.blocco_mouse = kBloccato;
  t.clic(t.sonda.carta(11));
  EXPECT_EQ(s.carta_giocata, 0) << "locked";

  s.blocco_mouse = kLibero;
  t.sonda.prepara(t.sonda.carta(25)).move(s.centro_x + 3, s.centro_y + 3);  // a card on the table
  t.clic(t.sonda.carta(25));
  EXPECT_EQ(s.carta_giocata, 0) << "not a card of the hand";

  // Two clicks before the hand loop sees the first: only the first plays.
  t.clic(t.sonda.carta(11));
  t.clic(t.sonda.carta(15));
  EXPECT_EQ(s.carta_giocata, 11);
  EXPECT_EQ(s.carte_giocatore[1][4], 11 + kGiocata);
  EXPECT_EQ(s.carte_giocatore[1][5], 15);
  EXPECT_EQ(t.sonda.carta(15).tag(), "jolly");
  EXPECT_TRUE(t.rt.messaggi().empty());
}

TEST_F(CardInput, AnyPressHidesTheRulesAndAboutPanels) {
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
    t.sonda.prepara(t.sonda.Text2()).setVisible(true);
    t.sonda.prepara(t.sonda.Text4()).setVisible(true);
    s.blocco_mouse = kBloccato;
    t.clic(t.sonda.carta(22), b);
    EXPECT_FALSE(t.sonda.Text2().visible());
    EXPECT_FALSE(t.sonda.Text4().visible());
  }
  s.blocco_mouse = kLibero;
  s.primo_di_mano = 1;
  t.clic(t.sonda.carta(22), Qt::MiddleButton);
  EXPECT_EQ(s.carta_giocata, 0) << "the middle button plays nothing";
}

// A right press lifts a card of the fan to the front; the release lays the
// hand out again with a one-unit pause in which the hand stays locked, then
// gives back the lock as it was.
TEST_F(CardInput, RightPressLiftsAndReleaseRelaysTheHandKeepingTheLock) {
  for (const int16_t blocco : {kLibero, kBloccato}) {
    SCOPED_TRACE(blocco == kLibero ? "the user's turn" : "another seat's turn");
    prepara();
    s.blocco_mouse = blocco;
    s.primo_di_mano = 1;
    const tk::Picture& terza = t.sonda.carta(kMano[3]);
    tk::Picture& quarta = t.sonda.prepara(t.sonda.carta(kMano[4]));
    // The right half of slot 3 lies under slot 4.
    const double x = x_posto(4) + s.larg_carta / 4, y = y_mano() + s.alt_carta / 2;
    ASSERT_EQ(visto_a(x, y), quarta.widget());

    t.premi(terza, Qt::RightButton);
    EXPECT_EQ(s.carta_sollevata, kMano[3]);
    EXPECT_EQ(visto_a(x, y), terza.widget()) << "lifted to the front";
    quarta.move(300, 200);  // out of place, to be laid back

    bool provato = false;
    t.rt.utente = [&] {
      if (provato || !t.rt.timer_in_corso()) return false;
      provato = true;
      EXPECT_EQ(s.blocco_mouse, kBloccato) << "locked while the hand is laid out";
      t.clic(t.sonda.carta(kMano[6]));
      return true;
    };
    const int64_t prima = t.rt.adesso_ms();
    t.rilascia(terza, Qt::RightButton);
    t.rt.utente = nullptr;

    EXPECT_TRUE(provato);
    EXPECT_EQ(t.rt.adesso_ms() - prima, 1525) << "one unit at Middle";
    EXPECT_EQ(s.carta_sollevata, 0);
    EXPECT_EQ(s.blocco_mouse, blocco);
    EXPECT_EQ(s.carta_giocata, 0) << "no card plays during the pause";
    for (int i = 1; i <= kCarteInMano; ++i) EXPECT_EQ(s.carte_giocatore[1][i], kMano[i]);
    EXPECT_NEAR(quarta.left(), x_posto(4), 1e-3);
    EXPECT_NEAR(quarta.top(), y_mano(), 1e-3);
    EXPECT_EQ(visto_a(x, y), quarta.widget()) << "the fan overlaps as before";

    t.clic(t.sonda.carta(kMano[6]));
    EXPECT_EQ(s.carta_giocata, blocco == kLibero ? kMano[6] : 0);
  }
}

// The user has led a trick and the table waits for the signal.
class SignalChoice : public CardInput {
 protected:
  void guida(uint8_t c) {
    s.primo_di_mano = 1;
    s.giocatore = 1;
    s.numero_presa = 1;
    s.carte_giocate = 1;
    s.chiamata_tutti = 1;
    s.segnale = {};
    t.clic(t.sonda.carta(c));
    ASSERT_EQ(s.carta_giocata, c);
    s.blocco_mouse = kBloccato;
    s.carte_in_tavola[1] = c;
  }
  bool in_attesa() const { return s.stato_lista == kListaAttesa && !t.rt.timer_in_corso(); }
  void controlla_nel_posto(uint8_t c) {
    EXPECT_NEAR(t.sonda.carta(c).left(), s.centro_x + 3, 1e-3);
    EXPECT_NEAR(t.sonda.carta(c).top(), s.centro_y + 3, 1e-3);
  }
};

TEST_F(SignalChoice, RightPressOpensTheListBesideTheCardAndAChoiceStoresTheSignal) {
  const uint8_t c = 11;  // Coppe Ace
  guida(c);
  int scatti = 0;
  prova::conta_scatti(t, t.sonda.EOcarta(), scatti);
  const tk::Picture& carta = t.sonda.carta(c);
  int64_t scelta_ms = 0;
  Copione copione{{
      {[&] { return in_attesa(); },
       [&] {
         EXPECT_DOUBLE_EQ(t.sonda.List1().left(), 2600);
         t.premi(carta, Qt::RightButton);  // the press waits for the choice
       }},
      {[&] { return !t.rt.timer_in_corso(); },
       [&] {
         EXPECT_NEAR(t.sonda.List1().left(), carta.left() + s.larg_carta, 1e-3);
         EXPECT_NEAR(t.sonda.List1().top(), carta.top(), 1e-3);
         t.rilascia(carta, Qt::RightButton);  // lays the hand out, pauses
       }},
      {[&] { return !t.rt.timer_in_corso(); },
       [&] {
         EXPECT_EQ(s.stato_lista, kListaAttesa) << "the release does not answer";
         scelta_ms = t.rt.adesso_ms();
         prova::scegli_voce(t, kBusso);
       }},
  }};
  t.rt.utente = std::ref(copione);
  t.sonda.muovo_carta_da_giocare();
  t.rt.utente = nullptr;

  EXPECT_TRUE(copione.finito());
  EXPECT_EQ(s.segnale[1], kBusso);
  EXPECT_EQ(s.stato_lista, kListaScelta);
  EXPECT_DOUBLE_EQ(t.sonda.List1().left(), 2500);
  EXPECT_GT(scatti, 0) << "the Busso was performed";
  EXPECT_GT(t.rt.adesso_ms() - scelta_ms, 1525 + 762);
  controlla_nel_posto(c);

  // Once answered, a right press on the card only brings it to the front and
  // the list changes nothing.
  Copione niente;
  t.rt.utente = std::ref(niente);
  t.premi(carta, Qt::RightButton);
  t.rilascia(carta, Qt::RightButton);
  EXPECT_DOUBLE_EQ(t.sonda.List1().left(), 2500);
  prova::scegli_voce(t, kStriscio);
  EXPECT_EQ(s.segnale[1], kBusso);
  EXPECT_EQ(s.stato_lista, kListaScelta);
}

// The item the user reads is the signal stored: the row is the code.
TEST_F(SignalChoice, TheListNamesTheFourSignalsInTheOrderOfTheirCodes) {
  const auto* lista = qobject_cast<QListWidget*>(t.sonda.List1().widget());
  ASSERT_NE(lista, nullptr);
  std::vector<std::string> voci;
  for (int i = 0; i < lista->count(); ++i) voci.push_back(lista->item(i)->text().toStdString());
  EXPECT_EQ(voci, (std::vector<std::string>{"None", "Volo", "Busso", "Striscio"}));
  EXPECT_EQ(kNessuno, 0);
  EXPECT_EQ(kVolo, 1);
  EXPECT_EQ(kBusso, 2);
  EXPECT_EQ(kStriscio, 3);
}

TEST_F(SignalChoice, ABussoOnAThreeIsStoredButNotShownAndTheHalfPauseFollows) {
  const uint8_t c = 3;  // Denari 3
  guida(c);
  int scatti = 0;
  prova::conta_scatti(t, t.sonda.EOcarta(), scatti);
  int64_t scelta_ms = 0;
  Copione copione{{
      {[&] { return in_attesa(); }, [&] { t.premi(t.sonda.carta(c), Qt::RightButton); }},
      {[&] { return !t.rt.timer_in_corso(); },
       [&] { t.rilascia(t.sonda.carta(c), Qt::RightButton); }},
      {[&] { return !t.rt.timer_in_corso(); },
       [&] {
         scelta_ms = t.rt.adesso_ms();
         prova::scegli_voce(t, kBusso);
       }},
  }};
  t.rt.utente = std::ref(copione);
  t.sonda.muovo_carta_da_giocare();
  EXPECT_TRUE(copione.finito());
  EXPECT_EQ(s.segnale[1], kBusso);
  EXPECT_EQ(scatti, 0);
  EXPECT_EQ(t.rt.adesso_ms() - scelta_ms, 762) << "half a unit at Middle";
  controlla_nel_posto(c);
}

TEST_F(SignalChoice, NoneOrALeftClickOnTheLedCardGiveNoSignalAndNoPause) {
  for (const bool con_lista : {true, false}) {
    SCOPED_TRACE(con_lista ? "None from the list" : "left click on the card");
    prepara();
    const uint8_t c = 26;
    guida(c);
    int64_t risposta_ms = -1;
    Copione copione;
    if (con_lista) {
      copione.passi = {
          {[&] { return in_attesa(); }, [&] { t.premi(t.sonda.carta(c), Qt::RightButton); }},
          {[&] { return !t.rt.timer_in_corso(); },
           [&] { t.rilascia(t.sonda.carta(c), Qt::RightButton); }},
          {[&] { return !t.rt.timer_in_corso(); },
           [&] {
             risposta_ms = t.rt.adesso_ms();
             prova::scegli_voce(t, kNessuno);
           }},
      };
    } else {
      // The menus keep working while the table waits.
      copione.passi = {{[&] { return in_attesa(); },
                        [&] {
                          t.sonda.velocità_gioco()[3].scegli();
                          t.sonda.menu_rules().scegli();
                          EXPECT_EQ(s.fattore_velocita, 30);
                          EXPECT_TRUE(t.sonda.Text2().visible());
                          EXPECT_EQ(s.stato_lista, kListaAttesa);
                        }},
                       {[&] { return in_attesa(); },
                        [&] {
                          risposta_ms = t.rt.adesso_ms();
                          t.clic(t.sonda.carta(c));
                          EXPECT_FALSE(t.sonda.Text2().visible())
                              << "a press on a card closes the rules";
                        }}};
    }
    t.rt.utente = std::ref(copione);
    t.sonda.muovo_carta_da_giocare();
    t.rt.utente = nullptr;

    EXPECT_TRUE(copione.finito());
    EXPECT_EQ(s.segnale[1], kNessuno);
    EXPECT_EQ(s.stato_lista, con_lista ? kListaScelta : kListaNessuno);
    EXPECT_DOUBLE_EQ(t.sonda.List1().left(), con_lista ? 2500 : 2800);
    EXPECT_EQ(t.rt.adesso_ms(), risposta_ms) << "no pause after no signal";
    controlla_nel_posto(c);
  }
}

// The second press of a double click reaches whatever picture lies under the
// pointer by then. It is a press only for the picture that took the first
// press, still where it stood: a card refused while the hand was locked plays
// at the second press, the card just played never answers for the signal.
TEST_F(CardInput, TheSecondPressOfADoubleClickCountsOnlyOnTheCardThatTookTheFirst) {
  const int fresco = 1000;  // a new click, past the double-click interval
  tk::Picture& carta = t.sonda.prepara(t.sonda.carta(kMano[10]));
  const QPoint p = t.punto_di(carta, 0.5, 0.5);
  s.primo_di_mano = 1;

  s.blocco_mouse = kBloccato;
  t.premi_in(p, fresco);
  t.rilascia_in(p, 30);
  EXPECT_EQ(s.carta_giocata, 0);
  s.blocco_mouse = kLibero;  // the turn begins
  t.premi_in(p, 150);
  t.rilascia_in(p, 30);
  EXPECT_EQ(s.carta_giocata, kMano[10]) << "played by the second press";

  // Played at once by a fresh click; the card then moves, still under the
  // pointer, and the table asks for the signal.
  prepara();
  t.premi_in(p, fresco);
  t.rilascia_in(p, 30);
  ASSERT_EQ(s.carta_giocata, kMano[10]);
  carta.move(carta.left() + 10, carta.top() - 10);
  ASSERT_EQ(t.sonda.form().window()->childAt(p), carta.widget());
  s.stato_lista = kListaAttesa;
  t.premi_in(p, 120);
  t.rilascia_in(p, 30);
  EXPECT_EQ(s.stato_lista, kListaAttesa) << "the second press is no answer";
  t.premi_in(p, fresco);
  t.rilascia_in(p, 30);
  EXPECT_EQ(s.stato_lista, kListaNessuno) << "a click of its own is";
}

// A lead played in the match with the mouse as the window system delivers it:
// whatever the gesture, the table waits for the signal until the user answers.
enum class Gesto {
  Tenuto,            // the press held 150 ms
  Doppio,            // a double click on the card
  DoppioVersoLAlto,  // a double click whose second press drifts up
  PremutoInRaccolta  // a click on the card while the last trick is gathered
};

struct Guida {
  Gesto gesto;
  // A small window: the lifted card stands a few pixels above the hand.
  QSize finestra{840, 640};
  // The window is started on the whole screen, which passes the screen check,
  // and then resized to `finestra`, as a player shrinks it.
  bool ridotta = false;
  // How far up the second press of the double click drifts, in pixels.
  int deriva = 0;
};

// The user's turn to lead a trick after the first one, with a choice of signal.
bool guida_ora(Tavolo& t) {
  const GameState& s = t.s();
  return s.blocco_mouse == kLibero && s.carta_giocata == 0 && s.giocatore == 1 &&
         s.primo_di_mano == 1 && s.numero_presa >= 2 && s.numero_presa <= 9 &&
         !t.rt.timer_in_corso();
}

// The user has won the trick being gathered and will lead the next one.
bool in_raccolta_per_l_utente(Tavolo& t) {
  const GameState& s = t.s();
  return s.carte_giocate > 0 && s.carte_giocate % 4 == 0 && s.carte_giocate <= 32 &&
         s.numero_presa == s.carte_giocate / 4 + 1 && s.giocatore == 1 && t.rt.timer_in_corso() &&
         t.sonda.carta(s.copia_tavola[1]).left() < kParcheggioPresa;
}

// The card of the hand that stands furthest right: the whole of it shows.
uint8_t ultima_della_mano(const GameState& s) {
  uint8_t c = 0;
  for (int i = 1; i <= kCarteInMano; ++i)
    if (da_giocare(s.carte_giocatore[1][i])) c = s.carte_giocatore[1][i];
  return c;
}

// `sulla_alzata`, when given, tells whether the drifting second press landed on
// the lifted card.
void guida_con(const Guida& guida, bool* sulla_alzata = nullptr) {
  const Gesto gesto = guida.gesto;
  prova::Impostazioni imp;
  if (!guida.ridotta) imp.finestra = guida.finestra;
  Tavolo t(imp);
  t.carica();
  Sonda& g = t.sonda;
  if (guida.ridotta) {
    g.form().window()->resize(guida.finestra);
    QCoreApplication::processEvents();
  }
  GameState& s = t.s();
  uint8_t c = 0;
  QPoint p;
  const int fresco = 1000;
  auto sotto = [&](QPoint q) { return g.form().window()->childAt(q); };

  std::vector<Tavolo::Passo> passi;
  if (gesto == Gesto::PremutoInRaccolta) {
    passi.push_back({[&] { return in_raccolta_per_l_utente(t); },
                     [&] {
                       c = ultima_della_mano(s);
                       p = t.punto_di(g.carta(c));
                       t.premi_in(p, fresco);
                       t.rilascia_in(p, 30);
                       EXPECT_EQ(g.carta(c).tag(), "jolly") << "refused while gathering";
                     }});
  }
  passi.push_back({[&] { return guida_ora(t); },
                   [&] {
                     c = ultima_della_mano(s);
                     // For the drift, the card's top edge: the lifted card
                     // will stand just above it.
                     p = gesto == Gesto::DoppioVersoLAlto ? t.punto_di(g.carta(c), 0.9, 0)
                                                          : t.punto_di(g.carta(c));
                     t.premi_in(p, fresco);
                     if (gesto != Gesto::Tenuto) t.rilascia_in(p, 30);
                     EXPECT_EQ(s.carta_giocata, c) << "the lead is played";
                   }});
  passi.push_back({[&] { return s.stato_lista == kListaAttesa; },
                   [&] {
                     const QPoint alzata = t.punto_di(g.carta(c));
                     switch (gesto) {
                       case Gesto::Tenuto:
                         t.rilascia_in(p, 150);
                         break;
                       case Gesto::Doppio:
                         ASSERT_NE(sotto(p), g.carta(c).widget());
                         t.premi_in(p, 120);
                         t.rilascia_in(p, 30);
                         break;
                       case Gesto::DoppioVersoLAlto: {
                         const QPoint q = p - QPoint(0, guida.deriva);
                         if (sulla_alzata) *sulla_alzata = sotto(q) == g.carta(c).widget();
                         t.premi_in(q, 120);
                         t.rilascia_in(q, 30);
                         break;
                       }
                       case Gesto::PremutoInRaccolta:
                         break;
                     }
                     EXPECT_EQ(s.stato_lista, kListaAttesa) << "still waiting for the signal";
                     EXPECT_NEAR(g.carta(c).left(), s.centro_x + 2 * s.larg_carta, 1e-3)
                         << "still lifted";

                     // The deliberate answer: a click on the lifted card.
                     t.premi_in(alzata, fresco);
                     t.rilascia_in(alzata, 30);
                   }});
  // The pause after the user's card: the card lies in its trick slot.
  passi.push_back({[&] { return s.stato_lista != kListaAttesa && t.rt.timer_in_corso(); },
                   [&] {
                     EXPECT_EQ(s.stato_lista, kListaNessuno);
                     EXPECT_EQ(s.segnale[1], kNessuno);
                     const QPointF posto = posto_presa(s, 1);
                     EXPECT_NEAR(g.carta(c).left(), posto.x(), 1e-3);
                     EXPECT_NEAR(g.carta(c).top(), posto.y(), 1e-3);
                   }});
  t.esegui_copione(std::move(passi), [&] { return t.utente_automatico(); });
}

TEST(LeadSignalWait, APressHeldBeforeItsRelease) { guida_con({Gesto::Tenuto}); }
TEST(LeadSignalWait, ADoubleClick) { guida_con({Gesto::Doppio}); }
TEST(LeadSignalWait, AClickWhileTheLastTrickIsGathered) { guida_con({Gesto::PremutoInRaccolta}); }

// The second press drifts up from the top edge of the card just played, onto
// the card lifted above it once the drift crosses the gap between them; within
// Qt's double-click distance it comes as a double click, beyond it as a plain
// press.
TEST(LeadSignalWait, ADoubleClickDriftingUpAtEveryWindowSize) {
  // 800 x 600 is below what the screen check lets a window start at: the
  // player shrinks the window to it.
  const QSize finestre[] = {{800, 600}, {1024, 768}, {1280, 1024}};
  for (const QSize finestra : finestre) {
    bool raggiunta = false;
    for (const int deriva : {3, 5, 8}) {
      SCOPED_TRACE(testing::Message()
                   << finestra.width() << " x " << finestra.height() << ", " << deriva << " px");
      bool sulla_alzata = false;
      guida_con({Gesto::DoppioVersoLAlto, finestra, true, deriva}, &sulla_alzata);
      raggiunta = raggiunta || sulla_alzata;
    }
    EXPECT_TRUE(raggiunta) << "no drift reached the lifted card at " << finestra.width();
  }
}

}  // namespace
}  // namespace borlanda
