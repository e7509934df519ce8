// The score sheet drawn on the table at the end of a hand, from the points the
// rules closed.

#include <algorithm>
#include <string>

#include "game/match_end.h"
#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr double kLarghezzaFoglio = 570;
constexpr double kAltezzaFoglio = 500;
constexpr double kColonnaNoi = 75;  // from the sheet's left edge
constexpr double kColonnaLoro = 350;
constexpr double kColonnaTitoli = 234;
constexpr double kAltoIntestazione = 5;
constexpr double kAltoRiga = 28;  // the black rule under the header
constexpr double kSottoRigaRossa = 2;
constexpr double kPuntiIntestazione = 12;
constexpr double kPuntiFoglio = 10;
constexpr double kPuntiFine = 16;
constexpr double kFineX = 290;
constexpr double kFineY = 337.5;
// The sheet has room for the current hand and nine earlier ones; a match tied
// past its tenth hand shows the nine most recent.
constexpr int kManiPrecedentiMostrate = 9;

constexpr uint32_t kVerdeChiaro = 0xC0FFC0;
constexpr uint32_t kNero = 0x000000;
constexpr uint32_t kRosso = 0x0000C0;
constexpr uint32_t kRossoScuro = 0x000080;
constexpr uint32_t kBlu = 0xFF0000;

// A number as the sheet writes it: one blank, then the digits.
std::string Str(int n) { return " " + std::to_string(n); }
}  // namespace

void frmGioco::risultato() { borlanda::risultato(s, *this); }

void frmGioco::mostro_foglio(bool finita) {
  sul_tavolo.foglio_punti = form.fontSize();
  sul_tavolo.foglio_totali = s.totali;
  sul_tavolo.foglio_finita = finita;
  disegno_foglio();
}

void frmGioco::disegno_foglio() {
  sul_tavolo.foglio = form.pulizie();
  const double x0 = s.centro_x - kLarghezzaFoglio / 2;
  const double y0 = s.centro_y - kAltezzaFoglio / 2;
  const double destra = x0 + kLarghezzaFoglio, basso = y0 + kAltezzaFoglio;

  form.boxFilled(x0, y0, destra, basso, kVerdeChiaro);
  form.box(x0, y0, destra, basso, kNero);
  form.box(x0 + 1, y0 + 1, destra - 1, basso - 1, kRosso);

  // The header keeps the font size the names around the table left.
  form.setForeColor(kBlu);
  form.setCurrentX(x0 + kColonnaNoi);
  form.setCurrentY(y0 + kAltoIntestazione);
  form.print(s.nomi_giocatori[1] + "-" + s.nomi_giocatori[3], false);
  form.setCurrentX(x0 + kColonnaLoro);
  form.print(s.nomi_giocatori[2] + "-" + s.nomi_giocatori[4], true);

  form.setCurrentX(x0 + kColonnaTitoli);
  form.setCurrentY(y0 + kAltoIntestazione);
  form.setForeColor(kRossoScuro);
  form.setFontSize(kPuntiIntestazione);
  form.print("SCORES", true);

  form.line(x0 + 1, y0 + kAltoRiga, destra - 1, y0 + kAltoRiga, kNero);

  form.setFontSize(kPuntiFoglio);
  for (int i = std::max(1, s.mano - kManiPrecedentiMostrate); i < s.mano; ++i) {
    form.setForeColor(kRossoScuro);
    form.setCurrentX(x0 + kColonnaTitoli);
    form.print(Str(i) + "^ Game", true);
    form.setForeColor(kRosso);
    form.setCurrentX(x0 + kColonnaNoi);
    form.print("Points = " + Str(s.punti_noi[i].intero()), false);
    form.setCurrentX(x0 + kColonnaLoro);
    form.print("Points = " + Str(s.punti_loro[i].intero()), true);
  }

  const bool ultima_noi = coppia(s.giocatore) == 1;
  form.setForeColor(kRosso);
  form.setCurrentX(x0 + kColonnaNoi);
  form.print("Points = " + Str(s.punti_prese[1].intero()), false);
  if (ultima_noi) form.print("+1 last hand", false);
  form.print("+" + Str(s.punti_accuso[1] + s.punti_accuso[3]) + " decl.points", false);
  form.setCurrentX(x0 + kColonnaLoro);
  form.print("Points = " + Str(s.punti_prese[2].intero()), false);
  if (!ultima_noi) form.print("+1 ult.mano", false);
  form.print("+" + Str(s.punti_accuso[2] + s.punti_accuso[4]) + " decl.points", true);

  const double Y = form.currentY();
  form.line(x0 + 1, Y, destra - 1, Y, kRosso);

  form.setForeColor(kNero);
  form.setCurrentX(x0 + kColonnaNoi);
  form.setCurrentY(Y + kSottoRigaRossa);
  form.print("Total   = " + Str(sul_tavolo.foglio_totali[1]), false);
  form.setCurrentX(x0 + kColonnaLoro);
  form.print("Total   = " + Str(sul_tavolo.foglio_totali[2]), true);

  if (!sul_tavolo.foglio_finita) return;
  form.setForeColor(kRossoScuro);
  form.setFontSize(kPuntiFine);
  form.setCurrentX(kFineX);
  form.setCurrentY(kFineY);
  form.print("GAME OVER", true);
}

}  // namespace borlanda
