/*
 * Keeps a record of every drawing operation (lines, boxes, pictures, text) in scale units and
 * replays it onto a cached picture when the table's size or scale changes, so the drawing outlasts
 * resizes. FormWindow passes window resizes and closes to the Form's handlers. TableWidget paints
 * the picture, or the background colour when there is none, then the line controls, and passes on
 * its own resizes and mouse presses. setScale turns grid units into pixels through ux_ and uy_,
 * which every replay uses. Handlers run through the runtime's esegui_gestore, and Rinvio holds
 * back the fitting of control fonts while on_resize runs.
 */
#include "form.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "fonts.h"
#include "runtime.h"

namespace tk {

namespace {

// Holds the controls' fonts back while it lasts.
class Rinvio {
 public:
  // The counter only goes up and down in pairs, so nested guards stack and adattamento_rinviato()
  // stays true until the outermost one ends.
  explicit Rinvio(int& n) : n_(n) { ++n_; }
  ~Rinvio() { --n_; }
  Rinvio(const Rinvio&) = delete;
  Rinvio& operator=(const Rinvio&) = delete;

 private:
  int& n_;
};

}  // namespace

class FormWindow : public QMainWindow {
 public:
  explicit FormWindow(Form& f) : f_(f) {}

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QMainWindow::resizeEvent(e);
    {
      // Controls moved or stretched by on_resize see adattamento_rinviato() as true and skip
      // fitting their fonts. After the scope ends, adatta_controlli fits each of them once, at its
      // final size.
      const Rinvio r(f_.rinvii_);
      if (f_.on_resize) Runtime::corrente().esegui_gestore(f_.on_resize);
    }
    f_.adatta_controlli();
  }
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    if (f_.on_unload) Runtime::corrente().esegui_gestore(f_.on_unload);
  }

 private:
  Form& f_;
};

class TableWidget : public QWidget {
 public:
  TableWidget(Form& f, QWidget* parent) : QWidget(parent), f_(f) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QPainter p(this);
    if (f_.immagine_.isNull()) {
      // There is no picture while nothing has been drawn since the last size or scale change, so
      // the background colour alone is shown.
      p.fillRect(e->rect(), bgr(f_.sfondo_));
    } else {
      // The picture is made at the table's pixel size, so the source and target rectangles are the
      // same.
      p.drawImage(e->rect(), f_.immagine_, e->rect());
    }
    // Line controls are not in the recorded drawing. They are drawn over it on every paint, so
    // moving one needs only a repaint, not a replay.
    for (const LineControl* l : f_.linee_) {
      QPen penna(bgr(l->colore()));
      penna.setWidthF(l->spessore());
      penna.setCapStyle(Qt::FlatCap);
      p.setPen(penna);
      p.drawLine(QPointF(l->X1 * f_.ux_, l->Y1 * f_.uy_), QPointF(l->X2 * f_.ux_, l->Y2 * f_.uy_));
    }
    // dipinta_ makes on_prima_pittura fire at most once for each table.
    if (!dipinta_) {
      dipinta_ = true;
      // Queued, so it runs once this paint has been flushed to the screen.
      QTimer::singleShot(0, this, [this] {
        if (f_.on_prima_pittura) Runtime::corrente().esegui_gestore(f_.on_prima_pittura);
      });
    }
  }
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    f_.tabella_ridimensionata();
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (!f_.on_mouse_down) return;
    // Any button other than right or middle counts as left.
    const Pulsante b = e->button() == Qt::RightButton    ? Pulsante::Destro
                       : e->button() == Qt::MiddleButton ? Pulsante::Centrale
                                                         : Pulsante::Sinistro;
    Runtime::corrente().esegui_gestore([this, b] { f_.on_mouse_down(b); });
  }

 private:
  Form& f_;
  bool dipinta_ = false;
};

