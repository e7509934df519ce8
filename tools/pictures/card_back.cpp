/*
 * Paints the card back into a table-green image. The rounded paper comes first, then a red field
 * inset by kMargin and covered with gold diagonals and blue studs, then a gold frame line and a
 * star medallion at the field's centre. The border stroke goes last so it sits over everything
 * inside it. The lying back is the upright image turned a quarter, so both always show the same
 * design.
 */
#include "card_back.h"

#include <QTransform>
#include <cmath>

#include "art.h"
#include "card_face.h"

namespace art {
namespace {

// Inset of the lattice field from each image edge in pixels: a 96 x 154 back gives a field 86 wide
// and 144 tall.
constexpr double kMargin = 5.0;
// Horizontal step between neighbouring diagonals, and the grid step of the studs.
constexpr double kLattice = 12.0;

const QColor kBackRed{150, 22, 30};
const QColor kBackRedDark{96, 10, 18};

void paint_lattice(QPainter& p, const QRectF& field) {
  // Saved and restored so the clip does not reach the frame and medallion drawn afterwards.
  p.save();
  p.setClipRect(field);
  QRadialGradient ground(field.center(), field.height() * 0.7);
  ground.setColorAt(0, kBackRed);
  ground.setColorAt(1, kBackRedDark);
  p.fillRect(field, ground);

  // Diamonds from two families of diagonals, centred on the card so the pattern is symmetric.
  const QPointF c = field.center();
  // Each line spans reach either way from the centre at 45 degrees, so every line crosses the
  // whole field: for 86 x 144 the reach is 230.
  const double reach = field.width() + field.height();
  p.setPen(QPen(QColor(214, 160, 48), 1.0));
  // Each pass draws one line of slope +1 and one of slope -1, and both pass through (c.x + k,
  // c.y).
  for (double k = -reach; k <= reach; k += kLattice) {
    p.drawLine(QPointF(c.x() + k - reach, c.y() - reach),
               QPointF(c.x() + k + reach, c.y() + reach));
    p.drawLine(QPointF(c.x() + k + reach, c.y() - reach),
               QPointF(c.x() + k - reach, c.y() + reach));
  }
  // A small blue stud in the middle of every diamond.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 110, 200));
  for (double y = -reach; y <= reach; y += kLattice) {
    for (double x = -reach; x <= reach; x += kLattice) {
      const QPointF stud(c.x() + x + kLattice / 2, c.y() + y);
      // The nested loop visits about 39 x 39 candidates. Only those inside the field grown by 2 px
      // are drawn, which lets studs cut by the clip at an edge still appear.
      if (field.adjusted(-2, -2, 2, 2).contains(stud)) p.drawEllipse(stud, 1.3, 1.3);
    }
  }
  p.restore();
}

void paint_medallion(QPainter& p, QPointF c) {
  // A 48 x 66 oval centred on c: gold gradient rim, paper inset 4, thin red ring inset 6.5.
  const QRectF oval(c.x() - 24, c.y() - 33, 48, 66);
  p.setPen(QPen(colour::kGoldInk, 1.0));
  QLinearGradient ring(oval.topLeft(), oval.bottomRight());
  ring.setColorAt(0, colour::kGoldLight);
  ring.setColorAt(0.5, colour::kGold);
  ring.setColorAt(1, colour::kGoldDark);
  p.setBrush(ring);
  p.drawEllipse(oval);
  p.setBrush(colour::kPaper);
  p.drawEllipse(oval.adjusted(4, 4, -4, -4));
  p.setPen(QPen(kBackRed, 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(oval.adjusted(6.5, 6.5, -6.5, -6.5));
  // An eight-pointed star, gold and red by turns, on a blue boss.
  for (int k = 0; k < 16; ++k) {
    // Each ray is saved and restored so the translate and rotate never accumulate across the 16
    // steps.
    p.save();
    p.translate(c);
    p.rotate(k * 22.5);
    const bool main_point = k % 2 == 0;
    QPainterPath point;
    point.moveTo(-4.2, 0);
    point.lineTo(0, main_point ? -19.5 : -13);
    point.lineTo(4.2, 0);
    point.closeSubpath();
    p.setBrush(main_point ? colour::kGold : kBackRed);
    p.setPen(QPen(main_point ? colour::kGoldInk : kBackRedDark, 0.7));
    p.drawPath(point);
    p.restore();
  }
  // The boss comes after the rays so it covers their 8.4-wide bases at the centre.
  p.setBrush(colour::kBlue);
  p.setPen(QPen(colour::kGoldInk, 0.8));
  p.drawEllipse(c, 5.0, 5.0);
  p.setBrush(colour::kGoldLight);
  p.setPen(Qt::NoPen);
  p.drawEllipse(c, 1.8, 1.8);
}

}  // namespace

QImage make_back_upright() {
  QImage img(kBackWidth, kBackHeight, QImage::Format_RGB32);
  // RGB32 has no alpha, so the corners outside the rounded outline stay table green.
  img.fill(colour::kTable);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = card_outline(kBackWidth, kBackHeight);
  p.setPen(Qt::NoPen);
  p.setBrush(colour::kPaper);
  p.drawPath(outline);

  const QRectF field(kMargin, kMargin, kBackWidth - 2 * kMargin, kBackHeight - 2 * kMargin);
  paint_lattice(p, field);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour::kGold, 1.4));
  // Gold frame 2 px inside the field edge, drawn over the lattice.
  p.drawRect(field.adjusted(2, 2, -2, -2));
  paint_medallion(p, field.center());

  p.setPen(QPen(colour::kBorder, 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(outline);
  return img;
}

QImage make_back_lying() {
  QTransform quarter;
  quarter.rotate(90);
  // QImage::transformed shifts the rotated result back to the origin, so width and height simply
  // swap.
  return make_back_upright().transformed(quarter);
}

}  // namespace art
