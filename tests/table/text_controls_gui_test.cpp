// Every text control at every window size: its font follows the window's
// scale as the table text does, and its text shows whole in its box, whether
// the window started small or large.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QtTest/QTest>
#include <ostream>

#include "tests/support/harness.h"
#include "tests/support/line_edit.h"
#include "tests/table/match/hand_support.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;
using prova::voce;

const QSize kPiccola(640, 480), kMedia(800, 600), kVecchia(1024, 768), kSchermo(1280, 1024),
    kGrande(2560, 1440);

std::string nome_dimensione(QSize d) {
  return std::to_string(d.width()) + "x" + std::to_string(d.height());
}

// ---- What the player sees of a text ------------------------------------------

// The ink of letters in `zona` of a picture: every pixel clearly darker than
// the background colour.
QRect inchiostro(const QImage& im, const QRect& zona, const QColor& fondo) {
  QRect lettere;
  const int chiaro = qGray(fondo.rgb());
  for (int y = zona.top(); y <= zona.bottom(); ++y)
    for (int x = zona.left(); x <= zona.right(); ++x)
      if (qGray(im.pixel(x, y)) < chiaro - 0x20) lettere |= QRect(x, y, 1, 1);
  return lettere;
}

// Ink that lies inside the part of its box that letters may take.
void dentro(const QRect& lettere, const QRect& zona, const std::string& cosa) {
  ASSERT_FALSE(lettere.isEmpty()) << cosa << ": no letters show";
  EXPECT_TRUE(zona.contains(lettere))
      << cosa << ": letters at " << lettere.x() << "," << lettere.y() << " " << lettere.width()
      << "x" << lettere.height() << " beyond " << zona.x() << "," << zona.y() << " " << zona.width()
      << "x" << zona.height();
}

using prova::contenuti;

// A name box shows its whole name: by the line edit's own measure (it lays
// the text two pixels in from each side of its contents and scrolls a text
// one pixel wider than it measures), and by its ink against the same text in
// a roomy box, a pixel clear of the frame's shading.
void controlla_riga(QLineEdit& e, const std::string& cosa) {
  SCOPED_TRACE(cosa + " '" + e.text().toStdString() + "'");
  const QRect visibile = contenuti(e);
  const QFontMetrics m(e.font());
  EXPECT_LE(m.horizontalAdvance(e.text()) + 1, visibile.width() - 4);
  EXPECT_LE(m.height(), visibile.height());

  // The frame's shading reaches a pixel into the contents.
  const QMargins ombra(1, 1, 1, 1);
  const QColor fondo = e.palette().color(QPalette::Base);
  const QRect zona = visibile - ombra;
  const QRect lettere = inchiostro(e.grab().toImage(), zona, fondo);
  QLineEdit campione;
  campione.setFont(e.font());
  campione.setPalette(e.palette());
  campione.setText(e.text());
  campione.resize(e.width() * 4, e.height() * 4);
  const QRect intere = inchiostro(campione.grab().toImage(), contenuti(campione) - ombra, fondo);
  EXPECT_EQ(lettere.size(), intere.size());
  dentro(lettere, zona, "the name");
}

// The lines a box of lines shows, as its own layout places them, blanks
// trimmed; a line that the box cuts, across or below, fails the test.
std::vector<std::string> righe_mostrate(QTextEdit& e, const std::string& cosa) {
  SCOPED_TRACE(cosa);
  const QRectF vista = e.viewport()->rect();
  EXPECT_EQ(e.verticalScrollBar()->value(), 0);
  std::vector<std::string> righe;
  for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine r = l->lineAt(i);
      const QString testo = b.text().mid(r.textStart(), r.textLength());
      EXPECT_LE(r.naturalTextWidth(), r.width()) << "'" << testo.toStdString() << "' is cut";
      const QRectF dove(l->position() + r.position(), QSizeF(r.width(), r.height()));
      EXPECT_TRUE(vista.contains(dove)) << "'" << testo.toStdString() << "' at " << dove.x() << ","
                                        << dove.y() << " " << dove.width() << "x" << dove.height()
                                        << " outside " << vista.width() << "x" << vista.height();
      righe.push_back(testo.trimmed().toStdString());
    }
  }
  return righe;
}

// A long text that scrolls: no line is wider than the box, and every line
// breaks at a blank, never inside a word.
void controlla_testo_che_scorre(QTextEdit& e) {
  const double larghezza = e.viewport()->width();
  for (QTextBlock b = e.document()->begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    const QString t = b.text();
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine r = l->lineAt(i);
      EXPECT_LE(l->position().x() + r.x() + r.naturalTextWidth(), larghezza)
          << "'" << t.mid(r.textStart(), r.textLength()).toStdString() << "'";
      const int a = r.textStart();
      if (i > 0) {
        EXPECT_TRUE(t[a - 1].isSpace() || t[a].isSpace())
            << "a word is broken: '" << t.mid(a - 10, 20).toStdString() << "'";
      }
    }
  }
}

