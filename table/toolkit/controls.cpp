/*
 * Wraps Qt widgets as controls placed in form units: each Control keeps its geometry in pixels,
 * converting through the form's pixel-per-unit scale, and pushes it to its widget whenever it is
 * set. Pictures, text boxes, list boxes and buttons put their widget on the form's table, register
 * with the form when built and unregister when destroyed; a line control only keeps its end points
 * and asks the form to repaint. User input reaches the owner's handlers through the current
 * runtime's esegui_gestore, which counts the handler depth while they run. A hidden text box
 * builds its widget only when first needed: a hidden placeholder holds its layer, and its text and
 * refused characters wait in fields until costruisci runs.
 */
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
#include <QStyleOptionFrame>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <optional>

#include "fonts.h"
#include "form.h"
#include "runtime.h"

namespace tk {

// Colours come packed with red in the low byte, green in the next and blue in the third; the top
// byte is ignored. For example 0x800000 gives red 0, green 0, blue 128.
QColor bgr(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

namespace {

// Any other button, including none, is reported as the left one.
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

// Every handler goes through the current runtime, so it runs with the handler depth raised;
// Runtime::corrente aborts when no runtime exists.
void gestisci(const std::function<void()>& f) { Runtime::corrente().esegui_gestore(f); }

// Reports a click (press and release over the widget) as the control's Click.
class FiltroClick : public QObject {
 public:
  FiltroClick(QObject* parent, std::function<void()> click)
      : QObject(parent), click_(std::move(click)) {}

 protected:
  // Only the release is checked, for the left button and a point inside the widget's own
  // rectangle. Returning false never consumes the event, so the widget still handles it as usual.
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

// A line box that tells where it lays its text.
class CampoRiga : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  // Starts from the style's contents rectangle for the box's current options, takes off the text
  // margins set on it, then the fixed side margin; adatta_font measures its samples against this
  // area.
  QRect area_riga() const {
    QStyleOptionFrame opzioni;
    initStyleOption(&opzioni);
    const QRect r = style()
                        ->subElementRect(QStyle::SE_LineEditContents, &opzioni, this)
                        .marginsRemoved(textMargins());
    // The line edit keeps this much clear on each side of its text.
    constexpr int kMargineOrizzontale = 2;
    return r.adjusted(kMargineOrizzontale, 0, -kMargineOrizzontale, 0);
  }
};

}  // namespace

// ---- Control ---------------------------------------------------------------

double Control::left() const { return px_x_ / form_.pixelPerUnitaX(); }
// The getters divide the stored pixels by the form's current scale, so a change of scale changes
// what they report. For example, with 0.5 pixels per unit, 100 stored pixels read back as 200
// units.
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
  // A negative size becomes zero, while positions may go negative, which lets a control be parked
  // off the table.
  px_w_ = std::max(0.0, v * form_.pixelPerUnitaX());
  aggiorna_geometria();
}
void Control::setHeight(double v) {
  px_h_ = std::max(0.0, v * form_.pixelPerUnitaY());
  aggiorna_geometria();
}

// Setting both coordinates together moves the widget once instead of twice.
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

// Showing goes through widget(), which may build a deferred text box; hiding only touches a widget
// already built, so hiding never forces a build. visibile_ is kept so that a late build can apply
// it.
void Control::setVisible(bool v) {
  visibile_ = v;
  if (QWidget* w = v ? widget() : widget_costruito()) w->setVisible(v);
}

// Before the widget exists there is nothing to move; costruisci calls this again once it has
// built.
void Control::aggiorna_geometria() {
  QWidget* w = widget_costruito();
  if (!w) return;
  // Clamped so that parking far off the table stays within what a widget can hold.
  auto intero = [](double v) {
    return static_cast<int>(std::lround(std::clamp(v, -1.0e6, 1.0e6)));
  };
  // The right and bottom edges are rounded on their own and the size taken from them, so controls
  // sharing an edge in units meet in pixels with no gap or overlap. For example, px_x_ 10.4 and
  // px_w_ 10.4 give x 10, right edge 21 and width 11.
  const int x = intero(px_x_), y = intero(px_y_);
  w->setGeometry(x, y, intero(px_x_ + px_w_) - x, intero(px_y_ + px_h_) - y);
}

// ---- Picture ---------------------------------------------------------------

class PictureWidget : public QWidget {
 public:
  PictureWidget(Picture& p, QWidget* parent) : QWidget(parent), p_(&p) {
    // Nothing is painted under the picture first; paintEvent stretches the image over the whole
    // rectangle.
    setAttribute(Qt::WA_NoSystemBackground);
  }
  // Cuts the link to the Picture so that events reaching the widget while it is being deleted find
  // no owner.
  void stacca() { p_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!p_ || !p_->immagine_) return;
    QPainter q(this);
    q.setRenderHint(QPainter::SmoothPixmapTransform);
    q.drawPixmap(QRectF(rect()), *p_->immagine_, QRectF(p_->immagine_->rect()));
  }
  // The time and place are recorded before anything else, even with no handler, so that the
  // double-click check always has the latest press to compare with.
  void mousePressEvent(QMouseEvent* e) override {
    premuta_ms_ = e->timestamp();
    premuta_in_ = geometry();
    if (!p_ || !p_->on_mouse_down) return;
    Picture* p = p_;
    const Pulsante b = pulsante_di(e->button());
    gestisci([p, b] { p->on_mouse_down(p->indice(), b); });
  }
  // Qt hands the second press of a double click to whatever control lies
  // under the pointer by then, as a press. A card just played may have moved
  // there, and the press would answer for it; so the second press counts only
  // on the picture that took the first one, still where it stood.
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // For example, with a 400 ms interval and a first press at 1000, a second press at 1300 in the
    // same geometry counts as a new press; one at 1500, or after the picture has moved, is
    // ignored.
    const auto intervallo =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool stessa = premuta_ms_ && e->timestamp() >= *premuta_ms_ &&
                        e->timestamp() - *premuta_ms_ <= intervallo && geometry() == premuta_in_;
    if (stessa) mousePressEvent(e);
  }
  // Mouse up is reported for any button and before the click; the click goes only to a left
  // release inside the picture.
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
  Picture* p_;
  // The latest press this picture took: its time stamp and where it stood.
  std::optional<quint64> premuta_ms_;
  QRect premuta_in_;
};

