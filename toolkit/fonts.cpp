/*
 * Builds fonts in one family: print fonts sized to the grid without hinting, measured against a
 * fixed-resolution reference image and cached per size, and control fonts scaled by the window,
 * never below a minimum.
 */
#include "fonts.h"

#include <QImage>
#include <map>

#include "form.h"

namespace tk {
namespace {

constexpr const char* kFamiglia = "DejaVu Sans";

const QImage& riferimento() {
  // The metrics take this image's resolution, not the screen's.
  static const QImage im = [] {
    QImage i(1, 1, QImage::Format_RGB32);
    i.setDotsPerMeterX(kPuntiPerMetro);
    i.setDotsPerMeterY(kPuntiPerMetro);
    return i;
  }();
  return im;
}

}  // namespace

QFont font_di_stampa(double punti) {
  QFont f(kFamiglia);
  f.setPointSizeF(punti * kGrigliaPerPixelDesign);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

const QFontMetricsF& metriche_di_stampa(double punti) {
  // Keyed by the exact size; map entries never move, so returned references stay valid.
  static std::map<double, QFontMetricsF> cache;
  auto it = cache.find(punti);
  if (it == cache.end())
    it = cache.emplace(punti, QFontMetricsF(font_di_stampa(punti), &riferimento())).first;
  return it->second;
}

QFont font_di_controllo(double punti, double scala) {
  QFont f(kFamiglia);
  f.setPointSizeF(std::max(kPuntiMinimi, punti * scala));
  return f;
}

}  // namespace tk
