/*
 * Gives tests a view into a table window by forwarding each probe call to the frmGioco it was
 * built with, reading that window's members directly. Every method goes through g_, so each needs
 * a probe built from a window, not a default one. Accessors hand back references into the live
 * window, so what a test reads follows the game as it runs. The step and hook methods call
 * straight into the window, with nothing added around them.
 */
#include "sonda.h"

#include "table/frmGioco.h"

namespace borlanda {

const tk::Form& Sonda::form() const { return g_->form; }
// The card array is held by value and indexed directly, so n must lie within it; the header gives
// 0..40.
const tk::Picture& Sonda::carta(int n) const { return g_->carta[n]; }
// Controls held by pointer are dereferenced here, so these accessors need the window's controls to
// exist, as after carica_e_mostra.
const tk::Picture& Sonda::dorsov() const { return *g_->dorsov; }
const tk::Picture& Sonda::dorsoo() const { return *g_->dorsoo; }
const tk::Picture& Sonda::testo() const { return *g_->testo; }
const tk::TextBox& Sonda::Text2() const { return *g_->Text2; }
const tk::TextBox& Sonda::Text4() const { return *g_->Text4; }
const tk::TextBox& Sonda::txtOrologio() const { return *g_->txtOrologio; }
const tk::TextBox& Sonda::TxtAccuso(int seat) const { return g_->TxtAccuso[seat]; }
const tk::TextBox& Sonda::TxtPlayer(int i) const { return g_->TxtPlayer[i]; }
const tk::CommandButton& Sonda::CMDNames() const { return *g_->CMDNames; }
const tk::ListBox& Sonda::List1() const { return *g_->List1; }
const tk::LineControl& Sonda::Line1() const { return *g_->Line1; }
const tk::LineControl& Sonda::Line2() const { return *g_->Line2; }

const tk::MenuItem& Sonda::menu_game() const { return *g_->menu_game; }
const tk::MenuItem& Sonda::menu_replay() const { return *g_->menu_replay; }
const tk::MenuItem& Sonda::menu_NewGame() const { return *g_->menu_NewGame; }
const tk::MenuItem& Sonda::menu_continue() const { return *g_->menu_continue; }
const tk::MenuItem& Sonda::menu_rules() const { return *g_->menu_rules; }
const tk::MenuItem& Sonda::menu_opzioni() const { return *g_->menu_opzioni; }
const tk::MenuItem& Sonda::game_rate() const { return *g_->game_rate; }
const tk::MenuItem& Sonda::personalize_players() const { return *g_->personalize_players; }
const tk::MenuItem& Sonda::menu_call() const { return *g_->menu_call; }
const tk::MenuItem& Sonda::menu_score() const { return *g_->menu_score; }
const tk::MenuItem& Sonda::menu_sounds() const { return *g_->menu_sounds; }
const tk::MenuItem& Sonda::fruscio() const { return *g_->fruscio; }
const tk::MenuItem& Sonda::menu_music() const { return *g_->menu_music; }
const tk::MenuItem& Sonda::menu_about() const { return *g_->menu_about; }
const tk::MenuItem& Sonda::Help() const { return *g_->Help; }
const tk::MenuItem& Sonda::menu_quit() const { return *g_->menu_quit; }
// The menu groups are members of the window itself, so the reference is to the group and not
// through a pointer.
const tk::MenuGroup& Sonda::velocità_gioco() const { return g_->velocità_gioco; }
const tk::MenuGroup& Sonda::menu_call_yes() const { return g_->menu_call_yes; }
const tk::MenuGroup& Sonda::menu_punti() const { return g_->menu_punti; }
const tk::MenuGroup& Sonda::menu_card_rustle() const { return g_->menu_card_rustle; }
const tk::MenuGroup& Sonda::nomusic() const { return g_->nomusic; }
const tk::MenuGroup& Sonda::all() const { return g_->all; }
const tk::MenuGroup& Sonda::canzoni() const { return g_->canzoni; }

// Both players are window members, so what they record, such as the requested stretches and songs,
// accumulates across a test.
const media::WavePlayer& Sonda::MMCw() const { return g_->MMCw; }
const media::SongPlayer& Sonda::MMC1() const { return g_->MMC1; }

const tk::Timer& Sonda::Timer1() const { return *g_->Timer1; }
const tk::Timer& Sonda::Timer3() const { return *g_->Timer3; }
const tk::Timer& Sonda::EOcarta() const { return *g_->EOcarta; }
const tk::Timer& Sonda::NScarta() const { return *g_->NScarta; }

// The live game state, not a copy: passing it to prepara changes the game the window plays.
const GameState& Sonda::stato() const { return g_->s; }

void Sonda::carica_e_mostra() { g_->carica_e_mostra(); }
void Sonda::misura_tavolo() { g_->misura_tavolo(); }
// The activation entry point is the window's Form_Activate, whose match loop keeps this call from
// returning until the runtime is stopped or the program ends.
void Sonda::attiva() { g_->Form_Activate(); }
void Sonda::completa_tavolo() { g_->completa_tavolo(); }

void Sonda::ritardo(double t) { g_->ritardo(t); }
void Sonda::gioco_imposta() { g_->gioco_imposta(); }
void Sonda::Scelta_Cartaro() { g_->Scelta_Cartaro(); }
void Sonda::daicarte() { g_->daicarte(); }
void Sonda::OrdMieCarte(uint8_t p) { g_->OrdMieCarte(p); }
void Sonda::gioco() { g_->gioco(); }
void Sonda::Posiziona_Players() { g_->Posiziona_Players(); }
void Sonda::dichiaro_accuso() { g_->dichiaro_accuso(); }
void Sonda::muovo_carta_da_giocare() { g_->muovo_carta_da_giocare(); }
void Sonda::busso() { g_->busso(); }
void Sonda::liscio() { g_->liscio(); }
void Sonda::striscio() { g_->striscio(); }
void Sonda::muovo_carte_prese() { g_->muovo_carte_prese(); }
void Sonda::cancella_dorsov() { g_->cancella_dorsov(); }
void Sonda::cancella_dorsoo() { g_->cancella_dorsoo(); }
void Sonda::risultato() { g_->risultato(); }
void Sonda::Set_Read() { g_->Set_Read(); }
void Sonda::Set_Write() { g_->Set_Write(); }
void Sonda::suona(int n) { g_->suona(n); }
void Sonda::MMC1_Done(int codice) { g_->MMC1_Done(codice); }

void Sonda::imposta_orologio(const QLocale& locale, std::function<QTime()> ora) {
  // Both values are stored before adatta_orologio runs, so a clock adapted now reads the new
  // locale and time source.
  g_->locale_orologio = locale;
  g_->ora_del_giorno = std::move(ora);
  // Before the first paint the clock takes its locale's times with the rest.
  if (g_->tavolo_completo_) g_->adatta_orologio();
}

void Sonda::elenca_cartella(
    std::function<std::vector<std::string>(const std::filesystem::path&)> elenco) {
  // Replaces any earlier listing hook with the one given.
  g_->elenca_cartella = std::move(elenco);
}

// Replaces any earlier hook; the window calls it between syncing a save and renaming it.
void Sonda::prima_di_rinominare(std::function<void()> f) { g_->prima_di_rinominare = std::move(f); }

}  // namespace borlanda
