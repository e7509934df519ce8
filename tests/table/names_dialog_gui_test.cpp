// The names dialog: drawn on the table, names taken at each keystroke within
// the box's limits, and OK saving, clearing and restarting the dealer draw.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest/QTest>
#include <algorithm>

#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;

QLineEdit* casella(Tavolo& t, int i) {
  return qobject_cast<QLineEdit*>(t.sonda.TxtPlayer(i).widget());
}

void svuota(QLineEdit* e) {
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(e, Qt::Key_Delete);
}

const tk::Form::Stampa* stampa(const tk::Form& f, const std::string& testo) {
  const auto& v = f.stampe();
  const auto it = std::find_if(v.begin(), v.end(), [&](const auto& p) { return p.testo == testo; });
  return it == v.end() ? nullptr : &*it;
}

// The surface colour at a point of the grid, as 0xBBGGRR.
uint32_t colore_a(const tk::Form& f, double x, double y) {
  const QColor c = f.superficie().pixelColor(static_cast<int>(std::lround(x * f.pixelPerUnitaX())),
                                             static_cast<int>(std::lround(y * f.pixelPerUnitaY())));
  return static_cast<uint32_t>(c.blue() << 16 | c.green() << 8 | c.red());
}

const char* const kNomi = " 2 \r\nAnna\r\nBruno\r\nCarla\r\nDario\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";

TEST(NamesDialog, DrawnAtTheTopLeftOfTheTable) {
  Impostazioni imp;
  imp.file_impostazioni = kNomi;
  Tavolo t(imp);
  t.carica();
  Sonda& g = t.sonda;
  g.prepara(g.form()).print("left over", true);
  g.personalize_players().scegli();

  EXPECT_EQ(t.s().fase, "Personalize Players");
  EXPECT_EQ(stampa(g.form(), "left over"), nullptr) << "the table is cleared first";
  const auto* titolo = stampa(g.form(), "  Names of the Players");
  ASSERT_NE(titolo, nullptr);
  EXPECT_EQ(titolo->x, 0);
  EXPECT_EQ(titolo->y, 5);
  EXPECT_EQ(titolo->punti, 8);
  EXPECT_EQ(titolo->colore, 0x000000u);
  EXPECT_EQ(colore_a(g.form(), 150, 3), 0xC0FFFFu) << "pale yellow title bar";
  EXPECT_EQ(colore_a(g.form(), 150, 28), 0xC0FFFFu) << "down to the frame";
  EXPECT_EQ(colore_a(g.form(), 100, 30), 0x00FFFFu) << "the frame's top edge";
  EXPECT_EQ(colore_a(g.form(), 100, 33), kVerdeTavolo);
  EXPECT_EQ(colore_a(g.form(), 158, 100), 0x00FFFFu) << "yellow frame";
  EXPECT_EQ(colore_a(g.form(), 100, 170), 0x00FFFFu);
  EXPECT_EQ(colore_a(g.form(), 150, 100), kVerdeTavolo) << "the frame is not filled";

  const double H = g.TxtPlayer(1).height();
  const char* etichette[] = {"", "Player1 (you)", "Player2", "Player3", "Player4"};
  const char* nomi[] = {"", "Anna", "Bruno", "Carla", "Dario"};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const tk::TextBox& b = g.TxtPlayer(i);
    EXPECT_TRUE(b.visible());
    EXPECT_NEAR(b.left(), 74, 0.01);
    EXPECT_NEAR(b.top(), (i - 1) * H + 32, 0.01);
    EXPECT_NEAR(b.height(), H, 0.01);
    EXPECT_NEAR(b.width(), g.TxtPlayer(1).width(), 0.01);
    EXPECT_EQ(b.text(), nomi[i]);
    const auto* e = stampa(g.form(), etichette[i]);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 5);
    EXPECT_NEAR(e->y, b.top() + 1, 0.01);
    EXPECT_EQ(e->punti, 8);
    EXPECT_EQ(e->colore, kBianco);
  }
  EXPECT_TRUE(g.CMDNames().visible());
  EXPECT_NEAR(g.CMDNames().left(), 74, 0.01);
  EXPECT_NEAR(g.CMDNames().top(), g.TxtPlayer(4).top() + g.TxtPlayer(4).height() + 5, 0.01);
  EXPECT_EQ(g.form().stampe().size(), 5u) << "the names around the table are gone";
}

