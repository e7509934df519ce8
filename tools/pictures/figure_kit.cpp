/*
 * Drawing helpers for the court figures. through turns a list of points into a smooth Catmull-Rom
 * path: blob closes it, curve leaves it open. Kit wraps a painter and sets brush and pen before
 * every draw, taking contour widths from line_pen with its unit_px so they stay in pixels whatever
 * the figure's scale. Faces, held signs, limbs and hands build on Kit.
 */
#include "figure_kit.h"

#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>
#include <vector>

#include "suit_signs.h"

namespace art {
namespace {

QPainterPath through(const std::vector<QPointF>& v, bool closed) {
  QPainterPath path;
  const int n = static_cast<int>(v.size());
  // With fewer than two points there is nothing to join, so the path is empty.
  if (n < 2) return path;
  auto at = [&](int i) {
    // Wrapping by ((i % n) + n) % n turns i = -1 into n - 1.
    if (closed) return v[(i % n + n) % n];
    // Open curves repeat their end points, so at(-1) is v[0].
    return v[std::clamp(i, 0, n - 1)];
  };
  path.moveTo(v[0]);
  // A closed curve needs one more segment, back to v[0].
  const int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const QPointF p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Uniform Catmull-Rom tangents as Bézier control points, so the path passes through every
    // point. For (0,0), (6,0), (12,6) the first open segment has controls (1,0) and (4,-1).
    path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
  }
  if (closed) path.closeSubpath();
  return path;
}

}  // namespace

QPainterPath blob(std::initializer_list<QPointF> points) { return through(points, true); }
QPainterPath curve(std::initializer_list<QPointF> points) { return through(points, false); }

void Kit::fill(const QPainterPath& path, const QBrush& brush, double px) {
  // px is a pixel width, turned into a pen by ink.
  fill(path, brush, ink(px));
}

void Kit::fill(const QPainterPath& path, const QBrush& brush, const QPen& pen) {
  // Passing Qt::NoBrush gives an outline only; the figures use this for trim bands.
  p_.setBrush(brush);
  p_.setPen(pen);
  p_.drawPath(path);
}

void Kit::stroke(const QPainterPath& path, const QColor& c, double px) {
  p_.setBrush(Qt::NoBrush);
  p_.setPen(ink(px, c));
  p_.drawPath(path);
}

void Kit::dot(QPointF at, double r, const QColor& c) {
  p_.setBrush(c);
  p_.setPen(Qt::NoPen);
  // A dot has no contour.
  p_.drawEllipse(at, r, r);
}

QLinearGradient cloth(const QRectF& box, const QColor& c) {
  // Diagonal light: 135% at the top left, the base colour at 0.45, 140% darker at the bottom
  // right.
  QLinearGradient g(box.topLeft(), box.bottomRight());
  g.setColorAt(0.0, c.lighter(135));
  g.setColorAt(0.45, c);
  g.setColorAt(1.0, c.darker(140));
  return g;
}

