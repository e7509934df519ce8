#pragma once
// The trick slot of each seat: the block of four cards around the table
// centre where a played card lies until the trick is gathered.

#include <QPointF>

#include "game/game_state.h"

namespace borlanda {

// Half the gap between neighbouring cards of the block.
constexpr double kMezzoSpazioPresa = 3;

inline QPointF posto_presa(const GameState& s, uint8_t seat) {
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  switch (seat) {
    case 1:
      return {cx + kMezzoSpazioPresa, cy + kMezzoSpazioPresa};
    case 2:
      return {cx + kMezzoSpazioPresa, cy - h - kMezzoSpazioPresa};
    case 3:
      return {cx - w - kMezzoSpazioPresa, cy - h - kMezzoSpazioPresa};
    default:
      return {cx - w - kMezzoSpazioPresa, cy + kMezzoSpazioPresa};
  }
}

}  // namespace borlanda
