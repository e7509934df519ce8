/*
 * Paints the four suit signs with QPainter. draw_sign saves the painter, moves it to the sign's
 * centre, turns it and scales it by the height. It then calls one private painter per suit, which
 * draws in coordinates of about ±0.5 and also gets the pixel height. That height sets the pen
 * widths and decides how much detail appears. The per-suit painters change pen and brush without
 * restoring them, so draw_sign's save and restore are what give the caller its state back.
 * sign_width gives each sign's width as a fixed share of its height.
 */
#include "suit_signs.h"

#include <QtMath>
#include <algorithm>

namespace art {
namespace {

using namespace colour;

// Each sign is drawn in a box one unit tall centred on the origin; `s` is the pixel size of
// that unit, so pens stay a fixed number of pixels wide.

void coin(QPainter& p, double s, bool ornate) {
  // The gradient's centre sits up and to the left of the coin's centre, so the highlight falls
  // there and the rim darkens towards the lower right.
  QRadialGradient face(QPointF(-0.16, -0.18), 0.68);
  face.setColorAt(0.0, kGoldLight);
  face.setColorAt(0.5, kGold);
  face.setColorAt(1.0, kGoldDark);
  p.setBrush(face);
  p.setPen(line_pen(kGoldInk, 1.0, s));
  p.drawEllipse(QPointF(0, 0), 0.5, 0.5);

  p.setBrush(Qt::NoBrush);
  // The red ring's pen never drops below one pixel: at s = 10, 0.05 × 10 = 0.5 is raised to 1.0,
  // while at s = 40 the pen is 2.0.
  p.setPen(line_pen(kRed, std::max(1.0, 0.05 * s), s));
  p.drawEllipse(QPointF(0, 0), 0.39, 0.39);

  if (ornate) {
    p.setPen(Qt::NoPen);
    p.setBrush(kGoldInk);
    // The 32 beads sit on radius 0.447, between the rim at 0.5 and the red ring at 0.39; x = sin
    // and y = −cos puts bead 0 at the top and goes clockwise.
    for (int k = 0; k < 32; ++k) {
      double a = qDegreesToRadians(k * 360.0 / 32);
      p.drawEllipse(QPointF(0.447 * std::sin(a), -0.447 * std::cos(a)), 0.014, 0.014);
    }
    // A sun of sixteen rays, red and green by turns.
    for (int k = 0; k < 16; ++k) {
      // Each ray gets its own save and restore, so the rotations do not add up; every ray is
      // turned k × 22.5° from the top.
      p.save();
      p.rotate(k * 22.5);
      QPainterPath ray;
      ray.moveTo(-0.05, -0.12);
      // Odd rays end at −0.27 and even ones at −0.34, so the green rays come out shorter than the
      // red.
      ray.lineTo(0, k % 2 ? -0.27 : -0.34);
      ray.lineTo(0.05, -0.12);
      ray.closeSubpath();
      p.setBrush(k % 2 ? kGreen : kRed);
      p.setPen(line_pen(kGoldInk, 0.6, s));
      p.drawPath(ray);
      p.restore();
    }
    QRadialGradient boss(QPointF(-0.03, -0.03), 0.14);
    boss.setColorAt(0, kGoldLight);
    boss.setColorAt(1, kGoldDark);
    p.setBrush(boss);
    p.setPen(line_pen(kGoldInk, 0.8, s));
    p.drawEllipse(QPointF(0, 0), 0.12, 0.12);
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0), 0.045, 0.045);
    // The early return keeps the plain rosette and centre dot from being painted over the ornate
    // sun.
    return;
  }
  // The eight-petal rosette appears only at 14 pixels or more; smaller coins get just the dark
  // centre dot.
  if (s >= 14) {
    for (int k = 0; k < 8; ++k) {
      p.save();
      p.rotate(k * 45.0);
      p.setBrush(k % 2 ? kGreen : kRed);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(0, -0.2), 0.055, 0.12);
      p.restore();
    }
  }
  p.setBrush(kGoldDark);
  p.setPen(line_pen(kGoldInk, 0.6, s));
  p.drawEllipse(QPointF(0, 0), 0.07, 0.07);
}

