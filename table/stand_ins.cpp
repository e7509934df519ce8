// Stand-ins for the table in motion until it is built.

#include "table/frmGioco.h"

namespace borlanda {

void frmGioco::carta_MouseDown(int, tk::Pulsante) {}
void frmGioco::carta_MouseUp(int, tk::Pulsante) {}
void frmGioco::List1_Click() {}
void frmGioco::busso() {}
void frmGioco::liscio() {}
void frmGioco::striscio() {}
void frmGioco::EOcarta_Timer() {}
void frmGioco::NScarta_Timer() {}
void frmGioco::muovo_carta_da_giocare() {}
void frmGioco::muovo_carte_prese() {}
void frmGioco::cancella_dorsov() {}
void frmGioco::cancella_dorsoo() {}

}  // namespace borlanda
