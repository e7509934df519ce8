/*
 * Paints the title picture on the table's green. A fan of the four Aces is drawn on the left, the
 * game's name is fitted into a box on the right, and a rule carrying the four suit signs runs
 * beneath the name. make_icon paints a tiny card bearing a coin sign on the same green.
 */
#include "title.h"

#include <array>

#include "art.h"
#include "card_face.h"
#include "suit_signs.h"

namespace art {
namespace {

constexpr double kSpreadScale = 0.66;
constexpr double kSpreadStep = 32.0;  // pixels between the cards' centres
constexpr double kSpreadTilt = 11.0;  // degrees between the cards
constexpr double kSpreadDrop = 5.0;   // the outer cards sit lower, on an arc
const QPointF kSpreadCentre{101, 92};

// The four Aces spread in the hand.
void paint_spread(QPainter& p) {
  const std::array<int, 4> aces = {1, 11, 21, 31};
  for (int i = 0; i < static_cast<int>(aces.size()); ++i) {
    const int card = aces[i];
    const double h = card_height(card);
    // k takes −1.5, −0.5, 0.5 and 1.5, which makes the fan symmetric. The cards' x offsets are ±48
    // and ±16, their tilts ±16.5° and ±5.5°, and their drops k² × 5, that is 11.25 and 1.25
    // pixels.
    const double k = i - 1.5;
    p.save();
    p.translate(kSpreadCentre + QPointF(k * kSpreadStep, k * k * kSpreadDrop));
    p.rotate(k * kSpreadTilt);
    p.scale(kSpreadScale, kSpreadScale);
    // Moving back by half the card puts the card's centre on the translated point, so the turn and
    // the scale act about that centre.
    p.translate(-kCardWidth / 2.0, -h / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is offset 3 card units, about 2 pixels after the 0.66 scale, and is drawn before
    // the face so the face covers it.
    p.drawPath(card_outline(kCardWidth, h).translated(3, 3));
    paint_card_face(p, card, kCardWidth, h);
    p.restore();
  }
}

void paint_name(QPainter& p, const QRectF& area) {
  QPainterPath name = text_path("Borlanda", "DejaVu Serif", 100, true);
  const QRectF box = name.boundingRect();
  // The smaller ratio keeps the whole name inside the area without distorting it. The transform
  // applies bottom-up: it centres the name on the origin, scales it, then moves it to the area's
  // centre.
  const double fit = std::min(area.width() / box.width(), area.height() / box.height());
  QTransform t;
  t.translate(area.center().x(), area.center().y());
  t.scale(fit, fit);
  t.translate(-box.center().x(), -box.center().y());
  name = t.map(name);

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 40, 0, 150));
  p.drawPath(name.translated(3, 3));
  const QRectF b = name.boundingRect();
  QLinearGradient gold(b.topLeft(), b.bottomLeft());
  gold.setColorAt(0.0, QColor(255, 248, 200));
  gold.setColorAt(0.45, colour::kGold);
  gold.setColorAt(0.55, QColor(214, 150, 20));
  gold.setColorAt(1.0, QColor(255, 220, 110));
  p.setBrush(gold);
  p.setPen(QPen(QColor(90, 40, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(name);
}

void paint_rule(QPainter& p, double left, double right, double y) {
  const double mid = (left + right) / 2;
  p.setPen(QPen(colour::kGold, 1.4));
  // The gap of 58 on each side of the middle leaves room for the signs, whose centres lie at −42,
  // −14, 14 and 42.
  p.drawLine(QPointF(left, y), QPointF(mid - 58, y));
  p.drawLine(QPointF(mid + 58, y), QPointF(right, y));
  const std::array<Suit, 4> suits = {Suit::Denari, Suit::Coppe, Suit::Bastoni, Suit::Spade};
  for (int i = 0; i < 4; ++i) {
    // The coin is kept smaller because it is as wide as it is tall. Baton and sword are stretched
    // 1.4 times across, so a 22-pixel baton grows from 5.7 to 8 pixels wide.
    const double height = suits[i] == Suit::Denari ? 17 : 22;
    p.save();
    p.translate(mid + (i - 1.5) * 28, y);
    if (suits[i] == Suit::Bastoni || suits[i] == Suit::Spade) p.scale(1.4, 1.0);
    draw_sign(p, suits[i], QPointF(0, 0), height);
    p.restore();
  }
}

}  // namespace

QImage make_title() {
  QImage img(kTitleWidth, kTitleHeight, QImage::Format_RGB32);
  img.fill(colour::kTable);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // The ground is the table's own green, so the title sits on the cloth
  // without a visible edge.
  paint_spread(p);
  paint_name(p, QRectF(206, 42, 218, 76));
  paint_rule(p, 210, 420, 144);
  return img;
}

QImage make_icon() {
  QImage img(kIconSize, kIconSize, QImage::Format_RGB32);
  img.fill(colour::kTable);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath card;
  // The 11 × 15 card spans x 2.5 to 13.5 and y 0.5 to 15.5, so it is centred on (8, 8) like the
  // coin; the half-pixel edges put the one-pixel border on pixel centres.
  card.addRoundedRect(QRectF(2.5, 0.5, 11, 15), 2, 2);
  p.setPen(QPen(colour::kBorder, 1.0));
  p.setBrush(colour::kPaper);
  p.drawPath(card);
  draw_sign(p, Suit::Denari, QPointF(8, 8), 9.5);
  return img;
}

}  // namespace art
