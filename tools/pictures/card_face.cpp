/*
 * Paints one card face onto a QPainter. The paper outline is drawn first, and then, clipped to it,
 * the picture: a framed court figure for values from kKnave up, the single large ace sign, or the
 * pips of a Two to Seven placed from a Layout. The value-and-suit index goes at the top left and
 * again turned 180 degrees into the opposite corner, and the border is stroked last.
 * make_card_face wraps this in an image of the card's own height.
 */
#include "card_face.h"

#include <QTransform>
#include <array>
#include <vector>

#include "figures.h"
#include "suit_signs.h"

namespace art {
namespace {

constexpr double kCornerRadius = 6.0;
constexpr double kIndexCentreX = 10.5;
constexpr double kIndexTop = 4.0;
constexpr double kIndexGlyphPx = 19.0;
constexpr double kIndexSignY = 32.0;
constexpr double kIndexSignHeight = 12.5;
constexpr double kIndexCupHeight = 15.0;
constexpr double kIndexLongSignHeight = 18.0;
constexpr double kIndexWiden = 1.6;
constexpr int kUnderlinedValue = 6;

// value must lie in 1..kCardsPerSuit; slot 0 is never used for a card.
const char* value_label(int value) {
  static const std::array<const char*, kCardsPerSuit + 1> labels = {"",  "1", "2", "3", "4", "5",
                                                                    "6", "7", "F", "C", "R"};
  return labels[value];
}

void paint_index(QPainter& p, Suit suit, int value) {
  QPainterPath glyph =
      text_path(QString::fromLatin1(value_label(value)), "DejaVu Serif", kIndexGlyphPx, true);
  QRectF box = glyph.boundingRect();
  // Centres the glyph box on kIndexCentreX and puts its top at kIndexTop: a box with centre x 6
  // and top -14 is shifted by (4.5, 18).
  glyph.translate(kIndexCentreX - box.center().x(), kIndexTop - box.top());
  p.setPen(Qt::NoPen);
  p.setBrush(suit_ink(suit));
  p.drawPath(glyph);
  if (value == kUnderlinedValue) {
    // The usual bar under a 6, so that the turned index is not read as a 9.
    const QRectF under = glyph.boundingRect();
    p.drawRect(QRectF(under.left() + 1, under.bottom() + 1.2, under.width() - 2, 1.4));
  }
  const bool long_sign = suit == Suit::Bastoni || suit == Suit::Spade;
  // Saved and restored because paint_index runs twice and the second call depends on the caller's
  // rotated transform.
  p.save();
  p.translate(kIndexCentreX, kIndexSignY);
  // Long signs are thin at this size: widen them so the suit reads at a glance.
  if (long_sign) p.scale(kIndexWiden, 1.0);
  // Sign heights: Bastoni and Spade 18 (and widened 1.6 times), Coppe 15, Denari 12.5.
  double height = long_sign ? kIndexLongSignHeight : kIndexSignHeight;
  if (suit == Suit::Coppe) height = kIndexCupHeight;
  draw_sign(p, suit, QPointF(0, 0), height);
  p.restore();
}

struct Pip {
  // Offset of one sign from the card centre, and its turn in degrees.
  double dx, dy, angle;
};

struct Layout {
  double height;
  std::vector<Pip> pips;
  // Where along its own length (in sign heights, down from its centre) a sign is turned about,
  // so crossed swords meet at mid-blade rather than at their hilts.
  double pivot = 0;
};

// Arrangements for the Two to the Seven, as offsets from the card's centre.
Layout round_layout(Suit suit, int n) {
  const bool coin = suit == Suit::Denari;
  // Coins are drawn smaller than cups. Two and Three use the large size, Four small + 2, Five and
  // Six small, and Seven small - 1.
  const double small = coin ? 24 : 32;
  const double large = coin ? 29 : 38;
  switch (n) {
    case 2:
      return {large, {{0, -34, 0}, {0, 34, 0}}};
    case 3:
      return {large, {{15, -42, 0}, {0, 0, 0}, {-15, 42, 0}}};
    case 4:
      return {small + 2, {{-16, -32, 0}, {16, -32, 0}, {-16, 32, 0}, {16, 32, 0}}};
    case 5:
      return {small, {{-16, -40, 0}, {16, -40, 0}, {0, 0, 0}, {-16, 40, 0}, {16, 40, 0}}};
    case 6:
      return {small,
              {{-16, -44, 0}, {16, -44, 0}, {-16, 0, 0}, {16, 0, 0}, {-16, 44, 0}, {16, 44, 0}}};
    // Also taken for any n outside 2..6.
    default:
      return {small - 1,
              {{-14, -46, 0},
               {14, -46, 0},
               {-26, 0, 0},
               {0, 0, 0},
               {26, 0, 0},
               {-14, 46, 0},
               {14, 46, 0}}};
  }
}

Layout long_layout(Suit suit, int n) {
  // From the Four up, batons lean 14 degrees outward, with the left column negative and the right
  // positive. Swords stay upright.
  const double lean = suit == Suit::Bastoni ? 14 : 0;
  const double pivot = suit == Suit::Spade ? -0.16 : 0;
  // The Two and Three stack full-length signs (104 for swords, 112 for batons) on the centre,
  // fanned by the pip angles.
  const double crossed = suit == Suit::Spade ? 104 : 112;
  switch (n) {
    case 2:
      return {crossed, {{0, 0, -24}, {0, 0, 24}}, pivot};
    case 3:
      return {crossed, {{0, 0, -26}, {0, 0, 0}, {0, 0, 26}}, pivot};
    case 4:
      // From the Four on the Layout keeps its default pivot of 0, so each sign turns about its own
      // centre.
      return {58, {{-17, -33, -lean}, {17, -33, lean}, {-17, 33, -lean}, {17, 33, lean}}};
    case 5:
      return {56,
              {{-19, -35, -lean}, {19, -35, lean}, {0, 0, 0}, {-19, 35, -lean}, {19, 35, lean}}};
    case 6:
      return {42,
              {{-17, -44, -lean},
               {17, -44, lean},
               {-17, 0, -lean},
               {17, 0, lean},
               {-17, 44, -lean},
               {17, 44, lean}}};
    default:
      return {42,
              {{-14, -46, -lean},
               {14, -46, lean},
               {-24, 0, -lean},
               {0, 0, 0},
               {24, 0, lean},
               {-14, 46, -lean},
               {14, 46, lean}}};
  }
}

void paint_ace(QPainter& p, Suit suit, QPointF centre) {
  // One large sign per suit: Denari at 62 inside a laurel of radius 37, Coppe at 96 lowered by 2,
  // Bastoni at 126 tilted 18 degrees, Spade at 130.
  switch (suit) {
    case Suit::Denari:
      paint_laurel(p, centre, 37.0);
      draw_sign(p, suit, centre, 62, 0, true);
      break;
    case Suit::Coppe:
      draw_sign(p, suit, centre + QPointF(0, 2), 96, 0, true);
      break;
    case Suit::Bastoni:
      draw_sign(p, suit, centre, 126, 18, true);
      break;
    case Suit::Spade:
      draw_sign(p, suit, centre, 130, 0, true);
      break;
  }
}

void paint_signs(QPainter& p, Suit suit, int value, QPointF centre) {
  if (value == 1) {
    paint_ace(p, suit, centre);
    return;
  }
  const bool round = suit == Suit::Denari || suit == Suit::Coppe;
  const Layout layout = round ? round_layout(suit, value) : long_layout(suit, value);
  for (const Pip& pip : layout.pips) {
    QTransform turn;
    turn.rotate(pip.angle);
    // The sign's centre is moved so that the point arm away from it stays fixed. For a sword of
    // 104 with pivot -0.16 the arm is (0, -16.64). At 24 degrees it maps to about (6.77, -15.20),
    // so the centre goes to centre + (-6.77, -1.44). With pivot 0 the arm is zero and only the
    // offset applies.
    const QPointF arm(0, layout.pivot * layout.height);
    const QPointF at = centre + QPointF(pip.dx, pip.dy) + arm - turn.map(arm);
    draw_sign(p, suit, at, layout.height, pip.angle);
  }
}

}  // namespace

QPainterPath card_outline(double w, double h) {
  QPainterPath path;
  // The half-pixel inset puts the 1 px border on whole pixels: for w 96 the rect runs 0.5..95.5.
  path.addRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), kCornerRadius, kCornerRadius);
  return path;
}

