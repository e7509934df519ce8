/*
 * Maps each suit to its three colours and offers small painting helpers whose sizes either hold in
 * device pixels or scale with the painter.
 */
#include "art.h"

#include <QFont>

namespace art {

QColor suit_ink(Suit s) {
  switch (s) {
    case Suit::Denari:
      return {176, 112, 0};
    case Suit::Coppe:
      return colour::kRed;
    case Suit::Bastoni:
      return colour::kGreen;
    case Suit::Spade:
      return colour::kBlue;
  }
  // Reached only by a value outside the four suits, which falls back to ink.
  return colour::kInk;
}

QColor suit_garment(Suit s) {
  switch (s) {
    case Suit::Denari:
      return {224, 160, 24};
    case Suit::Coppe:
      return {200, 40, 44};
    case Suit::Bastoni:
      return {46, 140, 64};
    case Suit::Spade:
      return {44, 92, 180};
  }
  return colour::kInk;
}

QColor suit_trim(Suit s) {
  switch (s) {
    case Suit::Denari:
      return colour::kRed;
    case Suit::Coppe:
      return colour::kBlue;
    case Suit::Bastoni:
      return colour::kGold;
    case Suit::Spade:
      return colour::kRed;
  }
  return colour::kInk;
}

QPen line_pen(const QColor& c, double px, double scale) {
  // Dividing by the scale undoes the painter's transform: 2 px at scale 4 is a 0.5-unit pen.
  QPen pen(c, px / scale);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setCapStyle(Qt::RoundCap);
  return pen;
}

QLinearGradient sheen(QPointF from, QPointF to, const QColor& dark, const QColor& light) {
  QLinearGradient g(from, to);
  g.setColorAt(0.0, dark);
  g.setColorAt(0.4, light);
  g.setColorAt(0.55, light);
  g.setColorAt(1.0, dark);
  return g;
}

QPainterPath text_path(const QString& text, const QString& family, double pixel_size, bool bold) {
  QFont font(family);
  // The text is laid out at a fixed 100 px without hinting and then scaled, so the outline's shape
  // does not change with the requested size; 24 px scales it by 0.24.
  font.setPixelSize(100);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath path;
  path.addText(0, 0, font, text);
  QTransform t;
  t.scale(pixel_size / 100.0, pixel_size / 100.0);
  return t.map(path);
}

}  // namespace art
