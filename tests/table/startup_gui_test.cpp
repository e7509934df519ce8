// The window as designed, the screen check, the stretch on resize and the end
// of the program from inside a wait.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest/QTest>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "tests/media/media_files.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::CartellaCondivisa;
using prova::Impostazioni;
using prova::Tavolo;

// Captions of all actions of the menu in their order, hidden ones included.
std::vector<std::string> voci(const QMenu* m) {
  std::vector<std::string> v;
  for (const QAction* a : m->actions()) v.push_back(a->text().toStdString());
  return v;
}

TEST(WindowDesign, CaptionAndMenuBarAsDesigned) {
  Tavolo t;
  EXPECT_EQ(t.sonda.form().window()->windowTitle().toStdString(), "Quorvane - Borlanda");
  std::vector<std::string> barra;
  for (const QAction* a : t.sonda.form().menuBar()->actions())
    barra.push_back(a->text().toStdString());
  // Menu-bar captions are compared with their trailing spaces, so any change of padding fails the
  // test.
  EXPECT_EQ(barra,
            (std::vector<std::string>{"&Game      ", "&Game rules", "&Options       ",
                                      "&Sounds         ", "&Music        ", "&Info          ",
                                      "&Help            ", "&Quit           "}));
  EXPECT_EQ(voci(t.sonda.menu_game().menu()),
            (std::vector<std::string>{"Repeat the last hand", "New Game", "Continue"}));
  EXPECT_EQ(voci(t.sonda.menu_opzioni().menu()),
            (std::vector<std::string>{"&Play rate", "&Personalize Players", "&Allow all to declare",
                                      "&Score"}));
  EXPECT_EQ(voci(t.sonda.game_rate().menu()), (std::vector<std::string>{"Low", "Middle", "High"}));
  EXPECT_EQ(voci(t.sonda.menu_call().menu()), (std::vector<std::string>{"Yes", "No"}));
  EXPECT_EQ(voci(t.sonda.menu_score().menu()),
            (std::vector<std::string>{"21 points", "31 points"}));
  EXPECT_EQ(voci(t.sonda.menu_sounds().menu()), (std::vector<std::string>{"Card rustle"}));
  EXPECT_EQ(voci(t.sonda.fruscio().menu()), (std::vector<std::string>{"No", "Yes"}));
  // Before carica lists any song, the third music item has an empty caption.
  EXPECT_EQ(voci(t.sonda.menu_music().menu()),
            (std::vector<std::string>{"None", "SEQUENTIAL MODE", ""}));

  // Before any code runs nothing carries a check mark.
  for (const tk::MenuItem* m :
       {&t.sonda.velocità_gioco()[1], &t.sonda.velocità_gioco()[2], &t.sonda.velocità_gioco()[3],
        &t.sonda.menu_call_yes()[1], &t.sonda.menu_call_yes()[2], &t.sonda.menu_punti()[0],
        &t.sonda.menu_punti()[1], &t.sonda.menu_card_rustle()[0], &t.sonda.menu_card_rustle()[1],
        &t.sonda.nomusic()[0], &t.sonda.all()[0], &t.sonda.canzoni()[1], &t.sonda.menu_replay()})
    EXPECT_FALSE(m->checked()) << m->caption();
}

