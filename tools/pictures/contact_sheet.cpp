/*
 * Lays the faces out in a grid of kCardsPerSuit columns, filled row by row, with one extra row for
 * the upright and lying backs side by side. Every cell is sized for the tallest card at the given
 * zoom.
 */
#include "contact_sheet.h"

#include <QPainter>
#include <algorithm>

#include "art.h"

namespace art {

QImage contact_sheet(const std::vector<QImage>& faces, const QImage& upright, const QImage& lying,
                     double zoom) {
  const int gap = 8;
  const int cell_w = static_cast<int>(std::lround(kCardWidth * zoom));
  const int cell_h = static_cast<int>(std::lround(kTallCardHeight * zoom));
  const int cols = kCardsPerSuit;
  // One row per suit plus one for the backs.
  const int rows = kCards / kCardsPerSuit + 1;
  QImage sheet(gap + cols * (cell_w + gap), gap + rows * (cell_h + gap), QImage::Format_RGB32);
  sheet.fill(colour::kTable);
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  auto put = [&](const QImage& img, int x, int y) {
    // Each image is scaled from its own size, so shorter cards leave space at the bottom of their
    // cell.
    p.drawImage(QRectF(x, y, img.width() * zoom, img.height() * zoom), img);
  };
  for (int i = 0; i < static_cast<int>(faces.size()); ++i)
    put(faces[i], gap + (i % cols) * (cell_w + gap), gap + (i / cols) * (cell_h + gap));
  const int last = gap + (rows - 1) * (cell_h + gap);
  put(upright, gap, last);
  put(lying, gap + cell_w + gap, last);
  return sheet;
}

}  // namespace art