TEST(NamesDialog, NamesAreTakenAtEachKeystrokeWithinTheBoxLimits) {
  Impostazioni imp;
  imp.file_impostazioni = kNomi;
  Tavolo t(imp);
  t.carica();
  t.sonda.personalize_players().scegli();
  QLineEdit* e = casella(t, 2);

  svuota(e);
  EXPECT_EQ(t.s().nomi_giocatori[2], "");
  QTest::keyClicks(e, "Gi");
  EXPECT_EQ(t.s().nomi_giocatori[2], "Gi") << "stored at each keystroke";
  QTest::keyClicks(e, ",a\"nni 12345");
  EXPECT_EQ(t.s().nomi_giocatori[2], "Gianni ") << "comma and quote refused, 7 characters";

  struct Incolla {
    const char* testo;
    const char* nome;
  };
  const Incolla casi[] = {
      {"Bob", "Bob"}, {"Bo,b", ""},    {"Bo\"b", ""},
      {"Bo\nb", ""},  {"Bo\r\nb", ""}, {"Roberto Rossi", "Roberto"},
      {"Ève", "Ève"},
  };
  for (const Incolla& c : casi) {
    SCOPED_TRACE(c.testo);
    svuota(e);
    QGuiApplication::clipboard()->setText(QString::fromUtf8(c.testo));
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text().toStdString(), c.nome);
    EXPECT_EQ(t.s().nomi_giocatori[2], c.nome);
  }
  // Nothing is saved before OK, and the other names are untouched.
  EXPECT_NE(t.leggi_impostazioni().find("\r\nBruno\r\n"), std::string::npos);
  EXPECT_EQ(t.s().nomi_giocatori[1], "Anna");
}

TEST(NamesDialog, OKSavesClearsAndHidesTheDialog) {
  Impostazioni imp;
  imp.file_impostazioni = kNomi;
  Tavolo t(imp);
  t.carica();
  Sonda& g = t.sonda;
  g.personalize_players().scegli();
  svuota(casella(t, 1));
  QTest::keyClicks(casella(t, 1), "Zoe");
  QTest::mouseClick(g.CMDNames().widget(), Qt::LeftButton);

  EXPECT_TRUE(g.form().stampe().empty());
  EXPECT_EQ(colore_a(g.form(), 150, 3), kVerdeTavolo);
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(g.TxtPlayer(i).visible());
  EXPECT_FALSE(g.CMDNames().visible());
  const std::string inizio = " 2 \r\nZoe\r\nBruno\r\nCarla\r\nDario\r\n";
  EXPECT_EQ(t.leggi_impostazioni().substr(0, inizio.size()), inizio);
}

bool stampato(const tk::Form& f, const std::string& testo) { return stampa(f, testo) != nullptr; }

TEST(NamesDialog, FromOpeningToOKTheDealerDrawStartsAgainWithTheNewNames) {
  Impostazioni imp;
  imp.file_impostazioni = kNomi;
  Tavolo t(imp);
  t.carica();
  Sonda& g = t.sonda;
  GameState& s = t.s();
  auto attende_il_mazzo = [&](int16_t estratte) {
    return s.fase == kFaseScelta && s.carte_estratte == estratte && s.carta_giocata == 0 &&
           !t.rt.timer_in_corso();
  };
  t.esegui_copione({
      {[&] { return attende_il_mazzo(1); },
       [&] {
         EXPECT_TRUE(stampato(g.form(), "Anna"));
         g.personalize_players().scegli();
         EXPECT_FALSE(stampato(g.form(), "Anna")) << "no names around the table meanwhile";
         t.clic(g.dorsov());
         EXPECT_EQ(s.carta_giocata, 0) << "the deck is ignored while the dialog is open";
         svuota(casella(t, 1));
         QTest::keyClicks(casella(t, 1), "Zoe");
         svuota(casella(t, 3));
         QTest::keyClicks(casella(t, 3), "Ugo");
         t.foto("names_dialog");
         QTest::mouseClick(g.CMDNames().widget(), Qt::LeftButton);
         EXPECT_EQ(s.fase, kFaseSceltaRiparte);
         const std::string inizio = " 2 \r\nZoe\r\nBruno\r\nUgo\r\nDario\r\n";
         EXPECT_EQ(t.leggi_impostazioni().substr(0, inizio.size()), inizio);
       }},
      {[&] { return attende_il_mazzo(1); },
       [&] {
         // The draw began again from the top, with the new names on the table.
         EXPECT_EQ(s.giocatore, 2);
         EXPECT_TRUE(g.personalize_players().enabled());
         EXPECT_TRUE(g.dorsov().visible());
         EXPECT_TRUE(stampato(g.form(), "Zoe"));
         EXPECT_TRUE(stampato(g.form(), "Ugo"));
         EXPECT_FALSE(stampato(g.form(), "Anna"));
         EXPECT_FALSE(stampato(g.form(), "  Names of the Players"));
         for (int i = 1; i <= 4; ++i) EXPECT_FALSE(g.TxtPlayer(i).visible());
         EXPECT_FALSE(g.CMDNames().visible());
         t.foto("names_dialog_after_ok");
         t.clic(g.dorsov());
       }},
      {[&] { return attende_il_mazzo(2); },
       [&] {
         EXPECT_EQ(s.valori_estratti[2], ValCarta(static_cast<uint8_t>(s.mazzo[1])));
         EXPECT_FALSE(g.personalize_players().enabled()) << "closed from the first card on";
       }},
  });
}

