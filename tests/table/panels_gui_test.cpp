// The rules and about panels, the help message and the clock.

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTextEdit>
#include <QtTest/QTest>

#include "table/clock_format.h"
#include "table/trick_slots.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Tavolo;

// Checks the rules panel (Text2), the about panel (Text4), the help message box and the clock on a
// loaded table. Which panel is in front is found by hit-testing the table widget at the about
// panel's centre and climbing to the first panel met, so the answer is only meaningful where the
// two panels overlap. Named events are turned into menu choices or mouse clicks on a panel's
// viewport or on a bare spot of the table. Each test builds a Tavolo and calls carica before it
// touches the Sonda.
enum Sopra { kNessuno, kRegole, kInfo };

// Which panel shows where both lie.
Sopra sopra(const Sonda& g) {
  // childAt returns the deepest child, so the loop climbs parents until it meets one of the panels
  // or the table itself; a hidden panel is never hit, so with both hidden the result is kNessuno.
  QWidget* tavolo = g.form().table();
  const QPoint p = g.Text4().widget()->geometry().center();
  for (QWidget* w = tavolo->childAt(p); w && w != tavolo; w = w->parentWidget()) {
    if (w == g.Text2().widget()) return kRegole;
    if (w == g.Text4().widget()) return kInfo;
  }
  return kNessuno;
}

// Clicks go to the QTextEdit's viewport, since that child widget, not the edit itself, is the one
// that receives mouse events.
QWidget* area(const tk::TextBox& b) { return qobject_cast<QTextEdit*>(b.widget())->viewport(); }

// A point of the bare table, in the table widget's pixels.
QPoint tavolo_nudo(const Sonda& g) {
  // The spot at 700, 560 in form units is turned into pixels; the expectation guarantees no widget
  // covers it, so a press there reaches the table itself.
  const QPoint p(static_cast<int>(700 * g.form().pixelPerUnitaX()),
                 static_cast<int>(560 * g.form().pixelPerUnitaY()));
  EXPECT_EQ(g.form().table()->childAt(p), nullptr);
  return p;
}

void esegui(const Sonda& g, const std::string& evento) {
  // The bare spot is computed before the event runs; an event string matching none of the names
  // below does nothing.
  const QPoint nudo = tavolo_nudo(g);
  if (evento == "Game rules") g.menu_rules().scegli();
  if (evento == "Info") g.menu_about().scegli();
  if (evento == "Help") g.Help().scegli();
  if (evento == "click on the rules panel")
    QTest::mouseClick(area(g.Text2()), Qt::LeftButton, {}, QPoint(5, 5));
  if (evento == "click on the about panel")
    QTest::mouseClick(area(g.Text4()), Qt::LeftButton, {}, QPoint(5, 5));
  if (evento == "left press on the table")
    QTest::mousePress(g.form().table(), Qt::LeftButton, {}, nudo);
  if (evento == "right press on the table")
    QTest::mousePress(g.form().table(), Qt::RightButton, {}, nudo);
  if (evento == "middle press on the table")
    QTest::mousePress(g.form().table(), Qt::MiddleButton, {}, nudo);
}

