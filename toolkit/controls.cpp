#include "controls.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <optional>

#include "fonts.h"
#include "form.h"
#include "runtime.h"

namespace tk {

QColor bgr(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {

Pulsante pulsante_di(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton:
      return Pulsante::Destro;
    case Qt::MiddleButton:
      return Pulsante::Centrale;
    default:
      return Pulsante::Sinistro;
  }
}

void gestisci(const std::function<void()>& f) { Runtime::corrente().esegui_gestore(f); }

// Reports a click (press and release over the widget) as the control's Click.
class FiltroClick : public QObject {
 public:
  FiltroClick(QObject* parent, std::function<void()> click)
      : QObject(parent), click_(std::move(click)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      auto* w = qobject_cast<QWidget*>(o);
      if (m->button() == Qt::LeftButton && w && w->rect().contains(m->position().toPoint()))
        click_();
    }
    return false;
  }

 private:
  std::function<void()> click_;
};

// The font at `punti` where `entra` holds there, else the largest smaller
// size at which it holds, found to within 2 %; the smallest size when none
// does. Every size tried is one `entra` was asked about, so the font given
// is one it accepted.
QFont font_che_entra(double punti, const std::function<bool(const QFont&)>& entra) {
  QFont f = font_di_controllo(punti, 1.0);
  if (entra(f)) return f;
  constexpr double kPrecisione = 1.02;
  double si = kPuntiMinimi, no = f.pointSizeF();
  while (no > si * kPrecisione) {
    const double mezzo = std::sqrt(si * no);
    f.setPointSizeF(mezzo);
    (entra(f) ? si : no) = mezzo;
  }
  f.setPointSizeF(si);
  return f;
}

// Whether the text of `d`, laid out in `f` across `larghezza` pixels, shows
// as the box must: each paragraph on one line where it asks for that (its
// blanks too when they count), otherwise broken at blanks only, never inside
// a word; and no line wider than the box.
bool righe_a_posto(QTextDocument& d, const QFont& f, double larghezza, bool una_riga_ciascuno,
                   bool con_i_bianchi) {
  d.setDefaultFont(f);
  d.size();  // lays the whole text out
  const QFontMetricsF m(f);
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    const QTextLayout* l = b.layout();
    if (!l) continue;
    const QString t = b.text();
    if (una_riga_ciascuno && l->lineCount() > 1) return false;
    if (con_i_bianchi && m.horizontalAdvance(t) > larghezza) return false;
    for (int i = 0; i < l->lineCount(); ++i) {
      const QTextLine riga = l->lineAt(i);
      if (riga.naturalTextWidth() > larghezza) return false;
      const int a = riga.textStart();
      if (i > 0 && a > 0 && a < t.size() && !t[a - 1].isSpace() && !t[a].isSpace()) return false;
    }
  }
  return true;
}

// The text as a box in columns shows it: a paragraph every `colonne` characters.
QString a_colonne(const QString& t, int colonne) {
  if (colonne <= 0) return t;
  QString r;
  for (qsizetype i = 0; i < t.size(); i += colonne) {
    if (i > 0) r += u'\n';
    r += t.mid(i, colonne);
  }
  return r;
}

// A line box that tells where it lays its text.
class CampoRiga : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  QRect area_riga() const {
    QStyleOptionFrame opzioni;
    initStyleOption(&opzioni);
    const QRect r = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &opzioni, this)
                        .marginsRemoved(textMargins());
    // The line edit keeps this much clear on each side of its text; above
    // and below, a pixel keeps the letters off the frame's shading.
    constexpr int kMargineOrizzontale = 2;
    constexpr int kMargineVerticale = 1;
    return r.adjusted(kMargineOrizzontale, kMargineVerticale, -kMargineOrizzontale,
                      -kMargineVerticale);
  }
};

}  // namespace

// ---- Control ---------------------------------------------------------------