// The signal list shows all four items whole, one under the other, with no
// scroll bar: each item's ink matches the same item's in a roomy list.
void controlla_lista(QListWidget& l) {
  EXPECT_FALSE(l.verticalScrollBar()->isVisible()) << "a scroll bar";
  QListWidget campione;
  campione.setFont(l.font());
  campione.resize(l.width() * 4 + 100, l.height() * 4 + 100);
  for (int i = 0; i < l.count(); ++i) campione.addItem(l.item(i)->text());
  campione.doItemsLayout();
  const QImage im = l.viewport()->grab().toImage();
  const QImage grande = campione.viewport()->grab().toImage();
  const QColor fondo = l.palette().color(QPalette::Base);
  for (int i = 0; i < l.count(); ++i) {
    const std::string voce = l.item(i)->text().toStdString();
    const QRect posto = l.visualItemRect(l.item(i));
    EXPECT_TRUE(l.viewport()->rect().contains(posto)) << voce;
    const QRect lettere = inchiostro(im, posto & l.viewport()->rect(), fondo);
    const QRect intere = inchiostro(grande, campione.visualItemRect(campione.item(i)), fondo);
    EXPECT_EQ(lettere.size(), intere.size()) << voce;
    dentro(lettere, l.viewport()->rect(), voce);
  }
}

QRect contenuti(const QPushButton& b) {
  QStyleOptionButton o;
  o.initFrom(&b);
  o.text = b.text();
  return b.style()->subElementRect(QStyle::SE_PushButtonContents, &o, &b);
}

// OK shows whole inside its border, as in a roomy button of the same look. The caption is centred,
// so its letters may fall a pixel wider or narrower.
void controlla_pulsante(QPushButton& b) {
  const QRect area = contenuti(b);
  const QFontMetrics m(b.font());
  EXPECT_LE(m.horizontalAdvance(b.text()), area.width());
  EXPECT_LE(m.height(), area.height());
  const QRect lettere = inchiostro(b.grab().toImage(), area, Qt::red);
  QPushButton campione(b.text());
  campione.setStyleSheet(b.styleSheet());
  campione.setFont(b.font());
  campione.resize(b.width() * 4, b.height() * 4);
  const QRect intere = inchiostro(campione.grab().toImage(), contenuti(campione), Qt::red);
  EXPECT_NEAR(lettere.width(), intere.width(), 1);
  EXPECT_NEAR(lettere.height(), intere.height(), 1);
  dentro(lettere, area, "OK");
}

// ---- The window with every text control open ---------------------------------

// Where the window starts, the size it then takes, and whether the controls
// are open before it takes it (fitted again on the resize) or opened after
// (fitted as they show).
struct Caso {
  QSize inizio, dimensione;
  bool aperti_prima;
};
void PrintTo(const Caso& c, std::ostream* os) {
  *os << nome_dimensione(c.inizio) << " then " << nome_dimensione(c.dimensione)
      << (c.aperti_prima ? ", open before" : ", open after");
}

// Seven-letter names; the user types a name of the widest letters.
const char* const kNomi =
    " 2 \r\nMassimo\r\nWilhelm\r\nPartner\r\nUmberto\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
constexpr uint8_t kDenari = 1, kBastoni = 3;

// The design sizes of the fonts.
constexpr double kPuntiPredefiniti = 8.25, kPuntiPannello = 9.6;

class TextControls : public ::testing::TestWithParam<Caso> {
 protected:
  TextControls() {
    Impostazioni imp;
    imp.finestra = GetParam().inizio;
    imp.file_impostazioni = kNomi;
    t = std::make_unique<Tavolo>(imp);
  }

  // Two declarations in the user's box, the widest there are; four in the
  // right player's, the most one box can hold.
  void apri() {
    Sonda& g = t->sonda;
    GameState& s = t->s();
    s.accusi[1] = {0, kBastoni, 0, kBastoni, 0};
    s.accusi[2] = {0, kDenari, 7, 7, 7};
    for (uint8_t p : {1, 2}) {
      s.giocatore = p;
      g.dichiaro_accuso();
    }
    // The list beside a card the user led.
    g.prepara(g.List1()).move(s.centro_x + s.larg_carta, s.centro_y);
    g.personalize_players().scegli();
    auto* nome = qobject_cast<QLineEdit*>(g.TxtPlayer(4).widget());
    QTest::keyClick(nome, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nome, "WWWWWWW");
    g.menu_about().scegli();
    g.menu_rules().scegli();
    QCoreApplication::processEvents();
  }

  void ridimensiona(QSize d) {
    t->sonda.form().window()->resize(d);
    QCoreApplication::processEvents();
    ASSERT_EQ(t->sonda.form().window()->size(), d);
  }

