// The names dialog, drawn on the table at its top-left corner: four name boxes
// over the drawing and a red OK. Every keystroke stores the name; OK saves the
// file and has the dealer draw start again, so the new names stand around the
// table. Outside a draw OK draws the table again as it stood, new names and
// all.

#include <string>

#include "table/frmGioco.h"

namespace borlanda {

namespace {
constexpr uint32_t kGialloChiaro = 0xC0FFFF;
constexpr uint32_t kGiallo = 0x00FFFF;
constexpr uint32_t kNero = 0x000000;
constexpr double kPuntiDialogo = 8;

constexpr double kDestraDialogo = 158;
constexpr double kFondoTitolo = 30;
constexpr double kFondoCornice = 170;
constexpr double kAltezzaTitoloTesto = 5;
constexpr double kSinistraEtichette = 5;
constexpr double kSinistraCaselle = 74;
constexpr double kCimaCaselle = 32;
constexpr double kStaccoPulsante = 5;

bool in_scelta_cartaro(const std::string& fase) {
  return fase == kFaseScelta || fase == kFaseSceltaRiparte;
}
}  // namespace

void frmGioco::personalize_players_Click() {
  // Opened again while open, the phase it came from is kept, and so is what
  // the table showed unless something cleared the table meanwhile.
  const bool aperto = s.fase == kFaseNomi;
  if (!aperto || form.pulizie() != pulizia_dei_nomi) pulizia_prima_dei_nomi = form.pulizie();
  form.cls();
  pulizia_dei_nomi = form.pulizie();
  if (!aperto) fase_prima_dei_nomi = s.fase;
  s.fase = kFaseNomi;

  form.boxFilled(0, 0, kDestraDialogo, kFondoTitolo, kGialloChiaro);
  form.setFontSize(kPuntiDialogo);
  form.setForeColor(kNero);
  form.setCurrentX(0);
  form.setCurrentY(kAltezzaTitoloTesto);
  form.print("  Names of the Players", true);
  form.box(0, kFondoTitolo, kDestraDialogo, kFondoCornice, kGiallo);

  form.setCurrentY(kFondoTitolo);
  form.setFontSize(kPuntiDialogo);
  form.setForeColor(kBianco);
  for (int i = 1; i <= 4; ++i) {
    const double H = TxtPlayer[1].height();
    TxtPlayer[i].move(kSinistraCaselle, (i - 1) * H + kCimaCaselle);
    TxtPlayer[i].setVisible(true);
    form.setCurrentX(kSinistraEtichette);
    form.setCurrentY(TxtPlayer[i].top() + 1);
    TxtPlayer[i].setText(s.nomi_giocatori[i]);
    form.print(i == 1 ? std::string("Player1") + " (you)" : "Player" + std::to_string(i), true);
  }
  CMDNames->move(kSinistraCaselle, TxtPlayer[4].top() + TxtPlayer[4].height() + kStaccoPulsante);
  CMDNames->setVisible(true);
}

void frmGioco::TxtPlayer_Change(int Index) { s.nomi_giocatori[Index] = TxtPlayer[Index].text(); }

void frmGioco::CMDNames_Click() {
  Set_Write();
  for (int i = 1; i <= 4; ++i) TxtPlayer[i].setVisible(false);
  CMDNames->setVisible(false);
  // What stood on the table before the dialog cleared it, and what was drawn
  // over the dialog since; only what was drawn after a later clear if the
  // game cleared the table meanwhile.
  const int da = form.pulizie() == pulizia_dei_nomi ? pulizia_prima_dei_nomi : form.pulizie();
  form.cls();
  // Inside a dealer draw the draw starts again; outside one the phase goes
  // back to what it was, so no deck click passes for a draw that is not there.
  if (s.fase == kFaseNomi) s.fase = fase_prima_dei_nomi;
  if (in_scelta_cartaro(s.fase)) {
    s.fase = kFaseSceltaRiparte;
    return;
  }
  ridisegno_tavolo(da);
}

void frmGioco::ridisegno_tavolo(int da) {
  if (sul_tavolo.foglio >= da) {
    form.setFontSize(sul_tavolo.foglio_punti);
    disegno_foglio();
  }
  if (sul_tavolo.dorsi >= da) dipingo_mani();
  if (sul_tavolo.nomi >= da) stampo_nomi(sul_tavolo.nomi_bianco);
}

}  // namespace borlanda