void paint_card_face(QPainter& p, int card, double w, double h) {
  const Suit suit = suit_of(card);
  const int value = value_of(card);
  // The outer save and restore return the render hint and pen to the caller, which may have set
  // its own transform.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QPainterPath outline = card_outline(w, h);
  p.setPen(Qt::NoPen);
  p.setBrush(colour::kPaper);
  p.drawPath(outline);

  p.save();
  // The clip keeps figures and signs inside the rounded corners. It is restored before the index
  // is painted.
  p.setClipPath(outline);
  const QPointF centre(w / 2, h / 2);
  if (value >= kKnave)
    paint_figure(p, suit, value, QRectF(19, 6, w - 38, h - 12));
  else
    paint_signs(p, suit, value, centre);
  p.restore();

  paint_index(p, suit, value);
  p.save();
  // Turning about (w, h) carries the top-left index into the bottom-right corner, upside down.
  p.translate(w, h);
  p.rotate(180);
  paint_index(p, suit, value);
  p.restore();

  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(colour::kBorder, 1.0));
  p.drawPath(outline);
  p.restore();
}

QImage make_card_face(int card) {
  QImage img(kCardWidth, card_height(card), QImage::Format_RGB32);
  img.fill(colour::kTable);
  QPainter p(&img);
  paint_card_face(p, card, img.width(), img.height());
  return img;
}

}  // namespace art
