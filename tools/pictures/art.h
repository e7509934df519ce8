// Shared vocabulary of the picture generator: suits, card sizes, palette and small
// painting helpers. Everything is drawn with QPainter paths, antialiased.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace art {

enum class Suit { Denari = 1, Coppe = 2, Bastoni = 3, Spade = 4 };

constexpr int kCardsPerSuit = 10;
constexpr int kCards = 40;
constexpr int kCardWidth = 96;
constexpr int kCardHeight = 153;
constexpr int kTallCardHeight = 154;  // cards 21, 22 and 30
constexpr int kKnave = 8;
constexpr int kHorse = 9;
constexpr int kKing = 10;

inline Suit suit_of(int card) { return static_cast<Suit>((card - 1) / kCardsPerSuit + 1); }
inline int value_of(int card) { return (card - 1) % kCardsPerSuit + 1; }
inline int card_height(int card) {
  return (card == 21 || card == 22 || card == 30) ? kTallCardHeight : kCardHeight;
}

namespace colour {
inline const QColor kTable{0, 112, 0};
inline const QColor kPaper{253, 250, 240};
inline const QColor kBorder{60, 52, 44};
inline const QColor kInk{40, 30, 24};
inline const QColor kGoldLight{255, 240, 160};
inline const QColor kGold{236, 184, 40};
inline const QColor kGoldDark{170, 110, 10};
inline const QColor kGoldInk{110, 62, 0};
inline const QColor kRed{196, 36, 40};
inline const QColor kRedDark{120, 16, 20};
inline const QColor kBlue{32, 78, 160};
inline const QColor kBlueDark{18, 40, 96};
inline const QColor kGreen{38, 124, 52};
inline const QColor kGreenDark{18, 70, 28};
inline const QColor kWoodLight{196, 140, 76};
inline const QColor kWood{140, 90, 42};
inline const QColor kWoodDark{78, 46, 18};
inline const QColor kSteelLight{232, 240, 250};
inline const QColor kSteel{128, 160, 204};
inline const QColor kSteelDark{52, 78, 128};
inline const QColor kSkin{250, 214, 178};
inline const QColor kSkinShade{214, 160, 120};
}  // namespace colour

// The colour of a suit's index and of its figures' main garment.
QColor suit_ink(Suit s);
QColor suit_garment(Suit s);
QColor suit_trim(Suit s);

// A pen whose width is `px` device pixels when the painter's scale is `scale`.
QPen line_pen(const QColor& c, double px, double scale);

// Linear gradient across a shape, light in the middle, for metal and wood.
QLinearGradient sheen(QPointF from, QPointF to, const QColor& dark, const QColor& light);

// Text as an outline path, so that it fills, strokes and scales like any other shape.
QPainterPath text_path(const QString& text, const QString& family, double pixel_size, bool bold);

}  // namespace art