void cup(QPainter& p, double s, bool ornate) {
  const QLinearGradient gold = sheen({-0.3, 0}, {0.3, 0}, kGoldDark, kGoldLight);
  const QPen ink = line_pen(kGoldInk, ornate ? 1.2 : 0.9, s);

  QPainterPath foot;
  foot.moveTo(-0.045, 0.27);
  foot.cubicTo(-0.05, 0.37, -0.2, 0.39, -0.23, 0.45);
  foot.lineTo(0.23, 0.45);
  foot.cubicTo(0.2, 0.39, 0.05, 0.37, 0.045, 0.27);
  foot.closeSubpath();
  p.setPen(ink);
  p.setBrush(gold);
  p.drawPath(foot);
  // The flat ellipse closes the base of the foot, the rectangle is the stem from 0 to 0.28 and the
  // small ellipse at 0.13 is a knot on it.
  p.drawEllipse(QPointF(0, 0.455), 0.23, 0.04);
  p.drawRect(QRectF(-0.035, 0.0, 0.07, 0.28));
  p.drawEllipse(QPointF(0, 0.13), 0.085, 0.05);

  QPainterPath bowl;
  bowl.moveTo(-0.3, -0.4);
  bowl.cubicTo(-0.3, -0.12, -0.15, -0.02, -0.05, 0.01);
  bowl.lineTo(0.05, 0.01);
  bowl.cubicTo(0.15, -0.02, 0.3, -0.12, 0.3, -0.4);
  bowl.closeSubpath();
  // The bowl is filled first and stroked again at the end, so the clipped band's edges lie under
  // its ink line.
  p.drawPath(bowl);

  // A coloured band round the bowl, clipped to it.
  p.save();
  p.setClipPath(bowl);
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  p.drawRect(QRectF(-0.4, -0.29, 0.8, 0.085));
  if (ornate) {
    p.setBrush(kBlue);
    p.drawRect(QRectF(-0.4, -0.14, 0.8, 0.04));
    p.setBrush(kGoldLight);
    // x runs −0.24, −0.16, −0.08, 0, 0.08, 0.16, 0.24, giving seven dots; the 0.25 bound keeps the
    // last dot even if the sum drifts slightly above 0.24.
    for (double x = -0.24; x <= 0.25; x += 0.08) p.drawEllipse(QPointF(x, -0.2475), 0.018, 0.018);
  }
  p.restore();
  p.setBrush(Qt::NoBrush);
  p.setPen(ink);
  p.drawPath(bowl);

  // The wine's surface is a flat ellipse on the bowl's top edge at y = −0.4, as wide as the bowl's
  // rim.
  QRadialGradient wine(QPointF(0, -0.4), 0.3);
  wine.setColorAt(0, QColor(150, 30, 40));
  wine.setColorAt(1, kRedDark);
  p.setBrush(wine);
  p.drawEllipse(QPointF(0, -0.4), 0.3, 0.065);
}

void baton(QPainter& p, double s, bool ornate) {
  const QPen ink = line_pen(kWoodDark, ornate ? 1.2 : 0.9, s);
  const QLinearGradient wood = sheen({-0.1, 0}, {0.1, 0}, kWood, kWoodLight);

  // Stubs of lopped branches, drawn first so the trunk overlaps their roots.
  struct Stub {
    double y, side;
  };
  // side −1 puts a stub on the left and +1 on the right; shifting by 0.06 × side keeps its root
  // inside the trunk, and turning by side × 50° leans it up and outward.
  const Stub stubs[] = {{-0.24, -1}, {-0.02, 1}, {0.2, -1}};
  p.setPen(ink);
  p.setBrush(kWood);
  for (const Stub& st : stubs) {
    p.save();
    p.translate(0.06 * st.side, st.y);
    p.rotate(st.side * 50);
    p.drawRect(QRectF(-0.028, -0.075, 0.056, 0.075));
    p.setBrush(kWoodLight);
    // The light ellipse at the stub's far end is its cut face.
    p.drawEllipse(QPointF(0, -0.075), 0.028, 0.014);
    p.restore();
  }

  QPainterPath body;
  body.moveTo(-0.09, -0.42);
  body.cubicTo(-0.1, -0.1, -0.062, 0.2, -0.05, 0.44);
  body.quadTo(0, 0.5, 0.05, 0.44);
  body.cubicTo(0.062, 0.2, 0.1, -0.1, 0.09, -0.42);
  body.closeSubpath();
  p.setBrush(wood);
  p.drawPath(body);

  // Grain, knots and the cut top.
  p.setPen(line_pen(kWoodDark, 0.6, s));
  p.setBrush(Qt::NoBrush);
  QPainterPath grain;
  grain.moveTo(-0.035, -0.36);
  grain.cubicTo(-0.045, -0.1, -0.01, 0.1, -0.02, 0.38);
  grain.moveTo(0.04, -0.3);
  grain.cubicTo(0.05, -0.15, 0.02, 0.05, 0.025, 0.3);
  p.drawPath(grain);
  p.setBrush(kWoodDark);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(0.035, -0.14), 0.018, 0.03);
  p.drawEllipse(QPointF(-0.028, 0.1), 0.016, 0.026);
  p.setPen(ink);
  p.setBrush(kWoodLight);
  p.drawEllipse(QPointF(0, -0.42), 0.09, 0.032);
  p.setBrush(Qt::NoBrush);
  p.setPen(line_pen(kWood, 0.5, s));
  p.drawEllipse(QPointF(0, -0.42), 0.045, 0.016);

  // Large plain batons, 30 pixels or more, get the leaf and the grip band as well as ornate ones.
  if (ornate || s >= 30) {
    // A sprouting leaf on the top stub and a red band at the grip.
    p.save();
    p.translate(-0.11, -0.29);
    p.rotate(-35);
    QPainterPath leaf;
    leaf.moveTo(0, 0);
    leaf.quadTo(-0.07, -0.07, 0, -0.17);
    leaf.quadTo(0.07, -0.07, 0, 0);
    p.setBrush(kGreen);
    p.setPen(line_pen(kGreenDark, 0.7, s));
    p.drawPath(leaf);
    p.drawLine(QPointF(0, -0.01), QPointF(0, -0.14));
    p.restore();
    p.save();
    // The band is clipped to the trunk's outline so it follows the taper; the outline is stroked
    // again afterwards to cover the band's edges.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(-0.2, 0.3, 0.4, 0.05));
    p.setBrush(kGold);
    p.drawRect(QRectF(-0.2, 0.35, 0.4, 0.02));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(ink);
    p.drawPath(body);
  }
}