// One Tavolo serves every case in order, so stacking carries over from case to case; only the
// visibility and the front panel named in the row are set anew.
TEST(Panels, StateTable) {
  struct Caso {
    const char* evento;
    bool regole, info;  // shown before
    Sopra sopra_prima;
    bool regole_dopo, info_dopo;
    Sopra sopra_dopo;
  };
  // Reading a row: "Game rules" with only the about panel shown ends with both shown and the rules
  // in front; with both shown and about in front, the rules hide and about stays. Help never
  // changes the panels.
  const Caso casi[] = {
      {"Game rules", false, false, kNessuno, true, false, kRegole},
      {"Game rules", true, false, kRegole, false, false, kNessuno},
      {"Game rules", false, true, kInfo, true, true, kRegole},
      {"Game rules", true, true, kInfo, false, true, kInfo},
      {"Info", false, false, kNessuno, false, true, kInfo},
      {"Info", true, false, kRegole, false, true, kInfo},
      {"Info", true, true, kRegole, false, false, kNessuno},
      {"Info", false, true, kInfo, false, false, kNessuno},
      {"click on the rules panel", true, true, kInfo, false, true, kInfo},
      {"click on the about panel", true, true, kInfo, true, false, kRegole},
      {"left press on the table", true, true, kRegole, false, false, kNessuno},
      {"right press on the table", true, true, kInfo, false, false, kNessuno},
      {"middle press on the table", true, false, kRegole, false, false, kNessuno},
      {"Help", true, true, kInfo, true, true, kInfo},
      {"Help", true, true, kRegole, true, true, kRegole},
      {"Help", false, false, kNessuno, false, false, kNessuno},
  };
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  for (const Caso& c : casi) {
    SCOPED_TRACE(std::string(c.evento) + " from rules " + (c.regole ? "shown" : "hidden") +
                 ", about " + (c.info ? "shown" : "hidden"));
    g.prepara(g.Text2()).setVisible(c.regole);
    g.prepara(g.Text4()).setVisible(c.info);
    // zOrder(0) raises a panel; with kNessuno the stacking left by the previous case stays, and
    // the assertion below stops the test if the setup does not give the expected front panel.
    if (c.sopra_prima == kRegole) g.prepara(g.Text2()).zOrder(0);
    if (c.sopra_prima == kInfo) g.prepara(g.Text4()).zOrder(0);
    ASSERT_EQ(sopra(g), c.sopra_prima);

    esegui(g, c.evento);
    EXPECT_EQ(g.Text2().visible(), c.regole_dopo);
    EXPECT_EQ(g.Text4().visible(), c.info_dopo);
    EXPECT_EQ(sopra(g), c.sopra_dopo);
  }
}

TEST(Panels, GameRulesBringsTheRulesToTheFrontAlsoWhenHidingThem) {
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  g.prepara(g.Text2()).setVisible(true);
  g.prepara(g.Text4()).setVisible(true);
  // With the about panel raised over the rules, hiding the rules through the menu must still raise
  // them: re-showing them without any zOrder call puts them in front.
  g.prepara(g.Text4()).zOrder(0);
  g.menu_rules().scegli();
  ASSERT_FALSE(g.Text2().visible());
  g.prepara(g.Text2()).setVisible(true);
  EXPECT_EQ(sopra(g), kRegole);
}

TEST(Panels, InfoShowsTheAboutPanelOverACard) {
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  // Card 7 is moved 5 units inside the about panel's corner and raised, so the panel must come in
  // front of it when Info is chosen.
  tk::Picture& c = g.prepara(g.carta(7));
  c.move(g.Text4().left() + 5, g.Text4().top() + 5);
  c.zOrder(0);
  g.menu_about().scegli();
  // A point 3 pixels inside the card's corner lies under both widgets; climbing to the table's
  // direct child tells which one is on top.
  const QPoint p = c.widget()->geometry().topLeft() + QPoint(3, 3);
  QWidget* w = g.form().table()->childAt(p);
  while (w && w->parentWidget() != g.form().table()) w = w->parentWidget();
  EXPECT_EQ(w, g.Text4().widget());
}

// In the running game, at the dealer draw: each panel shows whole inside the
// table, in front of everything at its middle, with its own text.
TEST(Panels, PanelsOnScreen) {
  Tavolo t;
  t.carica();
  // Play runs until the dealer-draw phase with no pause in progress, so the panels are checked on
  // a table that is standing still.
  t.gioca_finche([&] { return t.s().fase == kFaseScelta && !t.rt.timer_in_corso(); });
  Sonda& g = t.sonda;
  auto in_vista = [&](const tk::TextBox& b, const std::string& testo) {
    QWidget* w = b.widget();
    EXPECT_TRUE(w->isVisible());
    // The whole panel rectangle must lie inside the table widget, not only its centre.
    EXPECT_TRUE(g.form().table()->rect().contains(w->geometry()));
    QWidget* davanti = g.form().table()->childAt(w->geometry().center());
    while (davanti && davanti->parentWidget() != g.form().table())
      davanti = davanti->parentWidget();
    EXPECT_EQ(davanti, w);
    EXPECT_EQ(b.text(), testo);
    EXPECT_FALSE(testo.empty());
  };
  g.menu_about().scegli();
  in_vista(g.Text4(), testo_informazioni());
  EXPECT_FALSE(g.Text2().visible());
  t.foto("panel_about");
  g.menu_rules().scegli();
  in_vista(g.Text2(), testo_regole());
  EXPECT_TRUE(g.Text4().visible());
  EXPECT_EQ(sopra(g), kRegole) << "the rules over the about panel";
  t.foto("panel_rules_over_about");
}