TEST(WindowDesign, CardPicturesAndTemplate) {
  Tavolo t;
  // Card 0 is sized like the others yet has no bitmap at design time; the loops below check cards
  // 1 to kCarte only.
  EXPECT_DOUBLE_EQ(t.sonda.carta(0).width(), 96);
  EXPECT_DOUBLE_EQ(t.sonda.carta(0).height(), 153);
  EXPECT_FALSE(t.sonda.carta(0).picture());
  // Each picture control is as large as its bitmap from the design on, in
  // pixels until the grid is laid; the bitmaps themselves may come later.
  auto dimensioni = [](const tk::Picture& p) { return QSizeF(p.width(), p.height()); };
  for (int n = 1; n <= kCarte; ++n) {
    // Three cards are one pixel taller than the rest: card 21 expects 96 x 154, card 20 expects 96
    // x 153.
    const int alta = (n == 21 || n == 22 || n == 30) ? 154 : 153;
    EXPECT_EQ(dimensioni(t.sonda.carta(n)), QSizeF(96, alta)) << "card " << n;
    EXPECT_FALSE(t.sonda.carta(n).visible());
  }
  // dorsoo is the dorsov size turned on its side, 154 x 96.
  EXPECT_EQ(dimensioni(t.sonda.dorsov()), QSizeF(96, 154));
  EXPECT_EQ(dimensioni(t.sonda.dorsoo()), QSizeF(154, 96));
  EXPECT_EQ(dimensioni(t.sonda.testo()), QSizeF(434, 186));

  // The bitmap checks that follow need carica; before it only the control sizes are fixed.
  t.carica();
  for (int n = 1; n <= kCarte; ++n) {
    const int alta = (n == 21 || n == 22 || n == 30) ? 154 : 153;
    ASSERT_TRUE(t.sonda.carta(n).picture()) << n;
    EXPECT_EQ(t.sonda.carta(n).picture()->size(), QSize(96, alta)) << "card " << n;
  }
  ASSERT_TRUE(t.sonda.dorsov().picture());
  ASSERT_TRUE(t.sonda.dorsoo().picture());
  EXPECT_EQ(t.sonda.dorsov().picture()->size(), QSize(96, 154));
  EXPECT_EQ(t.sonda.dorsoo().picture()->size(), QSize(154, 96));
  EXPECT_EQ(t.sonda.testo().picture()->size(), QSize(434, 186));
  // The title lies on the table's own green: no edge shows around it.
  const QImage titolo = t.sonda.testo().picture()->toImage();
  // The four corners of a 434 x 186 image are (0,0), (433,0), (0,185) and (433,185); each must
  // equal kVerdeTavolo as converted by tk::bgr.
  for (QPoint angolo : {QPoint(0, 0), QPoint(433, 0), QPoint(0, 185), QPoint(433, 185)})
    EXPECT_EQ(titolo.pixelColor(angolo), tk::bgr(kVerdeTavolo)) << angolo.x() << "," << angolo.y();
}

