#pragma once
// Fonts of the table. Sizes are points at the window's design size; the whole
// table, text included, scales with the window, so text is measured once on a
// 96-dot-per-inch reference in grid units and drawn through the grid's scale.

#include <QFont>
#include <QFontMetricsF>

namespace tk {

constexpr int kPuntiPerMetro = 3780;  // 96 dots per inch

// The window's own font, for text printed on the table.
QFont font_di_stampa(double punti);
// Metrics of that font in grid units.
const QFontMetricsF& metriche_di_stampa(double punti);
// A font for a control, sized for the window at its current scale.
QFont font_di_controllo(double punti, double scala);
// The smallest size a control's font is given.
constexpr double kPuntiMinimi = 1.0;
// The design's default font size, for controls without a font of their own.
constexpr double kPuntiPredefiniti = 8.25;

}  // namespace tk
