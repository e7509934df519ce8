// Sound effects: five stretches of one recording, and the Card rustle option
// that silences them all.

#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::Apri_suono(const std::string& nome) {
  // The player counts in milliseconds and reports nothing, so there is no time
  // format or notice to set.
  MMCw.Close();
  MMCw.Open(cartella / "sounds" / (nome + ".wav"));
}

void frmGioco::suona(int n) {
  if (!menu_card_rustle[1].checked()) return;
  MMCw.Play(s.tempi_suoni.at(static_cast<size_t>(n)), s.tempi_suoni.at(static_cast<size_t>(n + 1)));
}

void frmGioco::menu_card_rustle_Click(int Index) {
  Text4->setVisible(false);
  menu_card_rustle[0].setChecked(false);
  menu_card_rustle[1].setChecked(false);
  menu_card_rustle[Index].setChecked(true);
  s.opzione_fruscio = static_cast<uint8_t>(Index);
  Set_Write();
}

}  // namespace borlanda