double Control::left() const { return px_x_ / form_.pixelPerUnitaX(); }
double Control::top() const { return px_y_ / form_.pixelPerUnitaY(); }
double Control::width() const { return px_w_ / form_.pixelPerUnitaX(); }
double Control::height() const { return px_h_ / form_.pixelPerUnitaY(); }

void Control::setLeft(double v) {
  px_x_ = v * form_.pixelPerUnitaX();
  aggiorna_geometria();
}
void Control::setTop(double v) {
  px_y_ = v * form_.pixelPerUnitaY();
  aggiorna_geometria();
}
void Control::setWidth(double v) {
  px_w_ = std::max(0.0, v * form_.pixelPerUnitaX());
  aggiorna_geometria();
}
void Control::setHeight(double v) {
  px_h_ = std::max(0.0, v * form_.pixelPerUnitaY());
  aggiorna_geometria();
}

void Control::move(double l, double t) {
  px_x_ = l * form_.pixelPerUnitaX();
  px_y_ = t * form_.pixelPerUnitaY();
  aggiorna_geometria();
}

void Control::move(double l, double t, double w, double h) {
  px_x_ = l * form_.pixelPerUnitaX();
  px_y_ = t * form_.pixelPerUnitaY();
  px_w_ = std::max(0.0, w * form_.pixelPerUnitaX());
  px_h_ = std::max(0.0, h * form_.pixelPerUnitaY());
  aggiorna_geometria();
}

void Control::setVisible(bool v) {
  visibile_ = v;
  // Fitted before it shows, so its first paint has the font it keeps.
  adatta_font();
  if (QWidget* w = v ? widget() : widget_costruito()) w->setVisible(v);
}

void Control::aggiorna_geometria() {
  QWidget* w = widget_costruito();
  if (!w) return;
  // Clamped so that parking far off the table stays within what a widget can hold.
  auto intero = [](double v) {
    return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6)));
  };
  const int x = intero(px_x_), y = intero(px_y_);
  w->setGeometry(x, y, intero(px_x_ + px_w_) - x, intero(px_y_ + px_h_) - y);
  adatta_font();
}

bool Control::sul_tavolo() const {
  const QWidget* w = widget();
  return w && w->parentWidget() && w->geometry().intersects(w->parentWidget()->rect());
}

void Control::adatta_font() {
  if (!ha_testo() || !visibile_ || form_.adattamento_rinviato()) return;
  const QWidget* w = widget();
  const double scala = form_.scalaFont();
  if (font_valido_ && scala == scala_adattata_ && w->size() == misura_adattata_) return;
  if (!sul_tavolo()) return;
  adatta(scala);
  font_valido_ = true;
  scala_adattata_ = scala;
  misura_adattata_ = w->size();
}

void Control::testo_cambiato() {
  font_valido_ = false;
  adatta_font();
}

// ---- Picture ---------------------------------------------------------------

