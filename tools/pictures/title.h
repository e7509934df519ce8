// The title picture shown at start-up and the window icon.
#pragma once

#include <QImage>

namespace art {

constexpr int kTitleWidth = 434;
constexpr int kTitleHeight = 186;
constexpr int kIconSize = 16;

QImage make_title();
QImage make_icon();

}  // namespace art