// Lines end in \r; each \r\n\n ends a paragraph and shows as one empty line, because \r\n counts
// as a single break.
const char* const kAiuto =
    "        POINT-DECLARATIONS\r"
    "'Buongioco of.., means a Player declares he has \r"
    "3 aces or 3 two or 3 three (in the brackets the lacking suit): - 3 points\r\n\n"
    "'4 assi' means a Player declares he has four aces.    - 4 points\r"
    "'4 two' means a Player declares he has four two.    - 4 points\r"
    "'4 three' means a Player declares he has four three.   - 4 points\r\n\n"
    "'Napoletana. A Player declares he has ace, two and three \r"
    "of the same suit: - 3 points\r\n\n"
    "        PLAY-DECLARATIONS\r"
    "LISCIO (to fling a card)\r"
    "The Player tells the Partner he has no more same suit cards\r"
    "BUSSO (to knock)\r"
    "The Player asks the partner for highest value of same suit\r"
    "card and then return playing, if he can do, with same suit one\r"
    "STRISCIO (to drag)\r"
    "The Player tells Partner he has at least another same suit \r"
    "card beyond that just played.";

TEST(Help, TheTextByteForByte) {
  EXPECT_EQ(testo_aiuto(), kAiuto);
  EXPECT_EQ(testo_aiuto().size(), 795u);
}

TEST(Help, AModalBoxWithItsTitleAndThreeEmptyLines) {
  Tavolo t;
  t.carica();
  std::string titolo;
  QStringList mostrate;
  // The callback runs while the box is still open, so its icon, its single button and a screenshot
  // can be taken from the live QMessageBox.
  t.rt.su_messaggio = [&](const std::string& ti, const std::string&) {
    titolo = ti;
    if (auto* box = prova::messaggio_aperto()) {
      mostrate = box->text().split(u'\n');
      EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
      EXPECT_EQ(box->buttons().size(), 1);
      box->grab().save(QString::fromStdString((prova::cartella_foto() / "help.png").string()));
    }
  };
  t.sonda.Help().scegli();
  EXPECT_EQ(titolo, "HELP BORLANDA");
  ASSERT_EQ(t.rt.messaggi().size(), 1u);
  EXPECT_EQ(t.rt.messaggi()[0], kAiuto);
  ASSERT_EQ(mostrate.size(), 20);
  for (int i = 0; i < mostrate.size(); ++i)
    EXPECT_EQ(mostrate[i].isEmpty(), i == 3 || i == 7 || i == 10) << "line " << i + 1;
  EXPECT_EQ(mostrate[2].toStdString(),
            "3 aces or 3 two or 3 three (in the brackets the lacking suit): - 3 points");
  EXPECT_EQ(mostrate[9].toStdString(), "of the same suit: - 3 points");
}

TEST(Clock, ShowsTheTimeEverySecond) {
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  EXPECT_TRUE(g.Timer3().enabled());
  EXPECT_EQ(g.Timer3().interval(), 1000);
  g.prepara(g.txtOrologio()).setText("");
  // The timer fires every 1000 ms, so 762 ms cannot yet show a time, while the next 762 ms carry
  // the total past the first tick.
  g.ritardo(0.5);  // 762 ms at Middle
  EXPECT_EQ(g.txtOrologio().text(), "") << "nothing before the first second";
  g.ritardo(0.5);
  const QLocale sistema = QLocale::system();
  const QTime letta =
      sistema.toTime(QString::fromStdString(g.txtOrologio().text()), formato_orologio(sistema));
  ASSERT_TRUE(letta.isValid()) << g.txtOrologio().text();
  // The shown time is parsed back with the same locale format; two seconds of slack cover the tick
  // delay and the time spent in the test.
  EXPECT_LE(std::abs(letta.secsTo(QTime::currentTime())), 2);
  g.prepara(g.txtOrologio()).setText("");
  // At Middle 0.7 lasts about 1067 ms, longer than one timer interval, so at least one more tick
  // must write the clock.
  g.ritardo(0.7);
  EXPECT_NE(g.txtOrologio().text(), "") << "and again a second later";
}