// The widget is parented to the form's table and the picture is registered before any handler can
// reach it.
Picture::Picture(Form& form, int indice) : Control(form), indice_(indice) {
  w_ = new PictureWidget(*this, form.table());
  form.registra(this);
}

// Unregisters first, then detaches the widget before deleting it, so nothing can call back into
// the picture being destroyed.
Picture::~Picture() {
  form_.rimuovi(this);
  if (w_) {
    w_->stacca();
    delete w_;
  }
}

QWidget* Picture::widget() const { return w_; }

// The pixmap is held shared, and the widget is only asked to repaint.
void Picture::setPicture(std::shared_ptr<const QPixmap> p) {
  immagine_ = std::move(p);
  if (w_) w_->update();
}

// Zero brings the control to the front of its siblings; any other value sends it to the back.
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
  // A visible box is built now; a hidden one is only given a hidden placeholder, created at this
  // point so that a later build can take its place among the layers.
  if (!a.nascosta) {
    costruisci();
    return;
  }
  visibile_ = false;
  segnaposto_ = new QWidget(form.table());
  segnaposto_->hide();
}

void TextBox::costruisci() {
  // Does nothing when already built, so every caller may call it freely.
  if (costruita()) return;
  const Aspetto& a = aspetto_;
  QWidget* w = nullptr;
  QPalette pal;
  pal.setColor(QPalette::Base, bgr(a.sfondo));
  pal.setColor(QPalette::Text, bgr(a.testo));
  // The multi-line box holds plain text only, wraps at its own width, at word boundaries or
  // anywhere, and shows an arrow pointer.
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
    // The filter goes on the viewport, which is the part of a QTextEdit that receives the mouse.
    righe_->viewport()->installEventFilter(new FiltroClick(righe_, [this] {
      if (on_click) gestisci([this] { on_click(indice_); });
    }));
    // textChanged also fires for text set from code, so every setText on a built box reaches
    // on_change.
    QObject::connect(righe_.data(), &QTextEdit::textChanged, [this] {
      if (on_change) gestisci([this] { on_change(indice_); });
    });
    w = righe_;
  } else {
    riga_ = new CampoRiga(form_.table());
    riga_->setReadOnly(a.sola_lettura);
    // Zero or less leaves the line edit's own maximum length.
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
  // Without tabulazione the box takes focus only by a click, never by the Tab key.
  if (!a.tabulazione) w->setFocusPolicy(Qt::ClickFocus);
  // A box built from the start ends here: its geometry and visibility follow the setters as they
  // are called.
  if (!segnaposto_) return;

  // Built late: it takes the place it would have had among the layers, and
  // what was set meanwhile.
  w->stackUnder(segnaposto_);
  delete segnaposto_.data();
  // Whatever was set while the box was unbuilt is applied now; the text is replayed with signals
  // blocked, so on_change does not fire for it.
  if (!rifiutati_.empty()) rifiuta_caratteri(rifiutati_);
  if (!testo_.empty()) {
    const QSignalBlocker zitto(w);
    setText(testo_);
    testo_.clear();
  }
  aggiorna_geometria();
  w->setVisible(visibile_);
}

