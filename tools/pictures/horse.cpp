/*
 * Paints the Horse court card in figure units. A ground shadow comes first, then the horse back to
 * front: far legs, tail, body, neck, head, ears, mane, near legs, saddle cloth and bridle. The
 * rider is drawn last, scaled 1.2 about the saddle point. The coat depends on the suit. The
 * garment and trim colours are passed to the horse swapped, so the saddle cloth takes trim and its
 * fringe takes garment.
 */
#include "horse.h"

namespace art {
namespace {

using namespace colour;

// Fixed point of the rider's scaling: other points move 1.2 times further from it. The rider's
// face centre (58,73) lands at about (57.6, 60.4).
const QPointF kSaddle{60, 136};
constexpr double kRiderScale = 1.2;

struct Coat {
  QColor hide, mane;
};

Coat coat_of(Suit suit) {
  switch (suit) {
    case Suit::Denari:
      return {{246, 242, 232}, {176, 170, 160}};
    case Suit::Coppe:
      return {{176, 98, 46}, {70, 36, 20}};
    case Suit::Bastoni:
      return {{196, 196, 200}, {90, 90, 96}};
    case Suit::Spade:
      return {{72, 56, 46}, {28, 20, 16}};
  }
  // Reached only by a Suit outside the four listed.
  return {};
}

// Given in the rider's own units, before the 1.2 scale.
Held rider_holds(Suit suit) {
  switch (suit) {
    case Suit::Denari:
      return {{80, 80}, 28, 0};
    case Suit::Coppe:
      return {{80, 88}, 32, 0};
    case Suit::Bastoni:
      return {{76, 104}, 84, 6};
    case Suit::Spade:
      return {{76, 100}, 88, 12};
  }
  return {};
}

void paint_horse(Kit& k, const Coat& coat, const QColor& cloth_colour, const QColor& trim) {
  const QRectF box(4, 88, 92, 140);
  const QBrush hide = cloth(box, coat.hide);
  // The far legs use this flat, darker colour, not the gradient, so they read as behind the body.
  const QColor far = coat.hide.darker(125);
  const QColor hoof{50, 40, 34};

  // Far legs, then the tail.
  limb(k, curve({{34, 160}, {31, 192}, {30, 222}}), 7, far);
  limb(k, curve({{78, 158}, {82, 190}, {84, 222}}), 7, far);
  k.fill(blob({{26, 219}, {34, 219}, {34, 226}, {26, 226}}), hoof, 0.5);
  k.fill(blob({{80, 219}, {88, 219}, {88, 226}, {80, 226}}), hoof, 0.5);
  k.fill(blob({{84, 140}, {92, 150}, {95, 172}, {93, 196}, {88, 186}, {86, 166}, {82, 150}}),
         coat.mane);

  // Body, neck and head.
  k.fill(blob({{30, 142},
               {44, 133},
               {62, 135},
               {80, 134},
               {90, 146},
               {86, 162},
               {74, 170},
               {56, 171},
               {38, 168},
               {28, 158}}),
         hide);
  // The neck is painted over the front of the body, and the head over the neck.
  k.fill(
      blob({{30, 154}, {26, 132}, {19, 112}, {20, 100}, {30, 95}, {38, 108}, {44, 132}, {44, 148}}),
      hide);
  k.fill(blob({{19, 98}, {28, 95}, {31, 104}, {24, 117}, {14, 128}, {6, 127}, {5, 121}, {13, 106}}),
         hide);
  k.fill(blob({{22, 97}, {23, 88}, {27, 95}}), hide, 0.6);
  k.fill(blob({{26, 96}, {29, 88}, {31, 97}}), hide, 0.6);
  // The mane lies over the neck, from the ears to the withers.
  k.fill(blob({{28, 94}, {36, 100}, {42, 116}, {46, 134}, {40, 128}, {33, 112}, {26, 100}}),
         coat.mane);
  k.dot({19, 106}, 1.6, kInk);
  k.dot({8, 122}, 0.9, kInk);

  // Near legs: the front one lifted in the walk.
  limb(k, curve({{38, 160}, {34, 184}, {42, 200}}), 8, hide);
  limb(k, curve({{72, 162}, {72, 190}, {68, 222}}), 8, hide);
  k.fill(blob({{38, 199}, {45, 196}, {47, 203}, {41, 206}}), hoof, 0.5);
  k.fill(blob({{64, 219}, {72, 219}, {72, 226}, {64, 226}}), hoof, 0.5);

  // Saddle cloth with a fringe, bridle.
  k.fill(blob({{46, 135}, {60, 133}, {74, 135}, {76, 166}, {60, 168}, {44, 166}}),
         cloth(QRectF(44, 133, 32, 35), cloth_colour));
  // A 3-unit fringe along the cloth's lower edge, in the colour passed as trim.
  k.stroke(curve({{45, 165}, {60, 167}, {75, 165}}), trim, 3.0);
  k.stroke(curve({{28, 98}, {22, 112}, {11, 122}}), kRedDark, 1.2);
  k.stroke(curve({{7, 117}, {12, 122}, {14, 127}}), kRedDark, 1.2);
}

void paint_rider(Kit& k, Suit suit, const QColor& garment, const QColor& trim) {
  const Held held = rider_holds(suit);
  const QRectF body(40, 60, 40, 80);
  const QColor boot{70, 42, 26};

  // Torso and the leg hanging down the horse's flank.
  k.fill(blob({{50, 136}, {48, 112}, {49, 94}, {58, 88}, {68, 94}, {69, 112}, {68, 136}}),
         cloth(body, garment));
  // The leg is a limb in trim colour ending in a boot at 164..180, with a gold spur line below.
  limb(k, curve({{60, 132}, {50, 150}, {52, 168}}), 9, cloth(body, trim));
  k.fill(blob({{46, 164}, {56, 164}, {57, 176}, {60, 180}, {44, 180}}), boot);
  k.stroke(curve({{44, 182}, {52, 184}, {60, 182}}), kGoldDark, 1.2);
  QPainterPath belt;
  belt.addRoundedRect(QRectF(48, 118, 21, 5), 2, 2);
  k.fill(belt, boot, 0.6);

  // Reins from the near hand, the other arm holding up the sign.
  limb(k, curve({{54, 96}, {48, 110}, {44, 122}}), 7, cloth(body, garment));
  paint_hand(k, {44, 123}, 4);
  // Drawn in the scaled frame, so the rein's end (13,122) lands at about (3.6, 119.2) in horse
  // units, near the muzzle.
  k.stroke(curve({{44, 122}, {28, 120}, {13, 122}}), kRedDark, 1.0);
  limb(k, curve({{64, 96}, {76, 98}, held.hand}), 7, cloth(body, garment));
  k.fill(blob({{47, 92}, {56, 86}, {62, 91}, {57, 101}, {49, 100}}), cloth(body, trim));
  // The same gripped order as the Knave and King: a hilt or staff goes under the hand, a coin or
  // cup over everything.
  if (gripped(suit)) paint_held(k, suit, held);
  paint_hand(k, held.hand, 4);

  // Head with a plumed hat.
  k.fill(blob({{54, 74}, {62, 74}, {62, 88}, {54, 88}}), kSkinShade, 0.6);
  k.fill(blob({{50, 88}, {58, 84}, {66, 88}, {58, 92}}), Qt::white, 0.6);
  k.fill(blob({{47, 74}, {49, 62}, {58, 58}, {67, 62}, {69, 74}, {68, 84}, {58, 80}, {48, 84}}),
         QColor(90, 50, 24));
  paint_face(k, {58, 73}, 10, false, QColor(90, 50, 24));
  // The plume is filled in trim colour, rising from the back of the hat.
  k.fill(curve({{64, 58}, {74, 46}, {84, 42}, {76, 50}, {68, 60}}), trim, 0.7);
  k.fill(blob({{44, 66}, {50, 57}, {60, 53}, {70, 57}, {73, 66}, {58, 63}}),
         cloth(QRectF(44, 52, 30, 14), garment));

  if (!gripped(suit)) paint_held(k, suit, held);
}

}  // namespace

void paint_horse_and_rider(Kit& k, Suit suit) {
  k.painter().setBrush(QColor(0, 0, 0, 40));
  k.painter().setPen(Qt::NoPen);
  // The shadow is centred at x 54 and 40 wide, to span the horse.
  k.painter().drawEllipse(QPointF(54, 226), 40, 4.5);
  paint_horse(k, coat_of(suit), suit_trim(suit), suit_garment(suit));
  // The rider is drawn a little larger than life, as on the old cards.
  QPainter& p = k.painter();
  p.save();
  // Translate, scale, translate back: the scale acts about kSaddle and not about the origin.
  p.translate(kSaddle);
  p.scale(kRiderScale, kRiderScale);
  p.translate(-kSaddle);
  paint_rider(k, suit, suit_garment(suit), suit_trim(suit));
  p.restore();
}

}  // namespace art