  double scala() const {
    const tk::Form& f = t->sonda.form();
    return std::min(f.pixelPerUnitaX(), f.pixelPerUnitaY()) * tk::kGrigliaPerPixelDesign;
  }

  std::unique_ptr<Tavolo> t;
};

TEST_P(TextControls, EachFontFollowsTheScaleAndItsTextShowsWhole) {
  const Caso c = GetParam();
  prova::prepara_per_accusi(*t);
  if (c.aperti_prima) apri();
  ridimensiona(c.dimensione);
  if (!c.aperti_prima) apri();
  Sonda& g = t->sonda;
  if (c.aperti_prima && (c.dimensione == kPiccola || c.dimensione == kGrande))
    t->foto("text_" + nome_dimensione(c.inizio) + "_then_" + nome_dimensione(c.dimensione));

  auto* accuso_utente = qobject_cast<QTextEdit*>(g.TxtAccuso(1).widget());
  auto* accuso_destro = qobject_cast<QTextEdit*>(g.TxtAccuso(2).widget());
  auto* info = qobject_cast<QTextEdit*>(g.Text4().widget());
  auto* regole = qobject_cast<QTextEdit*>(g.Text2().widget());
  auto* lista = qobject_cast<QListWidget*>(g.List1().widget());
  auto* ok = qobject_cast<QPushButton*>(g.CMDNames().widget());

  // Each declaration on a line of its own, every line whole.
  EXPECT_EQ(
      righe_mostrate(*accuso_utente, "two declarations"),
      (std::vector<std::string>{"Buongioco of aces (-Bastoni)", "Buongioco of three (-Bastoni)"}));
  EXPECT_EQ(righe_mostrate(*accuso_destro, "four declarations"),
            (std::vector<std::string>{"Buongioco of aces (-Denari)", "Napoletana with Coppe",
                                      "Napoletana with Bastoni", "Napoletana with Spade"}));
  EXPECT_EQ(g.TxtAccuso(1).text(),
            voce("Buongioco of aces (-Bastoni)") + voce("Buongioco of three (-Bastoni)"));
  // The about panel's three lines as written, each whole on its own.
  EXPECT_EQ(righe_mostrate(*info, "about"),
            (std::vector<std::string>{"Borlanda ver 5.7", "Cards from Napoli", std::string(20, '-'),
                                      ""}));
  controlla_testo_che_scorre(*regole);
  controlla_lista(*lista);
  EXPECT_EQ(g.TxtPlayer(4).text(), "WWWWWWW");
  for (int i = 1; i <= 4; ++i)
    controlla_riga(*qobject_cast<QLineEdit*>(g.TxtPlayer(i).widget()),
                   "name box " + std::to_string(i));
  controlla_pulsante(*ok);

  // The fonts follow the window's scale, as the table text and the clock do,
  // only smaller where the box leaves too little room.
  struct Font {
    const char* cosa;
    const QWidget* w;
    double punti;
  };
  const Font fonts[] = {
      {"two declarations", accuso_utente, kPuntiPredefiniti},
      {"about", info, kPuntiPredefiniti},
      {"rules", regole, kPuntiPannello},
      {"signal list", lista, kPuntiPredefiniti},
      {"name box", g.TxtPlayer(1).widget(), kPuntiPredefiniti},
      {"OK", ok, kPuntiPredefiniti},
      {"four declarations", accuso_destro, kPuntiPredefiniti},
  };
  for (const Font& f : fonts) {
    const double punti = f.w->font().pointSizeF();
    const double scalato = f.punti * scala();
    EXPECT_LE(punti, scalato + 1e-9) << f.cosa;
    // Started at the design's size, the boxes keep their shape and only their
    // fixed borders take some room from the text; four declarations are more
    // lines than their box shows at its design font.
    if (c.inizio != kSchermo || f.w == accuso_destro) continue;
    EXPECT_GE(punti, 0.8 * scalato) << f.cosa;
    // At the size of the design nothing changes.
    if (c.dimensione == kSchermo) {
      EXPECT_DOUBLE_EQ(punti, f.punti) << f.cosa;
    }
  }
}

std::vector<Caso> casi() {
  std::vector<Caso> v;
  for (QSize inizio : {kSchermo, kGrande})
    for (QSize d : {kPiccola, kMedia, kVecchia, kSchermo, kGrande})
      for (bool prima : {true, false}) v.push_back({inizio, d, prima});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TextControls, ::testing::ValuesIn(casi()), [](const auto& i) {
  return "from_" + nome_dimensione(i.param.inizio) + "_to_" + nome_dimensione(i.param.dimensione) +
         (i.param.aperti_prima ? "_open_before" : "_open_after");
});

}  // namespace
}  // namespace borlanda