void paint_face(Kit& k, QPointF c, double r, bool beard, const QColor& hair) {
  const double x = c.x(), y = c.y();
  // The gradient's centre sits up and left of the face, so the lower right falls into kSkinShade.
  QRadialGradient skin(QPointF(x - 0.3 * r, y - 0.3 * r), 1.3 * r);
  skin.setColorAt(0, colour::kSkin.lighter(106));
  skin.setColorAt(1, colour::kSkinShade);
  k.fill(blob({{x, y - r},
               {x + 0.78 * r, y - 0.55 * r},
               {x + 0.8 * r, y + 0.25 * r},
               {x + 0.4 * r, y + 0.85 * r},
               {x, y + r},
               {x - 0.4 * r, y + 0.85 * r},
               {x - 0.8 * r, y + 0.25 * r},
               {x - 0.78 * r, y - 0.55 * r}}),
         skin, 0.7);
  // Brows, eyes, nose, cheeks and mouth.
  k.stroke(curve({{x - 0.55 * r, y - 0.22 * r},
                  {x - 0.32 * r, y - 0.32 * r},
                  {x - 0.12 * r, y - 0.24 * r}}),
           hair.darker(130), 0.7);
  k.stroke(curve({{x + 0.12 * r, y - 0.24 * r},
                  {x + 0.32 * r, y - 0.32 * r},
                  {x + 0.55 * r, y - 0.22 * r}}),
           hair.darker(130), 0.7);
  // Eyes 0.32r either side of centre, with radius 0.1r.
  k.dot({x - 0.32 * r, y - 0.06 * r}, 0.1 * r, colour::kInk);
  k.dot({x + 0.32 * r, y - 0.06 * r}, 0.1 * r, colour::kInk);
  k.stroke(
      curve(
          {{x + 0.02 * r, y - 0.1 * r}, {x - 0.06 * r, y + 0.25 * r}, {x + 0.08 * r, y + 0.3 * r}}),
      colour::kSkinShade.darker(130), 0.6);
  // Alpha 110 lets the skin show through the cheeks.
  k.dot({x - 0.45 * r, y + 0.3 * r}, 0.16 * r, QColor(240, 150, 140, 110));
  k.dot({x + 0.45 * r, y + 0.3 * r}, 0.16 * r, QColor(240, 150, 140, 110));
  if (beard) {
    // The beard runs from the cheek line to 1.85r below centre and covers the chin. The moustache
    // and lips are drawn over it.
    k.fill(blob({{x - 0.8 * r, y + 0.1 * r},
                 {x - 0.5 * r, y + 0.55 * r},
                 {x, y + 0.48 * r},
                 {x + 0.5 * r, y + 0.55 * r},
                 {x + 0.8 * r, y + 0.1 * r},
                 {x + 0.65 * r, y + 1.2 * r},
                 {x, y + 1.85 * r},
                 {x - 0.65 * r, y + 1.2 * r}}),
           hair, 0.7);
    k.stroke(curve({{x - 0.35 * r, y + 0.5 * r}, {x, y + 0.4 * r}, {x + 0.35 * r, y + 0.5 * r}}),
             hair.darker(140), 0.8);
    k.stroke(curve({{x - 0.18 * r, y + 0.68 * r}, {x + 0.18 * r, y + 0.68 * r}}),
             QColor(170, 60, 60), 0.8);
  } else {
    k.stroke(curve({{x - 0.2 * r, y + 0.55 * r}, {x, y + 0.62 * r}, {x + 0.2 * r, y + 0.55 * r}}),
             QColor(190, 60, 60), 0.9);
  }
}

}  // namespace art

namespace art {

constexpr double kStaffLength = 80.0;

bool gripped(Suit suit) { return suit == Suit::Bastoni || suit == Suit::Spade; }

// The held sign is placed so its grip lands on held.hand. That works for either draw order, which
// gripped decides.
void paint_held(Kit& k, Suit suit, const Held& held) {
  // Offsets of the grip from the sign's centre, in sign heights.
  QPointF grip;
  switch (suit) {
    case Suit::Denari:
      grip = {0.03, 0.45};
      break;
    case Suit::Coppe:
      grip = {0.0, 0.47};
      break;
    case Suit::Bastoni:
      grip = {0.0, 0.22};
      break;
    case Suit::Spade:
      grip = {0.0, 0.3};
      break;
  }
  QTransform turn;
  turn.rotate(held.angle);
  // The grip offset is scaled by the sign height and turned with it, then subtracted from the
  // hand. A baton of 150 at angle 0 has grip (0, 33), so its centre is 33 units above the hand.
  const QPointF centre = held.hand - turn.map(grip * held.height);
  QPainter& p = k.painter();
  p.save();
  p.translate(centre);
  p.rotate(held.angle);
  // A baton long enough to be a staff keeps a staff's girth.
  if (suit == Suit::Bastoni && held.height > kStaffLength) p.scale(kStaffLength / held.height, 1.0);
  // The slant is already in the painter, so the sign gets angle 0.
  draw_sign(p, suit, QPointF(0, 0), held.height, 0, false);
  p.restore();
}

void limb(Kit& k, const QPainterPath& centre_line, double width, const QBrush& brush) {
  QPainterPathStroker stroker;
  stroker.setWidth(width);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  // The stroker outlines the centre line as a tube with round ends. simplified merges the overlaps
  // so one contour is filled.
  k.fill(stroker.createStroke(centre_line).simplified(), brush, 0.7);
}

void paint_hand(Kit& k, QPointF at, double r) {
  k.fill(blob({{at.x() - r, at.y() - 0.3 * r},
               {at.x(), at.y() - r},
               {at.x() + r, at.y() - 0.2 * r},
               {at.x() + 0.6 * r, at.y() + 0.8 * r},
               {at.x() - 0.5 * r, at.y() + 0.8 * r}}),
         colour::kSkin, 0.6);
}

}  // namespace art
