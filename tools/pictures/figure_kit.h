// Small drawing kit for the court figures: smooth outlines through points and filled shapes
// with a dark contour, in a figure's own units.
#pragma once

#include <initializer_list>

#include "art.h"

namespace art {

// A closed curve through the points (Catmull-Rom, as cubic Béziers).
QPainterPath blob(std::initializer_list<QPointF> points);
// An open curve through the points.
QPainterPath curve(std::initializer_list<QPointF> points);

class Kit {
 public:
  // `unit_px` is the size in pixels of one figure unit, so contours keep a pixel width.
  Kit(QPainter& p, double unit_px) : p_(p), unit_px_(unit_px) {}

  QPainter& painter() { return p_; }
  double unit_px() const { return unit_px_; }
  QPen ink(double px = 0.8, const QColor& c = colour::kInk) const {
    return line_pen(c, px, unit_px_);
  }
  void fill(const QPainterPath& path, const QBrush& brush, double px = 0.8);
  void fill(const QPainterPath& path, const QBrush& brush, const QPen& pen);
  void stroke(const QPainterPath& path, const QColor& c, double px);
  void dot(QPointF at, double r, const QColor& c);

 private:
  QPainter& p_;
  double unit_px_;
};

// A face seen from the front, `r` units across half its height: skin, eyes, nose, mouth.
void paint_face(Kit& k, QPointF centre, double r, bool beard, const QColor& hair);

// Where a figure's free hand is, and the size and slant of the suit sign it holds.
struct Held {
  QPointF hand;
  double height;
  double angle;
};

// A staff or a hilt is gripped from the front, so it is drawn before the hand; a coin or a cup
// sits on the fingers and is drawn after.
bool gripped(Suit suit);
void paint_held(Kit& k, Suit suit, const Held& held);

// An arm, leg or sleeve: a tube of `width` units along the curve, with a contour.
void limb(Kit& k, const QPainterPath& centre_line, double width, const QBrush& brush);
void paint_hand(Kit& k, QPointF at, double r);

// A gradient giving a garment some roundness, lit from the upper left.
QLinearGradient cloth(const QRectF& box, const QColor& c);

}  // namespace art
