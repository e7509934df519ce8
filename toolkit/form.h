#pragma once
// The one top-level window: a menu bar over the table, the table's persistent
// drawing surface, its scale (pixels until the game lays its 800 x 600 grid),
// text printing with a current position, and the window's events.

#include <QImage>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "controls.h"

class QMainWindow;
class QMenuBar;
class QWidget;

namespace tk {

class FormWindow;
class TableWidget;

// Design geometry: the window was laid out for a client area of 1280 pixels
// across the 800 grid units, at 12 twips a pixel.
constexpr double kTwipsPerPixelDesign = 12.0;
constexpr double kGrigliaPerPixelDesign = 800.0 / 1280.0;
constexpr double kPixel(double twips) { return twips / kTwipsPerPixelDesign; }

class Form {
 public:
  explicit Form(const std::string& caption);
  ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  QMainWindow* window() const;
  QWidget* table() const;
  QMenuBar* menuBar() const;

  // Outer size of the window in twips, at the screen's real dots per inch.
  double widthTwips() const;
  double heightTwips() const;
  // The client area below the menu bar, in twips: what the grid is laid over.
  double clientWidthTwips() const;
  double clientHeightTwips() const;
  bool minimizzata() const;

  // Scale: ScaleWidth x ScaleHeight units over the client area.
  void setScale(double larghezza, double altezza);
  double scaleWidth() const { return scala_w_; }
  double scaleHeight() const { return scala_h_; }
  double pixelPerUnitaX() const { return ux_; }
  double pixelPerUnitaY() const { return uy_; }
  // The scale the controls' fonts follow: the grid's against the design's,
  // as the table text follows it; 1 until the grid is laid.
  double scalaFont() const;
  // While the window stretches its controls their fonts wait, so that each
  // is fitted once, at its new size and scale, when the stretch is done.
  bool adattamento_rinviato() const { return rinvii_ > 0; }

  // Drawing, in scale units; drawing stays until cleared.
  void setBackColor(uint32_t bgr);  // also erases the drawing
  void setForeColor(uint32_t bgr) { inchiostro_ = bgr; }
  uint32_t foreColor() const { return inchiostro_; }
  void setFontSize(double punti) { punti_ = punti; }
  double fontSize() const { return punti_; }
  double currentY() const { return y_; }
  void setCurrentX(double x) { x_ = x; }
  void setCurrentY(double y) { y_ = y; }
  void cls();
  // How many times the drawing has been erased so far: a drawing made since
  // the latest erase is still on the table.
  int pulizie() const { return pulizie_; }
  void line(double x1, double y1, double x2, double y2, uint32_t bgr);
  void box(double x1, double y1, double x2, double y2, uint32_t bgr);
  void boxFilled(double x1, double y1, double x2, double y2, uint32_t bgr);
  void paintPicture(const std::shared_ptr<const QPixmap>& p, double x, double y, double w,
                    double h);
  // Prints at the current position; `a_capo` ends the line (x back to 0, y one
  // line lower), otherwise the position moves to the end of the text.
  void print(const std::string& testo, bool a_capo);
  double textWidth(const std::string& testo) const;
  double textHeight() const;

  // Every print so far since the last clear, for tests that read the sheet
  // rather than its pixels.
  struct Stampa {
    std::string testo;
    double x, y, punti;
    uint32_t colore;
  };
  const std::vector<Stampa>& stampe() const { return stampe_; }
  // The surface as shown (client area pixels).
  const QImage& superficie() const;

  // Controls register themselves so the window can stretch them.
  void registra(Control* c);
  void rimuovi(Control* c);
  const std::vector<Control*>& controlli() const { return controlli_; }
  void registra_linea(LineControl* l);

  void show();
  void setIcon(const QPixmap& icona);
  void ridisegna();

  // Events.
  std::function<void()> on_resize;
  std::function<void()> on_unload;
  std::function<void(Pulsante)> on_mouse_down;
  // Once, after the table's first paint has reached the screen.
  std::function<void()> on_prima_pittura;

 private:
  friend class FormWindow;
  friend class TableWidget;

  struct Linea {
    double x1, y1, x2, y2;
    uint32_t colore;
  };
  struct Riquadro {
    double x1, y1, x2, y2;
    uint32_t colore;
    bool pieno;
  };
  struct Figura {
    std::shared_ptr<const QPixmap> immagine;
    double x, y, w, h;
  };
  struct Testo {
    std::string testo;
    double x, y, punti;
    uint32_t colore;
  };
  using Operazione = std::variant<Linea, Riquadro, Figura, Testo>;

  void esegui(const Operazione& op);
  // Draws one operation, only inside `zona` when given.
  void disegna(QImage& su, const Operazione& op, const QRect* zona = nullptr) const;
  void ristampa(const Testo& t);
  void rigenera();
  // The surface picture, made at the table's size when first drawn on: until
  // then the table shows its background colour alone.
  QImage& tela() const;
  void tabella_ridimensionata();
  QSize area_cliente() const;
  void adatta_controlli();

  std::unique_ptr<FormWindow> finestra_;
  QPointer<TableWidget> tavolo_;
  double scala_w_ = 0, scala_h_ = 0;
  double ux_ = 1, uy_ = 1;
  bool griglia_ = false;
  int rinvii_ = 0;
  uint32_t sfondo_ = 0xFFFFFF;
  uint32_t inchiostro_ = 0;
  double punti_ = 8.25;
  double x_ = 0, y_ = 0;
  int pulizie_ = 0;
  std::vector<Operazione> disegno_;
  std::vector<Stampa> stampe_;
  mutable QImage immagine_;
  std::vector<Control*> controlli_;
  std::vector<LineControl*> linee_;
};

}  // namespace tk
