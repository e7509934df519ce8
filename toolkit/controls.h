#pragma once
// The controls of the table window: pictures, text boxes, the list box, the
// command button and line controls, with the properties and events the game
// uses. Positions and sizes are in the form's current scale units (pixels
// until the grid is laid, then the 800 x 600 grid); each control keeps its
// place in physical pixels, so laying the grid again changes what the numbers
// mean, not where the control stands.

#include <QColor>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fonts.h"

namespace tk {

class Form;

// Colours as the game writes them: 0xBBGGRR.
QColor bgr(uint32_t colore);

enum class Pulsante { Sinistro = 1, Destro = 2, Centrale = 4 };

class Control {
 public:
  explicit Control(Form& form) : form_(form) {}
  virtual ~Control() = default;

  double left() const;
  double top() const;
  double width() const;
  double height() const;
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top);
  void move(double left, double top, double width, double height);

  bool visible() const { return visibile_; }
  void setVisible(bool v);

  // Every control of the window can be stretched with it.
  virtual QWidget* widget() const = 0;

  // Lays the widget where the physical rectangle says.
  void aggiorna_geometria();

  // A control's font follows the window's scale (Form::scalaFont): its design
  // size at that scale, made smaller where its text would not show whole in
  // its box. The font is fitted when the control stands visible on the table
  // and its box, the scale or its text has changed since the last fit; a
  // hidden control, or one parked off the table, waits until it comes on.
  void adatta_font();

 protected:
  // Sets the font for `scala`; the controls that show text override it.
  virtual void adatta(double /*scala*/) {}
  virtual bool ha_testo() const { return false; }
  // What the control shows has changed: it is fitted again.
  void testo_cambiato();
  // The widget when it has been built; a control that builds its widget only
  // when first shown keeps its place and state itself until then.
  virtual QWidget* widget_costruito() const { return widget(); }

  Form& form_;
  double px_x_ = 0, px_y_ = 0, px_w_ = 0, px_h_ = 0;
  bool visibile_ = true;

 private:
  bool sul_tavolo() const;
  bool font_valido_ = false;
  double scala_adattata_ = 0;
  QSize misura_adattata_;
};

class PictureWidget;

class Picture : public Control {
 public:
  Picture(Form& form, int indice);
  ~Picture() override;

  int indice() const { return indice_; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }

  // The picture shown, stretched to the control. Shared: assigning one
  // control's picture to another hands over the same image, not a copy.
  std::shared_ptr<const QPixmap> picture() const { return immagine_; }
  void setPicture(std::shared_ptr<const QPixmap> p);

  // 0 brings the control to the front, 1 sends it to the back.
  void zOrder(int posizione);

  std::function<void(int indice, Pulsante)> on_mouse_down;
  std::function<void(int indice, Pulsante)> on_mouse_up;
  std::function<void(int indice)> on_click;

  QWidget* widget() const override;

 private:
  friend class PictureWidget;
  int indice_;
  std::string tag_;
  std::shared_ptr<const QPixmap> immagine_;
  QPointer<PictureWidget> w_;
};

class TextBox : public Control {
 public:
  enum class Tipo { Riga, Righe };
  struct Aspetto {
    Tipo tipo = Tipo::Righe;
    bool sola_lettura = true;
    // A box with a scroll bar may hold more lines than it shows at once.
    bool barra_verticale = false;
    bool centrato = false;
    // Each line of the text stands whole on a line of the box, blanks and
    // all, never wrapped.
    bool righe_intere = false;
    // When more than 0, the box shows its text in lines of this many
    // characters, whatever its font.
    int colonne = 0;
    uint32_t sfondo = 0xFFFFFF;
    uint32_t testo = 0x000000;
    double punti_font = kPuntiPredefiniti;
    int lunghezza_massima = 0;  // 0: no limit
    bool tabulazione = true;
    // Texts the box is fitted for besides its own: the widest it will hold,
    // so that its font stays put while its text changes.
    std::vector<std::string> campioni;
    // Hidden at the start: the box is built when first shown or asked for,
    // so the window shows sooner.
    bool nascosta = false;
  };
  TextBox(Form& form, int indice, const Aspetto& aspetto);
  ~TextBox() override;

  int indice() const { return indice_; }
  const Aspetto& aspetto() const { return aspetto_; }
  std::string text() const;
  void setText(const std::string& t);
  void zOrder(int posizione);
  // Characters the box refuses to take in, typed or pasted.
  void rifiuta_caratteri(const std::string& caratteri);
  void setCampioni(std::vector<std::string> testi);

  std::function<void(int indice)> on_click;
  std::function<void(int indice)> on_change;

  // Builds the box if it is not built yet.
  QWidget* widget() const override;
  bool costruita() const { return righe_ || riga_; }
  void costruisci();

 protected:
  QWidget* widget_costruito() const override;
  void adatta(double scala) override;
  bool ha_testo() const override { return true; }

 private:
  // Where a one-line box lays its line of text, in the widget's pixels.
  QRect area_riga() const;
  // The part of a box of lines that shows its text, in the widget's pixels.
  QSize area_righe() const;
  void adatta_riga(double scala);
  void adatta_righe(double scala);
  // A one-line box refits only when a new text is wider than its font allows.
  void riga_cambiata();

  int indice_;
  Aspetto aspetto_;
  // Its text as given: what a box in columns shows, and what a box not built
  // yet will show.
  std::string testo_;
  QPointer<QTextEdit> righe_;
  QPointer<QLineEdit> riga_;
  // Until the box is built: the characters it will refuse, and a bare hidden
  // widget that holds its place among the controls' layers.
  std::string rifiutati_;
  QPointer<QWidget> segnaposto_;
};

class ListBox : public Control {
 public:
  ListBox(Form& form, const std::vector<std::string>& voci);
  ~ListBox() override;
  int listIndex() const;
  int count() const;
  std::function<void()> on_click;
  QWidget* widget() const override;

 protected:
  void adatta(double scala) override;
  bool ha_testo() const override { return true; }

 private:
  QPointer<QListWidget> w_;
};

class CommandButton : public Control {
 public:
  CommandButton(Form& form, const std::string& didascalia, uint32_t sfondo);
  ~CommandButton() override;
  std::function<void()> on_click;
  QWidget* widget() const override;
  // Presses the button as a click would.
  void premi() const;

 protected:
  void adatta(double scala) override;
  bool ha_testo() const override { return true; }

 private:
  QPointer<QPushButton> w_;
};

// A line drawn above the table surface and below every other control. Its end
// points are grid units, so it follows the grid by itself.
class LineControl {
 public:
  LineControl(Form& form, uint32_t colore, int spessore);
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  void setPoints(double x1, double y1, double x2, double y2);
  uint32_t colore() const { return colore_; }
  int spessore() const { return spessore_; }

 private:
  Form& form_;
  uint32_t colore_;
  int spessore_;
};

// A group of controls addressed by index, as the game's control arrays.
template <class T>
class ControlArray {
 public:
  T& operator[](int i) { return *membri_.at(static_cast<size_t>(i - primo_)); }
  const T& operator[](int i) const { return *membri_.at(static_cast<size_t>(i - primo_)); }
  void aggiungi(std::unique_ptr<T> m) {
    if (membri_.empty()) primo_ = m->indice();
    membri_.push_back(std::move(m));
  }
  int lbound() const { return primo_; }
  int ubound() const { return primo_ + static_cast<int>(membri_.size()) - 1; }

 private:
  int primo_ = 0;
  std::vector<std::unique_ptr<T>> membri_;
};

}  // namespace tk