class PictureWidget : public QWidget {
 public:
  PictureWidget(Picture& p, QWidget* parent) : QWidget(parent), p_(&p) {
    setAttribute(Qt::WA_NoSystemBackground);
  }
  void stacca() { p_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!p_ || !p_->immagine_) return;
    QPainter q(this);
    q.setRenderHint(QPainter::SmoothPixmapTransform);
    q.drawPixmap(QRectF(rect()), *p_->immagine_, QRectF(p_->immagine_->rect()));
  }
  // Qt makes a double click of two presses of one button close in time and
  // place, and hands its second press to whatever control lies under the
  // pointer by then; a second press that drifted further comes as a plain
  // press. A card just played may have moved under the pointer meanwhile, and
  // the press would answer for it. So within the double-click interval a
  // press counts only on the picture that took the first one, still where it
  // stood; a later press is a click of its own.
  void mousePressEvent(QMouseEvent* e) override {
    if (seconda_premuta(e) && geometry() != premuta_in_) return;
    prendi(e);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    if (seconda_premuta(e) && geometry() == premuta_in_) prendi(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!p_) return;
    Picture* p = p_;
    const Pulsante b = pulsante_di(e->button());
    const bool dentro = rect().contains(e->position().toPoint());
    if (p->on_mouse_up) gestisci([p, b] { p->on_mouse_up(p->indice(), b); });
    if (b == Pulsante::Sinistro && dentro && p->on_click)
      gestisci([p] { p->on_click(p->indice()); });
  }

 private:
  void prendi(QMouseEvent* e) {
    premuta_ms_ = e->timestamp();
    premuta_con_ = e->button();
    premuta_in_ = geometry();
    if (!p_ || !p_->on_mouse_down) return;
    Picture* p = p_;
    const Pulsante b = pulsante_di(e->button());
    gestisci([p, b] { p->on_mouse_down(p->indice(), b); });
  }
  // Within the double-click interval of the latest press this picture took,
  // with the same button.
  bool seconda_premuta(const QMouseEvent* e) const {
    const auto intervallo =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    return premuta_ms_ && e->button() == premuta_con_ && e->timestamp() >= *premuta_ms_ &&
           e->timestamp() - *premuta_ms_ <= intervallo;
  }

  Picture* p_;
  // The latest press this picture took: its time stamp, button and where it
  // stood.
  std::optional<quint64> premuta_ms_;
  Qt::MouseButton premuta_con_ = Qt::NoButton;
  QRect premuta_in_;
};

Picture::Picture(Form& form, int indice) : Control(form), indice_(indice) {
  w_ = new PictureWidget(*this, form.table());
  form.registra(this);
}

Picture::~Picture() {
  form_.rimuovi(this);
  if (w_) {
    w_->stacca();
    delete w_;
  }
}

QWidget* Picture::widget() const { return w_; }

void Picture::setPicture(std::shared_ptr<const QPixmap> p) {
  immagine_ = std::move(p);
  if (w_) w_->update();
}

void Picture::zOrder(int posizione) {
  if (!w_) return;
  if (posizione == 0)
    w_->raise();
  else
    w_->lower();
}

// ---- TextBox ---------------------------------------------------------------

TextBox::TextBox(Form& form, int indice, const Aspetto& a)
    : Control(form), indice_(indice), aspetto_(a) {
  form.registra(this);
  if (!a.nascosta) {
    costruisci();
    return;
  }
  visibile_ = false;
  segnaposto_ = new QWidget(form.table());
  segnaposto_->hide();
}

void TextBox::costruisci() {
  if (costruita()) return;
  const Aspetto& a = aspetto_;
  QWidget* w = nullptr;
  QPalette pal;
  pal.setColor(QPalette::Base, bgr(a.sfondo));
  pal.setColor(QPalette::Text, bgr(a.testo));
  if (a.tipo == Tipo::Righe) {
    righe_ = new QTextEdit(form_.table());
    righe_->setReadOnly(a.sola_lettura);
    righe_->setAcceptRichText(false);
    righe_->setVerticalScrollBarPolicy(a.barra_verticale ? Qt::ScrollBarAlwaysOn
                                                         : Qt::ScrollBarAlwaysOff);
    righe_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    righe_->setLineWrapMode(QTextEdit::WidgetWidth);
    righe_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    righe_->viewport()->setCursor(Qt::ArrowCursor);
    righe_->viewport()->installEventFilter(new FiltroClick(righe_, [this] {
      if (on_click) gestisci([this] { on_click(indice_); });
    }));
    QObject::connect(righe_.data(), &QTextEdit::textChanged, [this] {
      if (on_change) gestisci([this] { on_change(indice_); });
    });
    w = righe_;
  } else {
    riga_ = new CampoRiga(form_.table());
    riga_->setReadOnly(a.sola_lettura);
    if (a.lunghezza_massima > 0) riga_->setMaxLength(a.lunghezza_massima);
    if (a.centrato) riga_->setAlignment(Qt::AlignCenter);
    riga_->installEventFilter(new FiltroClick(riga_, [this] {
      if (on_click) gestisci([this] { on_click(indice_); });
    }));
    QObject::connect(riga_.data(), &QLineEdit::textChanged, [this] {
      if (on_change) gestisci([this] { on_change(indice_); });
    });
    w = riga_;
  }
  w->setPalette(pal);
  w->setAutoFillBackground(true);
  w->setFont(font_di_controllo(a.punti_font, 1.0));
  if (riga_) QObject::connect(riga_.data(), &QLineEdit::textChanged, [this] { riga_cambiata(); });
  if (!a.tabulazione) w->setFocusPolicy(Qt::ClickFocus);
  if (!segnaposto_) return;

  // Built late: it takes the place it would have had among the layers, and
  // what was set meanwhile.
  w->stackUnder(segnaposto_);
  delete segnaposto_.data();
  if (!rifiutati_.empty()) rifiuta_caratteri(rifiutati_);
  if (!testo_.empty()) {
    const QSignalBlocker zitto(w);
    const std::string testo = testo_;
    setText(testo);
  }
  aggiorna_geometria();
  w->setVisible(visibile_);
}

