// Stand-ins for sound and music until they are built.

#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::Apri_suono(const std::string&) {}
void frmGioco::suona(int) {}
void frmGioco::menu_card_rustle_Click(int) {}
void frmGioco::costruisci_menu_canzoni() {}
void frmGioco::scelta_musica_all_avvio() {
  if (s.modo_musica == 0) nomusic[0].setChecked(true);
}
void frmGioco::nomusic_Click(int) {}
void frmGioco::all_Click(int) {}
void frmGioco::canzoni_Click(int) {}
void frmGioco::MMC1_Done(int) {}
void frmGioco::menu_music_Click() {}

}  // namespace borlanda