// What OK leaves in the phase, by where the dialog was opened.
TEST(NamesDialog, OKRestartsADrawAndElsewhereRestoresThePhase) {
  struct Caso {
    const char* nome;
    const char* all_apertura;
    bool riaperto;           // opened a second time before OK
    const char* nel_mentre;  // a phase set while the dialog was open; none when null
    const char* dopo_ok;
  };
  const Caso casi[] = {
      {"draw waiting", kFaseScelta, false, nullptr, kFaseSceltaRiparte},
      {"draw, opened twice", kFaseScelta, true, nullptr, kFaseSceltaRiparte},
      {"repeated hand", "", false, nullptr, ""},
      {"repeated hand, opened twice", "", true, nullptr, ""},
      {"a new draw began meanwhile", "", false, kFaseScelta, kFaseSceltaRiparte},
      {"the draw ended meanwhile", kFaseScelta, false, "", ""},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Tavolo t;
    t.carica();
    t.s().fase = c.all_apertura;
    t.sonda.personalize_players().scegli();
    if (c.riaperto) t.sonda.personalize_players().scegli();
    EXPECT_EQ(t.s().fase, kFaseNomi);
    if (c.nel_mentre) t.s().fase = c.nel_mentre;
    t.sonda.CMDNames().premi();
    EXPECT_EQ(t.s().fase, c.dopo_ok);
  }
}

// The end of a hand: the match loop waits for the Game menu.
bool fine_mano(Tavolo& t) {
  return t.s().carte_giocate == 40 && t.sonda.menu_NewGame().enabled() && !t.rt.timer_in_corso() &&
         !t.s().continua && !t.s().nuova_partita && !t.sonda.menu_replay().checked();
}

// How many backs are dealt to seat p so far: slots still holding the last
// hand's played cards are not.
int dati(const GameState& s, uint8_t p) {
  int n = 0;
  for (int i = 1; i <= kCarteInMano; ++i) n += da_giocare(s.carte_giocatore[p][i]);
  return n;
}

// The dialog through the menu, one name typed when asked, and OK.
void apri_e_conferma(Tavolo& t, int posto = 0, const char* nome = nullptr) {
  Sonda& g = t.sonda;
  g.personalize_players().scegli();
  ASSERT_EQ(t.s().fase, kFaseNomi) << "the menu item is enabled";
  if (nome) {
    svuota(casella(t, posto));
    QTest::keyClicks(casella(t, posto), nome);
  }
  QTest::mouseClick(g.CMDNames().widget(), Qt::LeftButton);
  EXPECT_FALSE(g.CMDNames().visible());
}