namespace {

QImage immagine_vuota(QSize dimensione, uint32_t sfondo) {
  // A 0 x 0 table would give a null image, which tela would take for no picture at all. The 96-dpi
  // density makes fonts given in points resolve on the same reference that the text metrics use.
  QImage im(dimensione.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  im.setDotsPerMeterX(kPuntiPerMetro);
  im.setDotsPerMeterY(kPuntiPerMetro);
  im.fill(bgr(sfondo));
  return im;
}

}  // namespace

// The window is built first, and the table is its child, so Qt owns it. tavolo_ is a QPointer and
// reads as null once Qt deletes it.
Form::Form(const std::string& caption) : finestra_(std::make_unique<FormWindow>(*this)) {
  finestra_->setWindowTitle(QString::fromStdString(caption));
  tavolo_ = new TableWidget(*this, finestra_.get());
  finestra_->setCentralWidget(tavolo_);
}

Form::~Form() = default;

QMainWindow* Form::window() const { return finestra_.get(); }
QWidget* Form::table() const { return tavolo_; }
QMenuBar* Form::menuBar() const { return finestra_->menuBar(); }

double Form::widthTwips() const {
  const double dpi = finestra_->screen()->logicalDotsPerInchX();
  // Twips are 1440 an inch. For example, a frame 1280 pixels wide at 96 dpi gives 1280 * 1440 / 96
  // = 19200 twips.
  return finestra_->frameGeometry().width() * 1440.0 / dpi;
}

double Form::heightTwips() const {
  const double dpi = finestra_->screen()->logicalDotsPerInchY();
  return finestra_->frameGeometry().height() * 1440.0 / dpi;
}

QSize Form::area_cliente() const {
  // Before the window first shows, nothing has given the table its place yet.
  if (!finestra_->isVisible()) finestra_->layout()->activate();
  return tavolo_->size();
}

double Form::clientWidthTwips() const {
  return area_cliente().width() * 1440.0 / finestra_->screen()->logicalDotsPerInchX();
}

double Form::clientHeightTwips() const {
  return area_cliente().height() * 1440.0 / finestra_->screen()->logicalDotsPerInchY();
}

bool Form::minimizzata() const { return finestra_->isMinimized(); }

// For example, a 1280-pixel-wide table with setScale(800, 600) gives ux_ = 1280 / 800 = 1.6.
// max(1, ...) keeps a zero-sized table from giving zero pixels per unit. Control geometry is set
// first, then the drawing is replayed at the new scale, then the fonts are fitted.
void Form::setScale(double larghezza, double altezza) {
  scala_w_ = larghezza;
  scala_h_ = altezza;
  griglia_ = true;
  ux_ = std::max(1, tavolo_->width()) / larghezza;
  uy_ = std::max(1, tavolo_->height()) / altezza;
  for (Control* c : controlli_) c->aggiorna_geometria();
  rigenera();
  adatta_controlli();
}

double Form::scalaFont() const {
  // For example, ux_ = 1.6 and uy_ = 1.5 give min 1.5 * 0.625 = 0.9375. The design's 1280 pixels
  // over 800 units give exactly 1.
  return griglia_ ? std::min(ux_, uy_) * kGrigliaPerPixelDesign : 1.0;
}

void Form::adatta_controlli() {
  for (Control* c : controlli_) c->adatta_font();
}

void Form::tabella_ridimensionata() {
  // Until the grid is laid, the scale follows the pixels with ux_ = uy_ = 1. Afterwards the scale
  // is kept and only the picture is rebuilt, at the current ux_ and uy_.
  if (!griglia_) {
    scala_w_ = tavolo_->width();
    scala_h_ = tavolo_->height();
  }
  rigenera();
}

void Form::setBackColor(uint32_t colore) {
  sfondo_ = colore;
  cls();
}

void Form::cls() {
  // The count lets a caller tell whether a drawing made after a known count is still on the table.
  ++pulizie_;
  disegno_.clear();
  stampe_.clear();
  x_ = y_ = 0;
  // The picture is refilled rather than dropped, so it keeps its size.
  if (!immagine_.isNull()) immagine_.fill(bgr(sfondo_));
  tavolo_->update();
}

void Form::rigenera() {
  // The table's size or scale changed: with nothing drawn, no picture is
  // needed until something is.
  immagine_ = QImage();
  // Every recorded operation is replayed in its original order, so later drawing still covers
  // earlier drawing.
  if (!disegno_.empty()) {
    QImage& im = tela();
    for (const Operazione& op : disegno_) disegna(im, op);
  }
  tavolo_->update();
}

QImage& Form::tela() const {
  // immagine_ is mutable, so the const superficie can create it too.
  if (immagine_.isNull()) immagine_ = immagine_vuota(tavolo_->size(), sfondo_);
  return immagine_;
}

const QImage& Form::superficie() const { return tela(); }

void Form::esegui(const Operazione& op) {
  disegno_.push_back(op);
  // A new operation is drawn alone on the existing picture; the full replay happens only in
  // rigenera.
  disegna(tela(), op);
  tavolo_->update();
}

void Form::disegna(QImage& su, const Operazione& op, const QRect* zona) const {
  QPainter p(&su);
  if (zona) p.setClipRect(*zona);
  auto px = [this](double x, double y) {
    // Rounds to the nearest pixel. For example, x = 10 with ux_ = 1.6 gives pixel 16.
    return QPoint(static_cast<int>(std::lround(x * ux_)), static_cast<int>(std::lround(y * uy_)));
  };
  if (const auto* l = std::get_if<Linea>(&op)) {
    // Width 0 is Qt's cosmetic pen: one pixel wide at any scale.
    p.setPen(QPen(bgr(l->colore), 0));
    p.drawLine(px(l->x1, l->y1), px(l->x2, l->y2));
  } else if (const auto* r = std::get_if<Riquadro>(&op)) {
    // Normalizing gives the same rectangle whatever order the corners come in. The outline runs
    // through the corner pixels themselves.
    const QRect q = QRect(px(r->x1, r->y1), px(r->x2, r->y2)).normalized();
    if (r->pieno) {
      p.fillRect(q, bgr(r->colore));
    } else {
      p.setPen(QPen(bgr(r->colore), 0));
      p.drawLine(q.topLeft(), q.topRight());
      p.drawLine(q.topRight(), q.bottomRight());
      p.drawLine(q.bottomRight(), q.bottomLeft());
      p.drawLine(q.bottomLeft(), q.topLeft());
    }
  } else if (const auto* f = std::get_if<Figura>(&op)) {
    if (!f->immagine) return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRectF(f->x * ux_, f->y * uy_, f->w * ux_, f->h * uy_), *f->immagine,
                 QRectF(f->immagine->rect()));
  } else if (const auto* t = std::get_if<Testo>(&op)) {
    p.setRenderHint(QPainter::TextAntialiasing);
    // Text is laid out in grid units and stretched by the painter. Adding the ascent turns y from
    // the top of the text into the baseline that drawText expects.
    p.scale(ux_, uy_);
    p.setFont(font_di_stampa(t->punti));
    p.setPen(bgr(t->colore));
    const QFontMetricsF m = metriche_di_stampa(t->punti);
    p.drawText(QPointF(t->x, t->y + m.ascent()), QString::fromStdString(t->testo));
  }
}