void sword(QPainter& p, double s, bool ornate) {
  const QPen steel_ink = line_pen(kSteelDark, ornate ? 1.1 : 0.9, s);
  const QPen gold_ink = line_pen(kGoldInk, ornate ? 1.1 : 0.8, s);

  // A gently curved blade, as on the old southern decks.
  QPainterPath blade;
  // The tip at x = 0.035 is off the centre line, which gives the blade its curve.
  blade.moveTo(-0.05, 0.17);
  blade.cubicTo(-0.055, -0.1, -0.03, -0.34, 0.035, -0.5);
  blade.cubicTo(0.065, -0.33, 0.055, -0.1, 0.05, 0.17);
  blade.closeSubpath();
  p.setPen(steel_ink);
  p.setBrush(sheen({-0.06, 0}, {0.06, 0}, kSteel, kSteelLight));
  p.drawPath(blade);
  QPainterPath ridge;
  ridge.moveTo(0.0, 0.15);
  ridge.cubicTo(0.0, -0.1, 0.01, -0.3, 0.033, -0.44);
  p.setPen(line_pen(kSteelDark, 0.5, s));
  p.setBrush(Qt::NoBrush);
  p.drawPath(ridge);

  // Grip wound with red cord.
  p.setPen(line_pen(kRedDark, 0.8, s));
  p.setBrush(kRed);
  p.drawRoundedRect(QRectF(-0.034, 0.19, 0.068, 0.22), 0.02, 0.02);
  // Below 24 pixels the cord is left out; above that y takes 0.225, 0.27, 0.315 and 0.36, giving
  // four slanted turns, since 0.405 fails the bound.
  if (s >= 24) {
    for (double y = 0.225; y < 0.4; y += 0.045)
      p.drawLine(QPointF(-0.034, y), QPointF(0.034, y + 0.025));
  }

  // Cross-guard with curled ends, and the pommel.
  QLinearGradient gold(QPointF(0, 0.15), QPointF(0, 0.22));
  gold.setColorAt(0, kGoldLight);
  gold.setColorAt(1, kGoldDark);
  p.setPen(gold_ink);
  p.setBrush(gold);
  QPainterPath guard;
  guard.moveTo(-0.16, 0.2);
  guard.quadTo(-0.1, 0.145, 0, 0.16);
  guard.quadTo(0.1, 0.145, 0.16, 0.2);
  guard.quadTo(0.1, 0.185, 0, 0.205);
  guard.quadTo(-0.1, 0.185, -0.16, 0.2);
  guard.closeSubpath();
  p.drawPath(guard);
  p.drawEllipse(QPointF(-0.165, 0.2), 0.028, 0.028);
  p.drawEllipse(QPointF(0.165, 0.2), 0.028, 0.028);
  p.drawEllipse(QPointF(0, 0.445), 0.045, 0.045);
  if (ornate) {
    p.setBrush(kRed);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 0.18), 0.02, 0.02);
  }
}

}  // namespace

// Widths are fixed fractions of the height, so a 40-pixel sword is 15.2 pixels wide; the return
// after the switch covers a value outside the four suits.
double sign_width(Suit s, double height) {
  switch (s) {
    case Suit::Denari:
      return height;
    case Suit::Coppe:
      return 0.6 * height;
    case Suit::Bastoni:
      return 0.26 * height;
    case Suit::Spade:
      return 0.38 * height;
  }
  return height;
}

// The order of steps matters: translating first makes the rotation turn about the centre, and
// scaling last means the angle is not affected by the size. The pixel height is passed on
// separately because the painter's matrix no longer shows it.
void draw_sign(QPainter& p, Suit s, QPointF centre, double height, double angle, bool ornate) {
  p.save();
  // The hint is set after save, so the caller's render hints come back on restore.
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(centre);
  p.rotate(angle);
  p.scale(height, height);
  switch (s) {
    case Suit::Denari:
      coin(p, height, ornate);
      break;
    case Suit::Coppe:
      cup(p, height, ornate);
      break;
    case Suit::Bastoni:
      baton(p, height, ornate);
      break;
    case Suit::Spade:
      sword(p, height, ornate);
      break;
  }
  p.restore();
}

}  // namespace art