// From a repeated hand on, the dialog can be opened while a hand is on the
// table; OK draws again what the dialog cleared, with the new names.
TEST(NamesDialog, OverAHandOKPutsTheTableBackAsItWas) {
  Impostazioni imp;
  imp.file_impostazioni = kNomi;
  Tavolo t(imp);
  t.carica();
  Sonda& g = t.sonda;
  GameState& s = t.s();
  // The table as it stood before the dialog, and the phase.
  QImage prima;
  std::string fase_prima;
  auto fotografa = [&] {
    prima = g.form().superficie().copy();
    fase_prima = s.fase;
  };
  auto uguale = [&](const char* foto) {
    EXPECT_EQ(s.fase, fase_prima);
    EXPECT_TRUE(g.form().superficie() == prima) << foto << ": not the table of before the dialog";
    t.foto(foto);
  };
  auto in_mano = [&] { return !t.sonda.dorsov().visible() && s.carte_giocate < 40; };
  t.esegui_copione(
      {
          {[&] { return fine_mano(t) && s.mano == 1; }, [&] { g.menu_continue().scegli(); }},
          {[&] { return fine_mano(t) && s.mano == 2; },
           [&] {
             EXPECT_FALSE(g.personalize_players().enabled());
             g.menu_replay().scegli();
           }},
          // The repeated hand's deal, one computer player's row half dealt.
          {[&] {
             return g.dorsov().visible() && s.carte_giocate == 40 &&
                    (dati(s, 2) == 5 || dati(s, 3) == 5 || dati(s, 4) == 5);
           },
           [&] {
             fotografa();
             apri_e_conferma(t);
             uguale("names_dialog_ok_repeated_deal");
           }},
          // The user to play; a name changed.
          {[&] {
             return in_mano() && s.carte_giocate >= 9 && s.blocco_mouse == kLibero &&
                    s.carta_giocata == 0;
           },
           [&] {
             const tk::Form::Stampa vecchio = *stampa(g.form(), "Carla");
             fotografa();
             apri_e_conferma(t, 3, "Ugo");
             EXPECT_EQ(stampa(g.form(), "Carla"), nullptr);
             const auto* nuovo = stampa(g.form(), "Ugo");
             ASSERT_NE(nuovo, nullptr);
             EXPECT_EQ(nuovo->x, vecchio.x);
             EXPECT_EQ(nuovo->y, vecchio.y);
             EXPECT_EQ(nuovo->colore, vecchio.colore);
             EXPECT_NE(stampa(g.form(), "Anna"), nullptr);
             t.foto("names_dialog_ok_repeated_hand_renamed");
             // Named back, the table is the very one of before.
             const QImage con_ugo = g.form().superficie().copy();
             apri_e_conferma(t, 3, "Carla");
             EXPECT_FALSE(g.form().superficie() == con_ugo);
             uguale("names_dialog_ok_repeated_hand");
           }},
          // A computer player's pause after the user led: the names still
          // show the user in white.
          {[&] {
             return in_mano() && t.rt.timer_in_corso() && s.primo_di_mano == 1 &&
                    s.giocatore == 3 && s.carte_giocate % 4 == 2;
           },
           [&] {
             fotografa();
             apri_e_conferma(t);
             uguale("names_dialog_ok_computer_pause");
           }},
          // Opened in the last trick and left open while the hand ends: the
          // hand's end clears the table and draws the sheet.
          {[&] { return in_mano() && t.rt.timer_in_corso() && s.carte_giocate >= 37; },
           [&] {
             g.personalize_players().scegli();
             EXPECT_EQ(s.fase, kFaseNomi);
           }},
          // The score sheet of the repeated hand.
          {[&] { return fine_mano(t) && s.mano == 2; },
           [&] {
             ASSERT_TRUE(g.CMDNames().visible());
             fotografa();
             fase_prima = "";  // the phase from before the dialog
             QTest::mouseClick(g.CMDNames().widget(), Qt::LeftButton);
             uguale("names_dialog_ok_hand_ended_meanwhile");
             fotografa();
             apri_e_conferma(t);
             uguale("names_dialog_ok_score_sheet");
             const auto totali = s.totali;
             apri_e_conferma(t, 1, "Zoe");
             EXPECT_NE(stampa(g.form(), "Zoe-Carla"), nullptr);
             EXPECT_EQ(stampa(g.form(), "Anna-Carla"), nullptr);
             EXPECT_EQ(s.totali, totali) << "drawn again, not counted again";
             g.menu_continue().scegli();
           }},
          // The next hand's deal: no names around the table until it is played.
          {[&] {
             return g.dorsov().visible() && s.mano == 3 &&
                    (dati(s, 2) == 5 || dati(s, 3) == 5 || dati(s, 4) == 5);
           },
           [&] {
             EXPECT_TRUE(g.form().stampe().empty());
             fotografa();
             apri_e_conferma(t);
             uguale("names_dialog_ok_next_deal");
           }},
          {[&] { return fine_mano(t) && s.mano == 3; }, [&] {}},
      },
      [&] { return t.utente_automatico(); });
}

// The sheet that ended a match shows the final totals, which the end of the
// match has already set back to 0: drawn again, it still shows them.
TEST(NamesDialog, OverTheSheetThatEndedAMatchOKKeepsItsTotals) {
  Tavolo t;
  t.carica();
  t.misura_tavolo();
  Sonda& g = t.sonda;
  GameState& s = t.s();
  g.Posiziona_Players();
  g.prepara(g.form()).cls();
  s.mano = 4;
  s.totali = {0, 20, 17};
  s.giocatore = 1;  // the last trick's point makes it 21 to 17
  g.risultato();
  ASSERT_EQ(s.totali[1], 0);
  ASSERT_NE(stampa(g.form(), "GAME OVER"), nullptr);
  const QImage prima = g.form().superficie().copy();

  apri_e_conferma(t);

  EXPECT_TRUE(g.form().superficie() == prima);
  EXPECT_NE(stampa(g.form(), "Total   =  21"), nullptr);
  EXPECT_NE(stampa(g.form(), "GAME OVER"), nullptr);
  EXPECT_EQ(s.totali[1], 0);
}

TEST(NamesDialog, OpenedAgainShowsTheNamesAsEditedSoFar) {
  Tavolo t;
  t.carica();
  t.sonda.personalize_players().scegli();
  svuota(casella(t, 4));
  QTest::keyClicks(casella(t, 4), "Ugo");
  t.sonda.personalize_players().scegli();
  EXPECT_EQ(t.sonda.TxtPlayer(4).text(), "Ugo");
  EXPECT_EQ(t.sonda.form().stampe().size(), 5u) << "cleared and drawn once more";
}

}  // namespace
}  // namespace borlanda