// The colour a widget paints at a point, as the player sees it.
QColor dipinto(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

TEST(WindowDesign, ControlsAsDesigned) {
  Tavolo t;
  Sonda& g = t.sonda;
  // Sizes in pixels of the design, 12 twips a pixel, before loading lays the grid.
  struct Misura {
    const char* nome;
    const tk::Control& c;
    double larghezza, altezza;
  };
  // Each entry holds a reference to the control, so sizes are read from the live form; a width
  // such as 241.25 is a fraction of a pixel, hence the 1e-9 tolerance.
  const Misura misure[] = {
      {"rules panel", g.Text2(), 560, 400}, {"about panel", g.Text4(), 241.25, 131},
      {"clock", g.txtOrologio(), 91, 24},   {"declaration box", g.TxtAccuso(1), 141, 51},
      {"name box", g.TxtPlayer(1), 96, 24}, {"OK", g.CMDNames(), 96, 21},
      {"signal list", g.List1(), 60, 68},
  };
  for (const Misura& m : misure) {
    EXPECT_NEAR(m.c.width(), m.larghezza, 1e-9) << m.nome;
    EXPECT_NEAR(m.c.height(), m.altezza, 1e-9) << m.nome;
  }
  // 120 twips at 12 twips a pixel gives 10.
  EXPECT_NEAR(g.txtOrologio().top(), 10, 1e-9) << "120 twips from the top";

  // The boxes as the player meets them.
  auto riga = [](const tk::TextBox& b) { return qobject_cast<QLineEdit*>(b.widget()); };
  // riga and righe return null when the widget is another class, so each result is asserted
  // non-null before use; fondo reads the palette's Base colour.
  auto righe = [](const tk::TextBox& b) { return qobject_cast<QTextEdit*>(b.widget()); };
  auto fondo = [](const tk::TextBox& b) { return b.widget()->palette().color(QPalette::Base); };
  QTextEdit* regole = righe(g.Text2());
  ASSERT_NE(regole, nullptr);
  EXPECT_EQ(fondo(g.Text2()), QColor(Qt::white));
  EXPECT_EQ(regole->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_TRUE(regole->isReadOnly());
  EXPECT_DOUBLE_EQ(regole->font().pointSizeF(), 9.6);
  // The panel holds testo_regole() unchanged; PanelTexts checks that text word for word.
  EXPECT_EQ(regole->toPlainText().toStdString(), testo_regole());

  QTextEdit* info = righe(g.Text4());
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(fondo(g.Text4()), QColor(Qt::white));
  EXPECT_EQ(info->palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_TRUE(info->isReadOnly());
  EXPECT_EQ(info->toPlainText().toStdString(), testo_informazioni());
  // Walks every paragraph of the about panel; blockNumber counts from 0, so the message reports
  // lines from 1.
  for (QTextBlock b = info->document()->begin(); b.isValid(); b = b.next())
    EXPECT_TRUE(b.blockFormat().alignment() & Qt::AlignHCenter) << "line " << b.blockNumber() + 1;

  QLineEdit* orologio = riga(g.txtOrologio());
  ASSERT_NE(orologio, nullptr);
  EXPECT_EQ(fondo(g.txtOrologio()), QColor(0xC0, 0xC0, 0xC0)) << "light grey";
  EXPECT_EQ(orologio->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
  EXPECT_DOUBLE_EQ(orologio->font().pointSizeF(), 9.6);

  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(fondo(g.TxtAccuso(i)), QColor(0xC0, 0xFF, 0xC0)) << "light green box " << i;
    // The declaration boxes are QTextEdit widgets, read-only like the rules panel.
    EXPECT_TRUE(righe(g.TxtAccuso(i))->isReadOnly());
  }
  ASSERT_NE(riga(g.TxtPlayer(1)), nullptr);
  // A player's name is cut at 7 characters by the box itself.
  EXPECT_EQ(riga(g.TxtPlayer(1))->maxLength(), 7);

  auto* ok = qobject_cast<QPushButton*>(g.CMDNames().widget());
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->text(), "OK");

  auto* lista = qobject_cast<QListWidget*>(g.List1().widget());
  ASSERT_NE(lista, nullptr);
  // Asserted so that item(0) to item(3) exist before they are read.
  ASSERT_EQ(lista->count(), 4);
  const char* segnali[] = {"None", "Volo", "Busso", "Striscio"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lista->item(i)->text(), segnali[i]);

  // Timers: the clock ticks every second from the start, the paced wait's is off.
  EXPECT_EQ(g.Timer3().interval(), 1000);
  EXPECT_TRUE(g.Timer3().enabled());
  EXPECT_EQ(g.Timer1().interval(), 1000);
  EXPECT_FALSE(g.Timer1().enabled());

  // The OK button is red on the screen.
  t.carica();
  // carica comes first, then the button is shown and processEvents lets it paint before dipinto
  // grabs pixel (4,4), just inside its edge.
  g.prepara(g.CMDNames()).setVisible(true);
  QCoreApplication::processEvents();
  EXPECT_EQ(dipinto(ok, QPoint(4, 4)), QColor(Qt::red));
}

// Every line ends in "\n"; the two literals of the "The player on the right" paragraph join into
// one line, which is why the text has 37 lines and not 38.
const char* const kRegole =
    "The game of \"Borlanda\" is played by four players,\n"
    "two against two in couples, with the 40 cards\n"
    "of the Neapolitan pack (Denari, Coppe, Bastoni, Spade).\n"
    "Within a suit the cards rank from the highest:\n"
    "3,2,1,King,Horse,Knave. 7,6,5,4.\n"
    "The card points are:\n"
    "Ace :......................................1 point\n"
    "3, 2, King, Horse and Knave :....1/3 point\n"
    "Last hand :................................1 point\n"
    "\t\n"
    "The dealer deals ten cards to each player; the turn passes to the player on the right.\n"
    "\n"
    "How to play\n"
    "The player on the right of the dealer leads the first hand and so fixes the suit; the others "
    "must follow suit if they can, otherwise they may play any card.\n"
    "The highest card of the suit led takes the hand, and its player leads the next one.\n"
    "Declarations:\n"
    "Four 3, four 2 or four aces :.................4 points\n"
    "\"Buongioco\" (three 3, 2 or aces) :..........3 points\n"
    "\"Napoletana\" (3, 2 and Ace of a suit) :....3 points\n"
    "\n"
    "Each player must declare them at the end of the first hand to score them.\n"
    "A Napoletana is declared with its suit, a Buongioco with the missing suit.\n"
    "One card may count in two declarations:\n"
    "a Napoletana of coppe with four 2 makes 7 points.\n"
    "\n"
    "Play signals, given with the card that opens a hand:\n"
    "Busso (knock): asks the partner for the highest card of the suit and to lead that suit back.\n"
    "Liscio (fling): no more cards of that suit.\n"
    "Striscio (creep): at least one more card of that suit.\n"
    "You give them by clicking the right button\n"
    "on the card you have just played.\n"
    "\n"
    "The Score\n"
    "The pack holds 11 and 2/3 points, the last hand included;\n"
    "the fractions are dropped, so a hand is worth 11 points\n"
    "plus the declarations.\n"
    "The couple that reaches 21 points (31 as an option) wins.\n";

// Splits the text at each "\n"; da equals the size at the end only when the last character is a
// line break, otherwise the tail after it never reaches righe.
TEST(WindowDesign, PanelTexts) {
  const std::string regole = testo_regole();
  std::vector<std::string> righe;
  size_t da = 0;
  for (size_t i = 0; i < regole.size(); ++i)
    if (regole[i] == '\n') {
      righe.push_back(regole.substr(da, i - da));
      da = i + 1;
    }
  EXPECT_EQ(da, regole.size()) << "every line ends with a line break";
  ASSERT_EQ(righe.size(), 37u);
  EXPECT_EQ(righe[9], "\t");
  for (int vuota : {12, 20, 25, 32}) EXPECT_EQ(righe[vuota - 1], "") << "line " << vuota;
  EXPECT_NE(righe[0].find("\"Borlanda\""), std::string::npos);
  EXPECT_NE(regole.find("3,2,1,King,Horse,Knave. "), std::string::npos);
  EXPECT_NE(regole.find("3, 2, King, Horse and Knave :....1/3 point"), std::string::npos);
  // Every word the player reads.
  EXPECT_EQ(regole, kRegole);

  // Three lines: the version, the caption between 16 and 19 spaces, and 20 dashes.
  EXPECT_EQ(testo_informazioni(), "Borlanda ver 5.7\n" + std::string(16, ' ') +
                                      "Cards from Napoli" + std::string(19, ' ') + "\n" +
                                      std::string(20, '-') + "\n");
}

// Pixels for a size in twips on this screen.
int pixel(double twips, double dpi) {
  // Twips to pixels, rounded up: 12432 twips at 96 dpi is 828.8, so 829. The 1e-9 keeps an exact
  // value such as 9360 twips, 624 pixels, from going to 625 on a rounding error.
  return static_cast<int>(std::ceil(twips * dpi / 1440.0 - 1e-9));
}

// The smallest window the game accepts: 828.8 x 624 pixels at 96 dots per inch.
constexpr double kLarghezzaMinima = 12432, kAltezzaMinima = 9360;

TEST(ScreenCheck, SmallestWindowPasses) {
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  Impostazioni imp;
  // Rounding up gives the smallest whole-pixel window that still reaches the minimum.
  imp.finestra = QSize(pixel(kLarghezzaMinima, dpi), pixel(kAltezzaMinima, dpi));
  Tavolo t(imp);
  t.carica();
  EXPECT_TRUE(t.sonda.form().window()->isVisible());
  EXPECT_TRUE(t.rt.messaggi().empty());
}

TEST(ScreenCheckDeathTest, TooSmallWindowEndsWithTheMessage) {
  const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
  const int w = pixel(kLarghezzaMinima, dpi), h = pixel(kAltezzaMinima, dpi);
  // Each case is one pixel short in one dimension only, width first, then height.
  for (QSize piccola : {QSize(w - 1, h), QSize(w, h - 1)}) {
    EXPECT_EXIT(
        {
          Impostazioni imp;
          imp.finestra = piccola;
          Tavolo t(imp);
          t.rt.su_messaggio = [](const std::string& titolo, const std::string& testo) {
            // Prints each message box to stderr, where the death test matches it; "loaded" and the
            // abort show only if carica returned instead of ending the program with code 0.
            std::cerr << "[" << titolo << "] " << testo << std::endl;
          };
          t.carica();
          std::cerr << "loaded" << std::endl;
          std::abort();
        },
        ::testing::ExitedWithCode(0),
        "\\[Borlanda\\] Too low screen resolution for this program\\. Please increase the screen "
        "resolution")
        << piccola.width() << " x " << piccola.height();
  }
}

TEST(Layout, StartUpPlacesThingsAndActivationMeasuresTheTable) {
  Tavolo t;
  t.carica();
  t.gioca_finche([&] { return true; });  // the first wait of the match loop
  GameState& s = t.s();
  // The table's centre is at 400, 300 in grid units, and the clock sits 10 units in from x = 800.
  EXPECT_FLOAT_EQ(s.centro_x, 400);
  EXPECT_FLOAT_EQ(s.centro_y, 300);
  const double ux = t.sonda.form().pixelPerUnitaX(), uy = t.sonda.form().pixelPerUnitaY();
  // Card sizes are the 96 x 153 bitmap pixels turned into grid units by the form's pixels per
  // unit.
  EXPECT_NEAR(s.larg_carta, 96 / ux, 1e-4);
  EXPECT_NEAR(s.alt_carta, 153 / uy, 1e-4);
  // Each declaration box is two cards wide.
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(t.sonda.TxtAccuso(i).width(), 2 * s.larg_carta, 1e-3);
  // The title bitmap is centred on the table's centre.
  EXPECT_NEAR(t.sonda.testo().left(), 400 - t.sonda.testo().width() / 2, 1e-3);
  EXPECT_NEAR(t.sonda.testo().top(), 300 - t.sonda.testo().height() / 2, 1e-3);
  const tk::TextBox& o = t.sonda.txtOrologio();
  EXPECT_NEAR(o.left(), 800 - o.width() - 10, 1e-3);
  EXPECT_NEAR(t.sonda.Line1().Y1, o.top() + o.height(), 1e-3);
  EXPECT_NEAR(t.sonda.Line2().X1, o.left() - 2, 1e-3);
  // Off the table until the game needs them.
  for (int n = 1; n <= kCarte; ++n) EXPECT_GE(t.sonda.carta(n).left(), 800);
  // Cards and the signal list are parked at x of 800 or more, right of the table; the panels and
  // the fourth name box start hidden.
  EXPECT_GE(t.sonda.List1().left(), 800);
  EXPECT_FALSE(t.sonda.Text2().visible());
  EXPECT_FALSE(t.sonda.Text4().visible());
  EXPECT_FALSE(t.sonda.TxtPlayer(4).visible());
  t.foto("startup");
}

TEST(Layout, LoadingParksTheCardsAndTheListAndPutsThePanelsAtTheTopLeft) {
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  // In pixels of the client area, far off the table at any screen size.
  for (int n = 1; n <= kCarte; ++n)
    EXPECT_EQ(g.carta(n).widget()->pos(), QPoint(2500, 2500)) << "card " << n;
  EXPECT_EQ(g.List1().widget()->pos(), QPoint(2500, 2500));
  EXPECT_EQ(g.Text2().widget()->pos(), QPoint(0, 0));
  EXPECT_EQ(g.Text4().widget()->pos(), QPoint(20, 0));
}

TEST(Layout, TheClockAndItsTwoRules) {
  Tavolo t;
  t.carica();
  // The design top is read after carica but before the loop, so the later check sees the clock 2
  // units lower once the first wait is reached.
  const double design_top = t.sonda.txtOrologio().top();
  t.gioca_finche([&] { return true; });
  Sonda& g = t.sonda;
  const tk::TextBox& o = g.txtOrologio();
  const double X = o.left(), Y = o.top(), cw = o.width(), ch = o.height();
  EXPECT_NEAR(X, 800 - cw - 10, 1e-3);
  EXPECT_NEAR(Y, design_top + 2, 1e-3);
  struct Regola {
    const char* nome;
    const tk::LineControl& l;
    double x1, y1, x2, y2;
    QColor colore;
  };
  // The upper rule runs along the clock's bottom edge over its width; the lower one lies 5 units
  // below and starts 2 units further left.
  const Regola regole[] = {
      {"upper, pale yellow", g.Line1(), X, Y + ch, X + cw, Y + ch, QColor(0xFF, 0xFF, 0x80)},
      {"lower, brown", g.Line2(), X - 2, Y + ch + 5, X + cw, Y + ch + 5, QColor(0x80, 0x40, 0x00)},
  };
  // Without the clock over it, each rule shows whole: five pixels thick.
  g.prepara(g.txtOrologio()).setVisible(false);
  // The table is grabbed once, after the clock is hidden, and every rule is read from that image.
  const QImage tavolo = g.form().table()->grab().toImage();
  const double ux = g.form().pixelPerUnitaX(), uy = g.form().pixelPerUnitaY();
  for (const Regola& r : regole) {
    SCOPED_TRACE(r.nome);
    EXPECT_NEAR(r.l.X1, r.x1, 1e-3);
    EXPECT_NEAR(r.l.Y1, r.y1, 1e-3);
    EXPECT_NEAR(r.l.X2, r.x2, 1e-3);
    EXPECT_NEAR(r.l.Y2, r.y2, 1e-3);
    // x is the rule's midpoint in pixels, truncated; y is its grid height rounded to the nearest
    // pixel.
    const int x = static_cast<int>((r.x1 + r.x2) / 2 * ux);
    const int y = static_cast<int>(std::lround(r.y1 * uy));
    int righe = 0;
    // Counts exact colour matches in the 13 pixels from y - 6 to y + 6; a rule five pixels thick
    // lying within that span gives 5.
    for (int dy = -6; dy <= 6; ++dy) righe += tavolo.pixelColor(x, y + dy) == r.colore;
    EXPECT_EQ(righe, 5);
  }
}

// The clock shows no time in the first paint; its font is fitted once that
// paint is on the screen, so that it follows a window that starts small.
TEST(Layout, TheClocksFontFollowsAWindowThatStartsSmall) {
  Impostazioni imp;
  // 900 x 660 is above the minimum but small enough that the scaled font falls below 8 points,
  // which the ASSERT makes sure of before the real checks.
  imp.finestra = QSize(900, 660);
  Tavolo t(imp);
  t.carica();
  const tk::Form& f = t.sonda.form();
  // 9.6 is the clock's design size; times the smaller pixels-per-unit and kGrigliaPerPixelDesign
  // it gives the size this window calls for.
  const double scalato =
      9.6 * std::min(f.pixelPerUnitaX(), f.pixelPerUnitaY()) * tk::kGrigliaPerPixelDesign;
  ASSERT_LT(scalato, 8);
  const double punti = t.sonda.txtOrologio().widget()->font().pointSizeF();
  // The fitted font may not exceed the scaled size and may be at most 20% smaller.
  EXPECT_LE(punti, scalato + 1e-9);
  EXPECT_GE(punti, 0.8 * scalato);
}

TEST(Layout, ResizeStretchesControlsWithTheWindow) {
  Impostazioni imp;
  imp.finestra = QSize(1200, 900);
  Tavolo t(imp);
  t.carica();
  QMainWindow* w = t.sonda.form().window();
  tk::Picture& c = t.sonda.prepara(t.sonda.carta(5));
  // Placed at 100, 200 in grid units before the resize, so those values can be checked unchanged
  // later.
  c.move(100, 200);
  const QRect prima = c.widget()->geometry();

  // Width only: lefts and widths follow the window, tops and heights stay.
  w->resize(1500, 900);
  QCoreApplication::processEvents();
  const QRect dopo = c.widget()->geometry();
  // 1500 / 1200 = 1.25: a left of 80 pixels goes to 100, within a pixel for rounding.
  EXPECT_NEAR(dopo.left(), prima.left() * 1.25, 1.0);
  EXPECT_NEAR(dopo.width(), prima.width() * 1.25, 1.0);
  EXPECT_EQ(dopo.top(), prima.top());
  EXPECT_EQ(dopo.height(), prima.height());
  // On the grid, laid again over the wider table, the card has not moved.
  EXPECT_NEAR(c.left(), 100, 0.01);
  EXPECT_NEAR(c.top(), 200, 0.01);

  // Minimised: nothing changes; restored: stretched by the ratio to before.
  w->showMinimized();
  QCoreApplication::processEvents();
  w->showNormal();
  // Restoring and resizing back to 1200 x 900 must bring the card back to its first pixel
  // geometry, within a pixel.
  w->resize(1200, 900);
  QCoreApplication::processEvents();
  EXPECT_NEAR(c.widget()->geometry().left(), prima.left(), 1.0);
  EXPECT_NEAR(c.widget()->geometry().width(), prima.width(), 1.0);
}

// The window that is never painted (hidden as soon as it shows) still has
// every card picture before the first card is dealt.
TEST(Pictures, DecodedBeforeTheFirstDealAlsoWhenTheTableIsNeverPainted) {
  Tavolo t;
  // The window is hidden as soon as carica_e_mostra returns, so the check does not rest on a paint
  // of the table.
  t.sonda.carica_e_mostra();
  t.sonda.form().window()->hide();
  t.gioca_finche([&] { return t.s().fase == kFaseScelta; });
  for (int n = 1; n <= kCarte; ++n) EXPECT_TRUE(t.sonda.carta(n).picture()) << "card " << n;
  EXPECT_TRUE(t.sonda.dorsov().picture());
  EXPECT_TRUE(t.sonda.dorsoo().picture());
}

// A picture of the game that cannot be loaded: named once in a message box,
// then the game ends as on Quit (the song player closed), before any card
// could be dealt. A damaged file keeps a sound header, which gives the size.
TEST(PicturesDeathTest, APictureThatCannotBeLoadedIsNamedOnceAndTheGameEnds) {
  namespace fs = std::filesystem;
  // One folder serves every case, with a.mid in its music folder; with mode 101 in the settings
  // that song plays from the start, so the end must close it.
  const CartellaCondivisa condivisa("pictures");
  const fs::path& cartella = condivisa.percorso();
  std::filesystem::create_directories(cartella / "music");
  prova::scrivi_midi(cartella / "music" / "a.mid", 60);
  struct Caso {
    const char* risorsa;
    int byte;  // the file is cut to this many bytes; -1: no file at all
    const char* messaggio;
    int finestra;  // whether the window had shown
  };
  const Caso casi[] = {
      {":/cards/carta07.png", 100, "cards/carta07\\.png", 1},
      {":/cards/dorsov.png", -1, "cards/dorsov\\.png", 1},
      {":/title.png", 100, "title\\.png", 0},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.risorsa);
    const QString risorsa = QString::fromLatin1(c.risorsa);
    const fs::path danneggiata = cartella / "damaged.png";
    // Removed each round so the -1 case really has no file and a short copy from an earlier case
    // is not left behind.
    fs::remove(danneggiata);
    if (c.byte >= 0) {
      // c.risorsa + 2 skips the ":/" of the resource name: ":/cards/carta07.png" becomes
      // resources/cards/carta07.png in the source tree.
      std::ifstream sana(fs::path(BORLANDA_SOURCE_DIR) / "resources" / (c.risorsa + 2),
                         std::ios::binary);
      // The buffer holds c.byte bytes; if the source file were shorter, the unread tail would stay
      // zero bytes.
      std::string byte(static_cast<size_t>(c.byte), '\0');
      sana.read(byte.data(), c.byte);
      std::ofstream(danneggiata, std::ios::binary) << byte;
    }
    EXPECT_EXIT(
        {
          Impostazioni imp;
          imp.cartella = cartella;
          // SEQUENTIAL MODE: a song plays from the start.
          imp.file_impostazioni = " 2 \r\nA\r\nB\r\nC\r\nD\r\n 1 \r\n 101 \r\n";
          imp.trova_figura = [&](const QString& r) {
            // Only the resource under test is redirected to the damaged file; every other name
            // goes through unchanged.
            return r == risorsa ? QString::fromStdString(danneggiata.string()) : r;
          };
          Tavolo t(imp);
          t.rt.su_messaggio = [](const std::string& titolo, const std::string& testo) {
            std::cerr << "[" << titolo << "] " << testo << std::endl;
          };
          t.rt.alla_fine([&] {
            // Counts cards that are visible and overlap the table area; the expected output
            // requires none.
            int sul_tavolo = 0;
            for (int n = 1; n <= kCarte; ++n) {
              const tk::Picture& c = t.sonda.carta(n);
              sul_tavolo +=
                  c.visible() && t.sonda.form().table()->rect().intersects(c.widget()->geometry());
            }
            // This line is matched whole by the death test: one message, the window shown only in
            // the card cases, the song player closed and no card on the table.
            std::cerr << "ended: messages " << t.rt.messaggi().size() << ", window "
                      << t.sonda.form().window()->isVisible() << ", song "
                      << t.sonda.MMC1().aperto() << ", cards on the table " << sul_tavolo
                      << std::endl;
          });
          t.carica();
          // Never as far as the dealer draw.
          t.gioca_finche([&] { return t.s().fase == kFaseScelta; });
          std::abort();
        },
        ::testing::ExitedWithCode(0),
        std::string("\\[Borlanda\\] The picture ") + c.messaggio +
            " cannot be loaded\\. The game ends\\.\n"
            "ended: messages 1, window " +
            std::to_string(c.finestra) + ", song 0, cards on the table 0\n");
  }
}

// Settings file written before every run; the first case checks that it comes out byte for byte
// the same.
const char* const kImpostazioniQuit =
    " 3 \r\nAnna\r\nBruno\r\nCarla\r\nDario\r\n 0 \r\n 0 \r\n 2 \r\n 1 \r\n";

TEST(QuitDeathTest, QuitInsideAWaitEndsWithoutWritingTheSettings) {
  const CartellaCondivisa condivisa("quit");
  const auto& cartella = condivisa.percorso();
  {
    std::ofstream f(cartella / "config.qvs", std::ios::binary);
    f << kImpostazioniQuit;
  }
  // Quit from the title pause, and from the end-of-hand wait after a hand (the
  // deal wrote the file; the child keeps a copy of it as it stood then).
  for (bool dopo_la_mano : {false, true}) {
    EXPECT_EXIT(
        {
          Impostazioni imp;
          imp.cartella = cartella;
          Tavolo t(imp);
          t.carica();
          t.gioca([&] {
            // Without a hand, Quit is chosen at the first wait; with one, only once Continue is
            // enabled at the end of the hand.
            if (!dopo_la_mano || t.sonda.menu_continue().enabled()) {
              // The copy is taken inside the child just before Quit, so it records the file as the
              // program had left it up to then.
              std::filesystem::copy_file(cartella / "config.qvs", cartella / "prima",
                                         std::filesystem::copy_options::overwrite_existing);
              t.sonda.menu_quit().scegli();
            }
            return t.utente_automatico();
          });
          std::abort();
        },
        ::testing::ExitedWithCode(0), "");
    // Reads the whole file in binary; a file that cannot be opened gives an empty string.
    auto leggi = [&](const char* nome) {
      std::ifstream f(cartella / nome, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(f)), {});
    };
    // Equal contents mean Quit wrote nothing between the copy and the exit.
    EXPECT_EQ(leggi("config.qvs"), leggi("prima")) << "written at exit";
    if (!dopo_la_mano) {
      // Quit before any hand leaves the file exactly as written here.
      EXPECT_EQ(leggi("config.qvs"), kImpostazioniQuit);
    }
  }
}

TEST(QuitDeathTest, ClosingTheWindowEndsTheProgram) {
  EXPECT_EXIT(
      {
        Tavolo t;
        t.carica();
        t.gioca([&] {
          // close is called from inside a wait; returning false keeps the wait going, and the
          // child must end with code 0 from the close before it reaches the abort.
          t.sonda.form().window()->close();
          return false;
        });
        std::abort();
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace borlanda