TextBox::~TextBox() {
  form_.rimuovi(this);
  delete widget_costruito();
  delete segnaposto_.data();
}

QWidget* TextBox::widget_costruito() const {
  if (righe_) return righe_;
  return riga_;
}

QWidget* TextBox::widget() const {
  // Building changes how the box is held, not what it shows.
  const_cast<TextBox*>(this)->costruisci();
  return widget_costruito();
}

std::string TextBox::text() const {
  if (righe_ && aspetto_.colonne > 0) return testo_;
  if (righe_) return righe_->toPlainText().toStdString();
  if (riga_) return riga_->text().toStdString();
  return testo_;
}

void TextBox::setText(const std::string& t) {
  if (!costruita()) {
    // Kept for the box, unless someone hears of its changes.
    if (!on_change) {
      testo_ = t;
      return;
    }
    costruisci();
  }
  const QString s = QString::fromStdString(t);
  if (righe_) {
    testo_ = t;
    righe_->setPlainText(a_colonne(s, aspetto_.colonne));
    if (aspetto_.centrato) {
      QTextCursor c(righe_->document());
      c.select(QTextCursor::Document);
      QTextBlockFormat f;
      f.setAlignment(Qt::AlignHCenter);
      c.mergeBlockFormat(f);
    }
    testo_cambiato();
  } else if (riga_) {
    riga_->setText(s);
  }
}

void TextBox::setCampioni(std::vector<std::string> testi) {
  aspetto_.campioni = std::move(testi);
  testo_cambiato();
}

void TextBox::zOrder(int posizione) {
  QWidget* w = costruita() ? widget_costruito() : segnaposto_.data();
  if (!w) return;
  if (posizione == 0)
    w->raise();
  else
    w->lower();
}

void TextBox::rifiuta_caratteri(const std::string& caratteri) {
  if (!costruita()) {
    rifiutati_ = caratteri;
    return;
  }
  if (!riga_) return;
  const QString esclusi = QRegularExpression::escape(QString::fromStdString(caratteri));
  riga_->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[^%1]*").arg(esclusi)), riga_));
}

QRect TextBox::area_riga() const {
  return riga_ ? static_cast<const CampoRiga*>(riga_.data())->area_riga() : QRect();
}

