// The option groups of the Options menu: each click moves the group's check
// mark, stores the item's index in the option's field and saves at once.

#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::velocità_gioco_Click(int Index) {
  for (int k = velocità_gioco.lbound(); k <= velocità_gioco.ubound(); ++k)
    velocità_gioco[k].setChecked(false);
  velocità_gioco[Index].setChecked(true);
  imposta_velocita(s, static_cast<uint8_t>(Index));
  Set_Write();
}

void frmGioco::menu_call_yes_Click(int Index) {
  menu_call_yes[1].setChecked(false);
  menu_call_yes[2].setChecked(false);
  menu_call_yes[Index].setChecked(true);
  s.chiamata_tutti = static_cast<uint8_t>(Index);
  Set_Write();
}

void frmGioco::menu_punti_Click(int Index) {
  menu_punti[0].setChecked(false);
  menu_punti[1].setChecked(false);
  s.punti_partita = static_cast<uint8_t>(Index);
  menu_punti[Index].setChecked(true);
  Set_Write();
}

}  // namespace borlanda
