// A sheet of every face (a suit a row) and the two backs, for looking the deck over.
#pragma once

#include <QImage>
#include <vector>

namespace art {

// Each picture is stretched by `zoom` the way the game stretches them on a large window.
QImage contact_sheet(const std::vector<QImage>& faces, const QImage& upright, const QImage& lying,
                     double zoom);

}  // namespace art