QSize TextBox::area_righe() const {
  if (!righe_) return {};
  righe_->ensurePolished();
  QSize vista = righe_->contentsRect().size();
  if (righe_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
    vista.rwidth() -= righe_->verticalScrollBar()->sizeHint().width();
  return vista;
}

void TextBox::adatta(double scala) {
  if (riga_) adatta_riga(scala);
  if (righe_) adatta_righe(scala);
}

namespace {

// Whether each text shows whole on one line of `area` in the font measured
// by `m`, as the line edit measures: whole pixels, one more for the cursor;
// with `inchiostro`, its letters' ink too.
bool entra_in_riga(const QFontMetrics& m, const QRect& area, const std::vector<QString>& testi,
                   bool inchiostro) {
  if (m.height() > area.height()) return false;
  for (const QString& t : testi) {
    if (m.horizontalAdvance(t) + 1 > area.width()) return false;
    if (inchiostro && m.boundingRect(t).height() > area.height()) return false;
  }
  return true;
}

}  // namespace

void TextBox::adatta_riga(double scala) {
  const QRect area = area_riga();
  std::vector<QString> testi{riga_->text()};
  for (const std::string& t : aspetto_.campioni) testi.push_back(QString::fromStdString(t));
  // Widths grow with the size, so the widest few at the starting size lead
  // the search; the rest are measured again only at the size found.
  const QFont iniziale = font_di_controllo(aspetto_.punti_font, scala);
  const QFontMetrics mi(iniziale);
  std::vector<std::pair<int, size_t>> larghezze;
  for (size_t i = 0; i < testi.size(); ++i)
    larghezze.emplace_back(mi.horizontalAdvance(testi[i]), i);
  constexpr size_t kGuida = 3;
  const auto fine_guida =
      larghezze.begin() + static_cast<std::ptrdiff_t>(std::min(kGuida, larghezze.size()));
  std::partial_sort(larghezze.begin(), fine_guida, larghezze.end(), std::greater<>());
  std::vector<QString> guida;
  for (auto it = larghezze.begin(); it != fine_guida; ++it) guida.push_back(testi[it->second]);
  QFont f = font_che_entra(iniziale.pointSizeF(), [&](const QFont& c) {
    return entra_in_riga(QFontMetrics(c), area, guida, true);
  });
  // At the starting size the widest text leads, so all of them fit.
  constexpr double kPassoRiduzione = 0.97;
  if (f.pointSizeF() != iniziale.pointSizeF())
    while (!entra_in_riga(QFontMetrics(f), area, testi, false) && f.pointSizeF() > kPuntiMinimi)
      f.setPointSizeF(std::max(kPuntiMinimi, f.pointSizeF() * kPassoRiduzione));
  riga_->setFont(f);
}

void TextBox::riga_cambiata() {
  // The samples keep the font put: a text they cover needs no fit.
  if (!aspetto_.campioni.empty() &&
      entra_in_riga(QFontMetrics(riga_->font()), area_riga(), {riga_->text()}, true))
    return;
  testo_cambiato();
}

void TextBox::adatta_righe(double scala) {
  // The blank border inside the box shrinks with the window, never grows: at
  // the design size it is the box's own.
  constexpr double kMargineDesign = 4;
  righe_->document()->setDocumentMargin(kMargineDesign * std::min(1.0, scala));
  const QSize vista = area_righe();
  // Laid out apart from the box, as the box lays them: its text and each
  // sample, plain, so that only the font tried sets their letters.
  std::vector<QString> testi{righe_->toPlainText()};
  for (const std::string& t : aspetto_.campioni)
    testi.push_back(a_colonne(QString::fromStdString(t), aspetto_.colonne));
  std::vector<std::unique_ptr<QTextDocument>> documenti;
  for (const QString& t : testi) {
    auto d = std::make_unique<QTextDocument>();
    d->setDocumentMargin(righe_->document()->documentMargin());
    d->setDefaultTextOption(righe_->document()->defaultTextOption());
    d->setPlainText(t);
    d->setTextWidth(vista.width());
    documenti.push_back(std::move(d));
  }
  const double larghezza = vista.width() - 2 * righe_->document()->documentMargin();
  const bool una_riga_ciascuno = aspetto_.righe_intere || aspetto_.colonne > 0;
  const QFont f = font_che_entra(aspetto_.punti_font * scala, [&](const QFont& c) {
    for (auto& d : documenti) {
      if (!righe_a_posto(*d, c, larghezza, una_riga_ciascuno, aspetto_.righe_intere)) return false;
      if (!aspetto_.barra_verticale && std::ceil(d->size().height()) > vista.height()) return false;
    }
    return true;
  });
  righe_->setFont(f);
}

// ---- ListBox ---------------------------------------------------------------

ListBox::ListBox(Form& form, const std::vector<std::string>& voci) : Control(form) {
  w_ = new QListWidget(form.table());
  for (const auto& v : voci) w_->addItem(QString::fromStdString(v));
  w_->setFont(font_di_controllo(kPuntiPredefiniti, 1.0));
  w_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A click on an item is a choice, also on the item already selected.
  QObject::connect(w_.data(), &QListWidget::itemClicked, [this] {
    if (on_click) gestisci(on_click);
  });
  QObject::connect(w_.data(), &QListWidget::itemActivated, [this] {
    if (on_click) gestisci(on_click);
  });
  form.registra(this);
}

ListBox::~ListBox() {
  form_.rimuovi(this);
  delete w_;
}

QWidget* ListBox::widget() const { return w_; }

void ListBox::adatta(double scala) {
  // Every item shows whole, one under the other, with no scroll bar: measured
  // by the list itself, in each size tried.
  w_->ensurePolished();
  const QSize vista = w_->contentsRect().size();
  const QFont f = font_che_entra(kPuntiPredefiniti * scala, [&](const QFont& c) {
    w_->setFont(c);
    int alto = 0;
    for (int i = 0; i < w_->count(); ++i) alto += w_->sizeHintForRow(i);
    return alto <= vista.height() && w_->sizeHintForColumn(0) <= vista.width();
  });
  w_->setFont(f);
}
int ListBox::listIndex() const { return w_ ? w_->currentRow() : -1; }
int ListBox::count() const { return w_ ? w_->count() : 0; }

// ---- CommandButton ---------------------------------------------------------

CommandButton::CommandButton(Form& form, const std::string& didascalia, uint32_t sfondo)
    : Control(form) {
  w_ = new QPushButton(QString::fromStdString(didascalia), form.table());
  const QColor c = bgr(sfondo);
  w_->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: 1px solid #600000; }")
          .arg(c.name()));
  w_->setFont(font_di_controllo(kPuntiPredefiniti, 1.0));
  QObject::connect(w_.data(), &QPushButton::clicked, [this] {
    if (on_click) gestisci(on_click);
  });
  form.registra(this);
}

