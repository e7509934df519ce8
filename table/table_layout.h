#pragma once
// Where the rest of the table stands on the grid: the spot where a played card
// first shows, the names around the table, the clock and the boxes placed at
// start-up. The hands are laid out in match/hand_layout.h, the trick slots in
// trick_slots.h.

#include <QPointF>

#include "game/game_state.h"
#include "table/match/hand_layout.h"

namespace borlanda {

// A played card first shows beside its player's hand, then goes to its trick
// slot. The user's card is lifted out of his row, the partner's shows below
// his; each stands this far from its row.
constexpr double kStaccoDallaFila = 3;
constexpr double kPartenzaUtente = 2;      // card widths right of the centre
constexpr double kPartenzaDestra = 1.8;    // card widths right of the centre
constexpr double kPartenzaCompagno = 3;    // card widths left of the centre
constexpr double kPartenzaSinistra = 2.8;  // card widths left of the centre

// Where the card that seat plays first shows; `alto` is the top of the user's
// card in his row.
inline QPointF partenza_carta(const GameState& s, uint8_t seat, double alto) {
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;
  switch (seat) {
    case 1:
      return {cx + kPartenzaUtente * w, alto - h - kStaccoDallaFila};
    case 2:
      return {cx + kPartenzaDestra * w, cy - h / 2};
    case 3:
      return {cx - kPartenzaCompagno * w, h + (kAltoManoSopra + kStaccoDallaFila)};
    default:
      return {cx - kPartenzaSinistra * w, cy - h / 2};
  }
}

// The signal list is parked off the table, at an x of its own for each state
// of the handshake; its y stays where it was.
constexpr double parcheggio_lista(StatoLista stato) {
  switch (stato) {
    case kListaAttesa:
      return 2600;
    case kListaNessuno:
      return 2800;
    default:
      return 2500;
  }
}

// The names: the user's under his row, the partner's above his, the side
// players' written downwards, one letter a line, beside their columns. The
// lines start half a card left of the centre.
constexpr double kNomeUtenteSulFondo = 16;   // the user's line above the bottom edge
constexpr double kNomeCompagno = 6;          // the partner's line below the top edge
constexpr double kNomeDestro = 25;           // the right column, a card height and this in
constexpr double kNomeSinistro = 20;         // the left column, a card height and this in
constexpr double kNomiLatiSopraCentro = 50;  // a line above the side columns' first letter
constexpr double kInterlineaNomi = 5;        // between the letters, beside the font size

// The clock at the top right, this far in from the right edge and lowered from
// its design top; a rule under it and a second one below, a little longer.
constexpr double kOrologioDalBordo = 10;
constexpr double kOrologioAbbassato = 2;
constexpr double kSecondaRigaSotto = 5;
constexpr double kSecondaRigaPiuLunga = 2;

// Each declaration box is two card widths wide.
constexpr double kLarghezzaAccuso = 2;

// The about panel's left, in pixels of the client area as loading places it.
constexpr double kSinistraInformazioni = 20;

}  // namespace borlanda