// Deletes whichever of the built widget and the placeholder exists.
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

// An unbuilt box reports the text kept for it.
std::string TextBox::text() const {
  if (righe_) return righe_->toPlainText().toStdString();
  if (riga_) return riga_->text().toStdString();
  return testo_;
}

// A box that reports its changes is built first, so that its textChanged can fire.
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
    righe_->setPlainText(s);
    // Centring is applied again after each setPlainText, to every block of the new document.
    if (aspetto_.centrato) {
      QTextCursor c(righe_->document());
      c.select(QTextCursor::Document);
      QTextBlockFormat f;
      f.setAlignment(Qt::AlignHCenter);
      c.mergeBlockFormat(f);
    }
  } else if (riga_) {
    riga_->setText(s);
  }
}

// An unbuilt box moves its placeholder, so the build later keeps that layer.
void TextBox::zOrder(int posizione) {
  QWidget* w = costruita() ? widget_costruito() : segnaposto_.data();
  if (!w) return;
  if (posizione == 0)
    w->raise();
  else
    w->lower();
}

// The set is kept until the box is built and only applies to single-line boxes. Each call installs
// a validator accepting only strings made of characters outside the escaped set; for example "ab"
// gives "[^ab]*".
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

// Multi-line and unbuilt boxes report an empty area.
QRect TextBox::area_riga() const {
  return riga_ ? static_cast<const CampoRiga*>(riga_.data())->area_riga() : QRect();
}

// Only single-line boxes are fitted. The box is built first so its area can be measured, then the
// font shrinks until every sample fits.
void TextBox::adatta_font(double scala, const std::vector<std::string>& testi) {
  if (aspetto_.tipo != Tipo::Riga) return;
  widget();
  const QRect area = area_riga();
  std::vector<QString> righe;
  for (const std::string& t : testi) righe.push_back(QString::fromStdString(t));
  // As the line edit measures: whole pixels, one more for the cursor.
  auto entra = [&](const QFont& f) {
    const QFontMetrics m(f);
    if (m.height() > area.height()) return false;
    for (const QString& r : righe)
      if (m.horizontalAdvance(r) + 1 > area.width() || m.boundingRect(r).height() > area.height())
        return false;
    return true;
  };
  constexpr double kPassoRiduzione = 0.97;
  QFont f = font_di_controllo(aspetto_.punti_font, scala);
  // Each step takes 3% off, with kPuntiMinimi as the floor: 10 points go to 9.7, then 9.409, and
  // so on. The loop ends at the floor even if the samples still do not fit.
  while (!entra(f) && f.pointSizeF() > kPuntiMinimi)
    f.setPointSizeF(std::max(kPuntiMinimi, f.pointSizeF() * kPassoRiduzione));
  riga_->setFont(f);
}

// ---- ListBox ---------------------------------------------------------------

ListBox::ListBox(Form& form, const std::vector<std::string>& voci) : Control(form) {
  // The items are fixed when the list is built.
  w_ = new QListWidget(form.table());
  for (const auto& v : voci) w_->addItem(QString::fromStdString(v));
  w_->setFont(font_di_controllo(8.25, 1.0));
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
// Minus one when there is no widget or no current row.
int ListBox::listIndex() const { return w_ ? w_->currentRow() : -1; }
int ListBox::count() const { return w_ ? w_->count() : 0; }

// ---- CommandButton ---------------------------------------------------------

CommandButton::CommandButton(Form& form, const std::string& didascalia, uint32_t sfondo)
    : Control(form) {
  w_ = new QPushButton(QString::fromStdString(didascalia), form.table());
  const QColor c = bgr(sfondo);
  // The background comes from the caller's colour in the packing bgr reads; the border is fixed.
  w_->setStyleSheet(
      QStringLiteral("QPushButton { background-color: %1; border: 1px solid #600000; }")
          .arg(c.name()));
  w_->setFont(font_di_controllo(8.25, 1.0));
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

// The click happens only when the button is visible and enabled; it emits clicked, which runs
// on_click as a handler.
void CommandButton::premi() {
  if (w_ && w_->isVisible() && w_->isEnabled()) w_->click();
}

// ---- LineControl -----------------------------------------------------------

LineControl::LineControl(Form& form, uint32_t colore, int spessore)
    : form_(form), colore_(colore), spessore_(spessore) {
  // A line has no widget: the form keeps it on a list of its own and draws it.
  form.registra_linea(this);
}

// The points are stored as given and the whole form is asked to repaint.
void LineControl::setPoints(double x1, double y1, double x2, double y2) {
  X1 = x1;
  Y1 = y1;
  X2 = x2;
  Y2 = y2;
  form_.ridisegna();
}

}  // namespace tk
