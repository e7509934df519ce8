#include "game/cards.h"
#include "players/player_constants.h"
#include "players/players.h"
#include "players/random_slot.h"

namespace borlanda {
namespace {

// The first value of `ordine` the seat holds in `seme`, as a slot.
template <std::size_t N>
uint8_t primo_tenuto(const GameState& s, uint8_t seme, const std::array<uint8_t, N>& ordine) {
  for (uint8_t v : ordine)
    if (Cè(s, seme, v) == 1) return Trovo_Carta(s, v, seme);
  return 0;
}

// Whether suit `seme` qualifies in the given throw-away pass (1..8).
bool seme_ammesso(const GameState& s, int passata, uint8_t seme) {
  const bool asso = Cè(s, seme, kAsso) == 1;
  const bool due = Cè(s, seme, kDue) == 1;
  const bool tre = Cè(s, seme, kTre) == 1;
  switch (passata) {
    case 1:
      return !asso && !due && !tre;
    case 2:
      return !asso && !tre;
    case 3:
      return !asso && !due;
    case 4:
      return !due && !tre;
    case 5:
      return !asso;
    case 6:
      return !due;
    case 7:
      return !tre;
    default:
      return true;
  }
}

constexpr int kPassateScarto = 8;

}  // namespace

void Scelgo_la_minore(GameState& s, uint8_t seme) {
  s.posto_scelto = 0;
  if (Quante(s, seme) == 0) return;
  s.posto_scelto = primo_tenuto(s, seme, kOrdineBasso);
}

void Scelgo_la_Maggiore(GameState& s, uint8_t seme) {
  s.blocco_mouse = kBloccato;
  s.posto_scelto = 0;
  if (Quante(s, seme) == 0) return;
  s.posto_scelto = primo_tenuto(s, seme, kOrdineAlto);
}

void Scelgo_una_minore(GameState& s, Casuale& caso) {
  // Suit order decides before value within a pass.
  for (int passata = 1; passata <= kPassateScarto; ++passata)
    for (uint8_t seme = 1; seme <= kSemi; ++seme) {
      if (!seme_ammesso(s, passata, seme)) continue;
      for (uint8_t v : kValoriScarto)
        if (Cè(s, seme, v) == 1) {
          s.posto_scelto = Trovo_Carta(s, v, seme);
          s.carta_giocata = s.carte_giocatore[s.giocatore][s.posto_scelto];
          return;
        }
    }

  // Only Aces, 2s and 3s left: the 2 goes first, then the 3, the Ace last.
  for (uint8_t v : {kDue, kTre, kAsso})
    for (uint8_t seme = 1; seme <= kSemi; ++seme)
      if (Cè(s, seme, v) == 1) {
        s.posto_scelto = Trovo_Carta(s, v, seme);
        s.carta_giocata = s.carte_giocatore[s.giocatore][s.posto_scelto];
        return;
      }

  // The mask shows nothing: a random card of value 4 or more from the hand.
  const auto& mano = s.carte_giocatore[s.giocatore];
  s.posto_scelto = posto_a_caso(s, caso, [&](uint8_t posto) {
    return da_giocare(mano[posto]) && ValCarta(mano[posto]) >= kMinimoLiscio;
  });
  s.carta_giocata = mano[s.posto_scelto];
}

}  // namespace borlanda
