#pragma once
// The probe of the table window, for the window tests and the benchmarks: what
// a player sees (read only), the same things to set up a known table, the
// game's own start-up steps, the procedures a test runs as single steps,
// and the hooks that stand in for the clock, the music folder and the disk.
//
// What a player does goes through the real widgets that the probe shows:
// clicks on the pictures, the list, the menu items (scegli) and the OK button
// (premi), keystrokes in the name boxes, the window's own resize and close.
// The clock's ticks are followed with tk::Runtime::su_scatto, never by
// replacing a timer's handler.

#include <QLocale>
#include <QTime>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "game/game_state.h"
#include "media/players.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/timer.h"

namespace borlanda {

class frmGioco;

class Sonda {
 public:
  Sonda() = default;
  explicit Sonda(frmGioco& g) : g_(&g) {}

  // ---- What a player sees ------------------------------------------------------
  // The window: its caption, menu bar, table surface, the drawing list and the
  // grid's scale.
  const tk::Form& form() const;
  // Card picture n, 1..40; 0 is the card size template.
  const tk::Picture& carta(int n) const;
  const tk::Picture& dorsov() const;  // the face-down deck
  const tk::Picture& dorsoo() const;  // the sideways back
  const tk::Picture& testo() const;   // the title
  const tk::TextBox& Text2() const;   // the rules panel
  const tk::TextBox& Text4() const;   // the about panel
  const tk::TextBox& txtOrologio() const;
  const tk::TextBox& TxtAccuso(int seat) const;
  const tk::TextBox& TxtPlayer(int i) const;
  const tk::CommandButton& CMDNames() const;
  const tk::ListBox& List1() const;
  const tk::LineControl& Line1() const;
  const tk::LineControl& Line2() const;

  const tk::MenuItem& menu_game() const;
  const tk::MenuItem& menu_replay() const;
  const tk::MenuItem& menu_NewGame() const;
  const tk::MenuItem& menu_continue() const;
  const tk::MenuItem& menu_rules() const;
  const tk::MenuItem& menu_opzioni() const;
  const tk::MenuItem& game_rate() const;
  const tk::MenuItem& personalize_players() const;
  const tk::MenuItem& menu_call() const;
  const tk::MenuItem& menu_score() const;
  const tk::MenuItem& menu_sounds() const;
  const tk::MenuItem& fruscio() const;
  const tk::MenuItem& menu_music() const;
  const tk::MenuItem& menu_about() const;
  const tk::MenuItem& Help() const;
  const tk::MenuItem& menu_quit() const;
  const tk::MenuGroup& velocità_gioco() const;
  const tk::MenuGroup& menu_call_yes() const;
  const tk::MenuGroup& menu_punti() const;
  const tk::MenuGroup& menu_card_rustle() const;
  const tk::MenuGroup& nomusic() const;
  const tk::MenuGroup& all() const;
  const tk::MenuGroup& canzoni() const;

  // What a player hears: every stretch of the effects and every song asked for.
  const media::WavePlayer& MMCw() const;
  const media::SongPlayer& MMC1() const;

  // The timers the window paces itself with: the paced wait, the clock and
  // the two that move a card for a signal.
  const tk::Timer& Timer1() const;
  const tk::Timer& Timer3() const;
  const tk::Timer& EOcarta() const;
  const tk::Timer& NScarta() const;

  const GameState& stato() const;

  // ---- Setting up a known table --------------------------------------------------
  // The same control, the window or the game state, to be set as the game
  // would have left it before the test acts: a card laid in the hand, a panel
  // shown, a menu item disabled.
  template <class T>
  requires std::is_base_of_v<tk::Control, T> || std::is_same_v<T, tk::MenuItem> ||
      std::is_same_v<T, tk::Form> || std::is_same_v<T, GameState>
          T& prepara(const T& visto) {
    return const_cast<T&>(visto);
  }

  // ---- The game's own start-up ---------------------------------------------------
  // Loads and shows the window, as the program does before its activation.
  void carica_e_mostra();
  // The activation's measure of the table: the centre, the card size and the
  // declaration boxes' width.
  void misura_tavolo();
  // The activation: runs the match loop, which ends only when a test stops
  // the runtime (tk::Fermata) or the program ends.
  void attiva();
  // What the first paint leaves for later, as the title's pause does.
  void completa_tavolo();

  // ---- Single steps of the game, for tests that drive them one by one --------------
  void ritardo(double t);
  void gioco_imposta();
  void Scelta_Cartaro();
  void daicarte();
  void OrdMieCarte(uint8_t p);
  void gioco();
  void Posiziona_Players();
  void dichiaro_accuso();
  void muovo_carta_da_giocare();
  void busso();
  void liscio();
  void striscio();
  void muovo_carte_prese();
  void cancella_dorsov();
  void cancella_dorsoo();
  void risultato();
  void Set_Read();
  void Set_Write();
  void suona(int n);
  // The song player's end of a song, with its code.
  void MMC1_Done(int codice);

  // ---- Hooks ---------------------------------------------------------------------
  // The clock's regional settings and time of day.
  void imposta_orologio(const QLocale& locale, std::function<QTime()> ora);
  // The names in the music folder, in the order the system would list them.
  void elenca_cartella(
      std::function<std::vector<std::string>(const std::filesystem::path&)> elenco);
  // Runs between the sync and the rename of a save.
  void prima_di_rinominare(std::function<void()> f);

 private:
  frmGioco* g_ = nullptr;
};

}  // namespace borlanda
