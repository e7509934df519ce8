/*
 * Paints the court figures. paint_figure draws a framed panel, fits a 100 x 240 unit box into it
 * at the largest uniform scale, centred, and hands a Kit to the Knave, Horse or King painter; any
 * other value gets the King. Each figure paints back to front: ground shadow, legs or robes, body,
 * arms, the held sign before or after its hand depending on gripped, then the head. paint_laurel
 * is drawn in card pixels, not figure units, and rings the large ace coin.
 */
#include "figures.h"

#include <QtMath>

#include "figure_kit.h"
#include "horse.h"
#include "suit_signs.h"

namespace art {
namespace {

using namespace colour;

const QColor kHairBrown{110, 66, 30};
const QColor kHairGrey{200, 196, 188};
const QColor kShoe{60, 36, 24};

// The panel is filled with paper first, then with a gradient from paper to suit ink at alpha 18,
// so the faint tint blends over paper and not over what lay beneath.
void paint_frame(QPainter& p, Suit suit, const QRectF& panel) {
  QLinearGradient ground(panel.topLeft(), panel.bottomLeft());
  QColor tint = suit_ink(suit);
  tint.setAlpha(18);
  ground.setColorAt(0, kPaper);
  ground.setColorAt(1, tint);
  p.setPen(Qt::NoPen);
  p.setBrush(kPaper);
  p.drawRect(panel);
  p.setBrush(ground);
  p.drawRect(panel);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(suit_ink(suit), 1.0));
  p.drawRect(panel.adjusted(0.5, 0.5, -0.5, -0.5));
  p.setPen(QPen(kGold, 0.8));
  p.drawRect(panel.adjusted(2.5, 2.5, -2.5, -2.5));
}

// Hand position in figure units, sign height and slant. The Bastoni height of 150 exceeds
// kStaffLength, so that staff is narrowed.
Held knave_holds(Suit suit) {
  switch (suit) {
    case Suit::Denari:
      return {{78, 80}, 32, 0};
    case Suit::Coppe:
      return {{76, 106}, 36, 0};
    case Suit::Bastoni:
      return {{78, 118}, 150, 4};
    case Suit::Spade:
      return {{80, 118}, 100, 0};
  }
  // Reached only by a Suit outside the four listed, giving a zeroed Held.
  return {};
}

Held king_holds(Suit suit) {
  switch (suit) {
    case Suit::Denari:
      return {{70, 112}, 34, 0};
    case Suit::Coppe:
      return {{72, 112}, 40, 0};
    case Suit::Bastoni:
      return {{78, 116}, 150, 3};
    case Suit::Spade:
      return {{80, 118}, 104, 0};
  }
  return {};
}

void paint_knave(Kit& k, Suit suit) {
  const QColor garment = suit_garment(suit);
  const QColor trim = suit_trim(suit);
  const Held held = knave_holds(suit);
  k.painter().setBrush(QColor(0, 0, 0, 40));
  k.painter().setPen(Qt::NoPen);
  // Ground shadow near the bottom of the 240-unit box.
  k.painter().drawEllipse(QPointF(50, 229), 30, 4.5);

  // Parti-coloured hose and pointed shoes.
  k.fill(blob({{35, 146}, {47, 146}, {46, 186}, {44, 222}, {36, 222}, {35, 186}}), trim);
  k.fill(blob({{53, 146}, {65, 146}, {65, 186}, {64, 222}, {56, 222}, {54, 186}}), garment);
  k.fill(blob({{25, 228}, {33, 219}, {45, 219}, {46, 228}}), kShoe);
  k.fill(blob({{54, 228}, {55, 219}, {67, 219}, {75, 228}}), kShoe);

  // Tunic skirt and doublet.
  const QRectF body(26, 60, 48, 94);
  k.fill(blob({{38, 114}, {62, 114}, {67, 132}, {73, 152}, {50, 156}, {27, 152}, {33, 132}}),
         cloth(body, garment));
  // An outline-only fill. Unlike ink, this pen passes 1 rather than the Kit's unit size.
  k.fill(curve({{27, 151}, {50, 155}, {73, 151}}), Qt::NoBrush, line_pen(trim, 4, 1));
  k.fill(blob({{34, 64}, {50, 61}, {66, 64}, {64, 92}, {61, 118}, {50, 120}, {39, 118}, {36, 92}}),
         cloth(body, garment));
  // Five gold buttons, every 10 units from 72 to 112.
  for (double y = 72; y <= 112; y += 10) k.dot({50, y}, 1.6, kGold);
  QPainterPath belt;
  belt.addRoundedRect(QRectF(37, 113, 26, 6), 2, 2);
  k.fill(belt, kShoe);
  k.fill(blob({{47, 113}, {53, 113}, {53, 119}, {47, 119}}), kGold, 0.5);

  // The idle arm down at the side, the other reaching for the sign.
  limb(k, curve({{32, 70}, {27, 100}, {27, 128}}), 9, cloth(body, garment));
  paint_hand(k, {27, 132}, 4.5);
  // The reaching arm ends exactly at held.hand, so arm, sign and hand meet.
  limb(k, curve({{68, 70}, {80, 96}, held.hand}), 9, cloth(body, garment));
  k.fill(blob({{22, 66}, {34, 60}, {40, 70}, {36, 86}, {24, 84}}), cloth(body, trim));
  k.fill(blob({{78, 66}, {66, 60}, {60, 70}, {64, 86}, {76, 84}}), cloth(body, trim));
  // A staff or hilt goes before the hand so the fingers cover the grip.
  if (gripped(suit)) paint_held(k, suit, held);
  paint_hand(k, held.hand, 4.5);

  // Collar, head, hair and a feathered cap.
  k.fill(blob({{44, 48}, {56, 48}, {56, 62}, {44, 62}}), kSkinShade, 0.6);
  k.fill(blob({{38, 60}, {50, 56}, {62, 60}, {50, 66}}), Qt::white, 0.6);
  k.fill(blob({{36, 38},
               {38, 24},
               {50, 19},
               {62, 24},
               {64, 38},
               {65, 54},
               {57, 50},
               {50, 51},
               {43, 50},
               {35, 54}}),
         kHairBrown);
  paint_face(k, {50, 40}, 12, false, kHairBrown);
  k.fill(curve({{62, 24}, {74, 12}, {88, 6}, {80, 14}, {66, 26}}), QColor(250, 250, 245), 0.7);
  k.stroke(curve({{63, 25}, {76, 13}, {87, 7}}), QColor(160, 160, 150), 0.5);
  k.fill(blob({{34, 31}, {38, 22}, {50, 17}, {64, 19}, {70, 26}, {64, 31}, {50, 29}}),
         cloth(QRectF(34, 16, 36, 16), garment));
  k.fill(curve({{35, 31}, {50, 29}, {65, 31}}), Qt::NoBrush, line_pen(trim, 3, 1));

  // A coin or cup is drawn last, over the hand and everything else.
  if (!gripped(suit)) paint_held(k, suit, held);
}

void paint_ermine(Kit& k, const QPainterPath& band) {
  k.fill(band, QColor(252, 252, 248), 0.6);
  const QRectF box = band.boundingRect();
  k.painter().save();
  k.painter().setClipPath(band);
  // Rows start 3 below the band top and run every 7. The x start shifts by fmod(y, 2) * 2, so with
  // the front strip's top of 118 the rows at 121, 128, 135 start 2, 0, 2 units in.
  for (double y = box.top() + 3; y < box.bottom(); y += 7)
    for (double x = box.left() + 2 + std::fmod(y, 2.0) * 2; x < box.right(); x += 7)
      k.dot({x, y}, 0.9, kInk);
  // Removes the band clip before the next shape.
  k.painter().restore();
}

void paint_king(Kit& k, Suit suit) {
  const QColor garment = suit_garment(suit);
  const QColor mantle = suit_trim(suit);
  const Held held = king_holds(suit);
  k.painter().setBrush(QColor(0, 0, 0, 40));
  k.painter().setPen(Qt::NoPen);
  k.painter().drawEllipse(QPointF(50, 229), 36, 4.5);
  const QRectF body(14, 60, 72, 170);

  // The mantle is painted first and wider, so it shows behind the robe's edges.
  k.fill(blob({{30, 64}, {70, 64}, {78, 120}, {88, 226}, {50, 229}, {12, 226}, {22, 120}}),
         cloth(body, mantle));
  k.fill(blob({{36, 66}, {64, 66}, {68, 120}, {76, 224}, {50, 227}, {24, 224}, {32, 120}}),
         cloth(body, garment));
  k.fill(blob({{36, 227}, {40, 220}, {48, 222}, {47, 229}}), kShoe);
  k.fill(blob({{53, 229}, {52, 222}, {60, 220}, {64, 227}}), kShoe);
  QPainterPath front;
  // An ermine strip 8 wide down the robe front, from 118 to 224.
  front.addRect(QRectF(46, 118, 8, 106));
  paint_ermine(k, front);
  QPainterPath hem = blob({{25, 217}, {50, 220}, {75, 217}, {76, 225}, {50, 228}, {24, 225}});
  paint_ermine(k, hem);
  QPainterPath belt;
  belt.addRoundedRect(QRectF(33, 112, 34, 7), 2, 2);
  k.fill(belt, cloth(belt.boundingRect(), kGold), 0.6);
  k.dot({50, 115.5}, 2.2, kRed);

  // Wide sleeves: one hand on the belt, the other holding the sign.
  limb(k, curve({{34, 74}, {27, 98}, {38, 114}}), 12, cloth(body, garment));
  paint_hand(k, {40, 114}, 4.5);
  limb(k, curve({{66, 74}, {76, 96}, held.hand}), 12, cloth(body, garment));
  if (gripped(suit)) paint_held(k, suit, held);
  paint_hand(k, held.hand, 4.5);
  // The ermine collar comes after the arms so it covers the tops of the sleeves.
  paint_ermine(k, blob({{28, 70}, {50, 60}, {72, 70}, {70, 82}, {50, 88}, {30, 82}}));

  // Long grey hair, beard and the crown.
  k.fill(blob({{36, 40},
               {38, 28},
               {50, 24},
               {62, 28},
               {64, 40},
               {66, 62},
               {58, 60},
               {50, 64},
               {42, 60},
               {34, 62}}),
         kHairGrey);
  paint_face(k, {50, 44}, 12, true, kHairGrey);
  QPainterPath crown;
  crown.moveTo(36, 35);
  crown.lineTo(35, 19);
  crown.lineTo(42, 27);
  crown.lineTo(46, 15);
  crown.lineTo(50, 25);
  crown.lineTo(54, 15);
  crown.lineTo(58, 27);
  crown.lineTo(65, 19);
  crown.lineTo(64, 35);
  crown.quadTo(50, 38, 36, 35);
  crown.closeSubpath();
  k.fill(crown, cloth(crown.boundingRect(), kGold));
  // A pale pearl on each of the crown's four tips.
  for (QPointF tip : {QPointF(35, 19), QPointF(46, 15), QPointF(54, 15), QPointF(65, 19)})
    k.dot(tip, 1.7, QColor(255, 250, 235));
  k.dot({43, 32}, 1.8, kRed);
  k.dot({50, 33}, 2.0, kBlue);
  k.dot({57, 32}, 1.8, kRed);

  if (!gripped(suit)) paint_held(k, suit, held);
}

}  // namespace

