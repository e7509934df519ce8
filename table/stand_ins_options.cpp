// Stand-ins for the option menus, the names dialog and the panels until they
// are built.

#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::velocità_gioco_Click(int) {}
void frmGioco::menu_call_yes_Click(int) {}
void frmGioco::menu_punti_Click(int) {}
void frmGioco::personalize_players_Click() {}
void frmGioco::TxtPlayer_Change(int) {}
void frmGioco::CMDNames_Click() {}
void frmGioco::menu_rules_Click() {}
void frmGioco::menu_about_Click() {}
void frmGioco::help_Click() {}
void frmGioco::text2_Click() {}
void frmGioco::Text4_Click() {}
void frmGioco::Timer3_Timer() {}
void frmGioco::Form_MouseDown() {}
std::string testo_aiuto() { return {}; }

}  // namespace borlanda