void Form::ristampa(const Testo& t) {
  // The same text printed again at the same place (a name turning white or
  // green) takes the place of the earlier print, so smoothed letters never
  // pile up into a halo.
  auto stessa = [&t](const Operazione& op) {
    const auto* v = std::get_if<Testo>(&op);
    return v && v->testo == t.testo && v->x == t.x && v->y == t.y && v->punti == t.punti;
  };
  // The search is for the latest print with the same text, place and size. Its colour may differ,
  // which is what lets a name change colour.
  const auto vecchia = std::find_if(disegno_.rbegin(), disegno_.rend(), stessa);
  if (vecchia == disegno_.rend()) {
    esegui(t);
    return;
  }
  // The base of the next reverse iterator is the forward iterator to the same element.
  disegno_.erase(std::next(vecchia).base());
  disegno_.push_back(t);
  const QFontMetricsF m = metriche_di_stampa(t.punti);
  const QRectF griglia(t.x, t.y, m.horizontalAdvance(QString::fromStdString(t.testo)), m.height());
  // For example, text at (10, 20), 30 units wide and 12 high, with ux_ = 1.6 and uy_ = 1.5, covers
  // (16, 30, 48 x 18). Grown by 2 on each side, that becomes (14, 28, 52 x 22), which covers the
  // smoothed edges.
  const QRect zona =
      QRectF(griglia.x() * ux_, griglia.y() * uy_, griglia.width() * ux_, griglia.height() * uy_)
          .toAlignedRect()
          .adjusted(-2, -2, 2, 2);
  QImage& im = tela();
  {
    QPainter p(&im);
    p.fillRect(zona, bgr(sfondo_));
  }
  // Background first, then the whole drawing clipped to the zone, so anything else under the text
  // is restored in its order.
  for (const Operazione& op : disegno_) disegna(im, op, &zona);
  tavolo_->update(zona);
}

void Form::line(double x1, double y1, double x2, double y2, uint32_t colore) {
  esegui(Linea{x1, y1, x2, y2, colore});
  // The current position moves to the end point. paintPicture leaves it where it is.
  x_ = x2;
  y_ = y2;
}

void Form::box(double x1, double y1, double x2, double y2, uint32_t colore) {
  esegui(Riquadro{x1, y1, x2, y2, colore, false});
  x_ = x2;
  y_ = y2;
}

void Form::boxFilled(double x1, double y1, double x2, double y2, uint32_t colore) {
  esegui(Riquadro{x1, y1, x2, y2, colore, true});
  x_ = x2;
  y_ = y2;
}

void Form::paintPicture(const std::shared_ptr<const QPixmap>& p, double x, double y, double w,
                        double h) {
  esegui(Figura{p, x, y, w, h});
}

double Form::textWidth(const std::string& testo) const {
  return metriche_di_stampa(punti_).horizontalAdvance(QString::fromStdString(testo));
}

double Form::textHeight() const { return metriche_di_stampa(punti_).height(); }

void Form::print(const std::string& testo, bool a_capo) {
  if (!testo.empty()) {
    // stampe_ keeps every print, repeats included, while the drawing keeps only the latest of
    // identical prints.
    stampe_.push_back(Stampa{testo, x_, y_, punti_, inchiostro_});
    ristampa(Testo{testo, x_, y_, punti_, inchiostro_});
  }
  // Empty text draws nothing but still moves the position. With a_capo, y drops one line height at
  // the current size.
  if (a_capo) {
    x_ = 0;
    y_ += textHeight();
  } else {
    x_ += textWidth(testo);
  }
}

void Form::registra(Control* c) { controlli_.push_back(c); }

void Form::rimuovi(Control* c) {
  // Every occurrence of the control is removed.
  controlli_.erase(std::remove(controlli_.begin(), controlli_.end(), c), controlli_.end());
}

void Form::registra_linea(LineControl* l) { linee_.push_back(l); }

// Repaints the table without replaying the drawing, which is enough after a line control changes.
void Form::ridisegna() { tavolo_->update(); }

void Form::setIcon(const QPixmap& icona) { finestra_->setWindowIcon(QIcon(icona)); }

void Form::show() { finestra_->show(); }

}  // namespace tk