CommandButton::~CommandButton() {
  form_.rimuovi(this);
  delete w_;
}

QWidget* CommandButton::widget() const { return w_; }

void CommandButton::adatta(double scala) {
  QStyleOptionButton o;
  o.initFrom(w_);
  o.text = w_->text();
  // The caption keeps a pixel clear of the border at each end.
  const QRect area = w_->style()
                         ->subElementRect(QStyle::SE_PushButtonContents, &o, w_)
                         .marginsRemoved(QMargins(1, 0, 1, 0));
  const QFont f = font_che_entra(kPuntiPredefiniti * scala, [&](const QFont& c) {
    const QFontMetrics m(c);
    return m.horizontalAdvance(o.text) <= area.width() && m.height() <= area.height();
  });
  w_->setFont(f);
}

void CommandButton::premi() const {
  if (w_ && w_->isVisible() && w_->isEnabled()) w_->click();
}

// ---- LineControl -----------------------------------------------------------

LineControl::LineControl(Form& form, uint32_t colore, int spessore)
    : form_(form), colore_(colore), spessore_(spessore) {
  form.registra_linea(this);
}

void LineControl::setPoints(double x1, double y1, double x2, double y2) {
  X1 = x1;
  Y1 = y1;
  X2 = x2;
  Y2 = y2;
  form_.ridisegna();
}

}  // namespace tk