void paint_figure(QPainter& p, Suit suit, int value, const QRectF& panel) {
  paint_frame(p, suit, panel);
  // Figures are drawn in a box 100 units wide and 240 tall, fitted into the panel.
  const double scale = std::min(panel.width() / 100.0, panel.height() / 240.0);
  p.save();
  // The 1-unit inset keeps the figure off the panel's outer ink line.
  p.setClipRect(panel.adjusted(1, 1, -1, -1));
  p.translate(panel.center().x() - 50 * scale, panel.center().y() - 120 * scale);
  p.scale(scale, scale);
  // The Kit gets the scale so contours keep their pixel width.
  Kit k(p, scale);
  if (value == kKnave)
    paint_knave(k, suit);
  else if (value == kHorse)
    paint_horse_and_rider(k, suit);
  else
    paint_king(k, suit);
  p.restore();
}

void paint_laurel(QPainter& p, QPointF centre, double radius) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  for (int side : {-1, 1}) {
    QPainterPath stem;
    // Each stem is 21 points on the circle from 100 degrees down to -40 in steps of 7. In Qt y
    // grows downward, so each branch starts below the centre and climbs its side. side -1 mirrors
    // it left.
    for (int step = 0; step <= 20; ++step) {
      const double t = qDegreesToRadians(100.0 - step * 7.0);
      const QPointF at(centre.x() + side * radius * std::cos(t), centre.y() + radius * std::sin(t));
      if (step == 0)
        stem.moveTo(at);
      else
        stem.lineTo(at);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreenDark, 1.0));
    p.drawPath(stem);
    // Nine pairs of leaves from 86 degrees down to -26, each pair two ellipses tilted plus and
    // minus 40 degrees.
    for (int leaf = 1; leaf <= 9; ++leaf) {
      const double deg = 100.0 - leaf * 14.0;
      const double t = qDegreesToRadians(deg);
      p.save();
      p.translate(centre.x() + side * radius * std::cos(t), centre.y() + radius * std::sin(t));
      p.rotate(side * (90 - deg) + (side > 0 ? 180 : 0));
      for (int flank : {-1, 1}) {
        p.save();
        p.rotate(flank * 40);
        // Odd leaves are plain green, even ones lighter.
        p.setBrush(leaf % 2 ? kGreen : kGreen.lighter(120));
        p.setPen(QPen(kGreenDark, 0.6));
        p.drawEllipse(QPointF(0, -4.0), 1.9, 4.2);
        p.restore();
      }
      p.restore();
    }
  }
  p.setBrush(kRed);
  p.setPen(QPen(kRedDark, 0.7));
  // The knot sits just below the circle, where the branches start.
  const QPointF knot = centre + QPointF(0, radius + 1);
  p.drawEllipse(knot, 3.0, 2.4);
  p.restore();
}

}  // namespace art