TEST(Clock, LongTimeFormatWithoutTheTimeZone) {
  EXPECT_EQ(formato_orologio(QLocale::c()), "HH:mm:ss");
  const QTime ora(21, 5, 9);
  for (const QLocale& l :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString f = formato_orologio(l);
    SCOPED_TRACE(l.name().toStdString() + " [" + l.timeFormat(QLocale::LongFormat).toStdString() +
                 "] -> [" + f.toStdString() + "]");
    QString fuori;  // the pattern outside quoted literals
    bool citato = false;
    // Each apostrophe toggles quoting, so letters inside quoted literals such as words or
    // separators are not taken as hour, minute, second or zone fields.
    for (QChar c : f) {
      if (c == u'\'')
        citato = !citato;
      else if (!citato)
        fuori += c;
    }
    EXPECT_FALSE(fuori.contains(u't')) << "no time zone";
    EXPECT_TRUE(fuori.contains(u'h') || fuori.contains(u'H'));
    EXPECT_TRUE(fuori.contains(u'm'));
    EXPECT_TRUE(fuori.contains(u's'));
    // Stripping the zone must not leave a space, a comma or a parenthesis dangling at either end
    // of the format.
    EXPECT_FALSE(f.front().isSpace() || f.back().isSpace() || f.back() == u',' ||
                 f.back() == u'(' || f.front() == u')');
    // What the clock shows is the long time as the locale writes it, less the zone.
    const QString orologio = QString::fromStdString(testo_orologio(ora, l));
    EXPECT_TRUE(l.toString(ora, QLocale::LongFormat).contains(orologio)) << orologio.toStdString();
  }
}

TEST(RulesPanel, AGatheredTrickWaitsWhileThePanelIsShown) {
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  GameState& s = t.s();
  // The second trick is being gathered once all four cards of it lie on the table.
  auto nella_raccolta = [&] { return s.carte_giocate == 4 && s.numero_presa == 2; };
  auto carte_al_posto = [&] {
    for (int p = 1; p <= 4; ++p) {
      const QPointF posto = posto_presa(s, static_cast<uint8_t>(p));
      const tk::Picture& c = g.carta(s.copia_tavola[p]);
      EXPECT_NEAR(c.left(), posto.x(), 1e-6) << "seat " << p;
      EXPECT_NEAR(c.top(), posto.y(), 1e-6) << "seat " << p;
    }
  };
  int64_t aperto_a = -1;
  int attese = 0;
  t.gioca_finche([&] { return s.carte_giocate == 5; },
                 [&] {
                   if (!nella_raccolta()) return t.utente_automatico();
                   // The first callback of the gathering comes during its pause; the rules are
                   // opened there and that moment is recorded.
                   if (aperto_a < 0) {
                     // The first pause of the gathering: open the rules.
                     EXPECT_TRUE(t.rt.timer_in_corso());
                     g.menu_rules().scegli();
                     aperto_a = t.rt.adesso_ms();
                     return true;
                   }
                   // Later callbacks that come while a pause runs or after the panel is closed are
                   // left to the automatic player; only the waits with the panel shown are
                   // counted.
                   if (t.rt.timer_in_corso() || !g.Text2().visible()) return t.utente_automatico();
                   ++attese;
                   carte_al_posto();
                   EXPECT_GT(t.rt.adesso_ms(), aperto_a) << "after the first pause";
                   // The panel lies over the trick.
                   const tk::Picture& tre = g.carta(s.copia_tavola[3]);
                   QWidget* w =
                       g.form().table()->childAt(tre.widget()->geometry().topLeft() + QPoint(3, 3));
                   while (w && w->parentWidget() != g.form().table()) w = w->parentWidget();
                   EXPECT_EQ(w, g.Text2().widget());
                   // The first wait chooses Help, which must not end the wait; the second clicks
                   // the panel, which hides it and lets the gathering go on.
                   if (attese == 1) {
                     g.Help().scegli();  // other events do not end the wait
                   } else {
                     t.foto("rules_panel_holds_the_trick");
                     QTest::mouseClick(area(g.Text2()), Qt::LeftButton, {}, QPoint(5, 5));
                   }
                   return true;
                 });
  // Exactly two waits: the one after Help and the one that closed the panel; play stopped at the
  // fifth card, after the trick went to its parking place.
  EXPECT_EQ(attese, 2);
  EXPECT_FALSE(g.Text2().visible());
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(g.carta(s.copia_tavola[p]).left(), kParcheggioPresa);
    EXPECT_EQ(g.carta(s.copia_tavola[p]).top(), kParcheggioPresa);
  }
}

}  // namespace
}  // namespace borlanda
