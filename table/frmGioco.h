#pragma once
// The table window: it owns the game state, the controls and every event
// handler. Its procedures keep the game's own names and their style of few
// arguments and results in fields; they are grouped by subsystem in the
// folders under table/.

#include <QLocale>
#include <QPixmap>
#include <QTime>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/random_source.h"
#include "game/seat.h"
#include "game/stage.h"
#include "media/music_folder.h"
#include "media/players.h"
#include "players/players.h"
#include "toolkit/controls.h"
#include "toolkit/form.h"
#include "toolkit/menu.h"
#include "toolkit/runtime.h"
#include "toolkit/timer.h"

namespace borlanda {

class Sonda;

// The smallest outer window the table fits in, in twips.
constexpr double kLarghezzaMinimaTwips = 12432;
constexpr double kAltezzaMinimaTwips = 9360;
// The table grid.
constexpr double kGrigliaLarghezza = 800;
constexpr double kGrigliaAltezza = 600;
// The longest name a name box takes.
constexpr int kLunghezzaNome = 7;
// Parking places off the table.
constexpr double kParcheggio = 2500;
constexpr double kParcheggioPresa = 1500;

// The tag of a card of the user's hand that may still be played.
inline constexpr const char* kJolly = "jolly";

// Sound effects, the argument of suona.
constexpr int kSuonoCarta = 0;
constexpr int kSuonoVolo = 1;
constexpr int kSuonoBusso = 2;
constexpr int kSuonoStriscio = 3;
constexpr int kSuonoPareggio = 4;

// Colours, 0xBBGGRR.
constexpr uint32_t kVerdeTavolo = 0x007000;
constexpr uint32_t kBianco = 0xFFFFFF;

// The window performs the match that the rules play (ScenaPartita). The
// program only builds and starts it; the rules call it through ScenaPartita,
// where those calls are public, so its overrides here are private like every
// other member.
class frmGioco : public ScenaPartita {
 public:
  struct Opzioni {
    tk::Runtime* runtime = nullptr;          // the caller's runtime
    std::filesystem::path cartella;          // the program's folder
    Casuale* caso = nullptr;                 // chance; the clock-seeded one when null
    std::optional<QSize> finestra_iniziale;  // outer size instead of the screen's
    // The file a picture is read from, given its resource name; the resource
    // itself when null. Tests plant a damaged picture with it.
    std::function<QString(const QString& risorsa)> trova_figura;
  };
  explicit frmGioco(const Opzioni& opzioni);
  ~frmGioco();
  frmGioco(const frmGioco&) = delete;
  frmGioco& operator=(const frmGioco&) = delete;

  // Loads, shows and activates the window; runs the match loop and never
  // returns (the program ends from inside it).
  [[noreturn]] void avvia();

 private:
  // The window tests see and drive the window through its probe alone.
  friend class Sonda;

  // Loads and shows the window: avvia up to the activation.
  void carica_e_mostra();

  GameState s;
  tk::Runtime& rt;
  std::unique_ptr<Casuale> caso_proprio_;
  Casuale& caso;
  std::filesystem::path cartella;

  // ---- Controls --------------------------------------------------------------
  tk::Form form;
  tk::ControlArray<tk::Picture> carta;  // 0 is the card size template
  std::unique_ptr<tk::Picture> dorsov, dorsoo, testo;
  std::unique_ptr<tk::TextBox> Text2, Text4, txtOrologio;
  tk::ControlArray<tk::TextBox> TxtAccuso;
  tk::ControlArray<tk::TextBox> TxtPlayer;
  std::unique_ptr<tk::CommandButton> CMDNames;
  std::unique_ptr<tk::ListBox> List1;
  std::unique_ptr<tk::LineControl> Line1, Line2;
  std::unique_ptr<tk::Timer> Timer1, Timer3, EOcarta, NScarta;
  media::WavePlayer MMCw;
  media::SongPlayer MMC1;

  // Menu bar.
  std::unique_ptr<tk::MenuItem> menu_game, menu_replay, menu_NewGame, menu_continue;
  std::unique_ptr<tk::MenuItem> menu_rules;
  std::unique_ptr<tk::MenuItem> menu_opzioni, game_rate, personalize_players, menu_call, menu_score;
  tk::MenuGroup velocità_gioco, menu_call_yes, menu_punti;
  std::unique_ptr<tk::MenuItem> menu_sounds, fruscio;
  tk::MenuGroup menu_card_rustle;
  std::unique_ptr<tk::MenuItem> menu_music;
  tk::MenuGroup nomusic, all, canzoni;
  std::unique_ptr<tk::MenuItem> menu_about, Help, menu_quit;

  // ---- Start-up, layout and shut-down -----------------------------------------
  void Form_Load();
  void Form_Resize();
  void Form_Activate();
  // The activation's measure of the table: the centre, the card size and the
  // declaration boxes' width, which follows it.
  void misura_tavolo();
  void Form_Unload();
  void menu_quit_Click();
  void Form_MouseDown();
  // The client area in twips: as the grid was last laid over it, and now.
  double larghezza_prec = 0, larghezza_nuova = 0, altezza_prec = 0, altezza_nuova = 0;

  // ---- Match loop and paced wait ----------------------------------------------
  void Main();
  void gioco_imposta();
  void attendo(const std::function<bool()>& fatto, const char* cosa) override;
  void messaggio(const std::string& testo) override;
  void abilito(Voce voce, bool si) override;
  bool abilitata(Voce voce) const override;
  bool ripeti_segnato() const override;
  void segno_ripeti(bool si) override;
  void nascondo_titolo() override;
  void preparo_carte() override;
  void ritardo(double t) override;
  void Timer1_Timer();
  void menu_NewGame_Click();
  void continue_Click();
  void menu_replay_Click();

  // ---- A hand -----------------------------------------------------------------
  // The hand and the deal as the rules sequence them, performed on this table.
  void gioco();
  void daicarte();
  void OrdMieCarte(uint8_t p);
  // The seats: the user's card comes with a click on his hand.
  struct Utente final : Giocatore {
    explicit Utente(frmGioco& g) : g(g) {}
    void scelgo_carta(GameState& s) override;
    frmGioco& g;
  };
  Utente utente{*this};
  GiocatoreComputer computer{caso};
  void disabilito_opzioni() override;
  void metto_in_mano(uint8_t p, int j, uint8_t c) override;
  void suono_carta() override;
  void ridispongo_mano() override;
  void nascondo_mazzo() override;
  void pulisco_tavolo() override;
  void Scelta_Cartaro();
  void sfondo_tavolo() override;
  void mostro_mazzo() override;
  void suono_pareggio() override;
  void metto_via_estratta(uint8_t c) override;
  void parcheggio_carte() override;
  void dorsov_Click();
  void dichiaro_accuso() override;
  void nascondo_accusi() override;
  void risultato();
  void mostro_foglio(bool finita) override;
  // The score sheet from the hand's closed points; mostro_foglio draws it.
  void disegno_foglio();

  // ---- The table ----------------------------------------------------------------
  void Posiziona_Players() override;
  // The four names, seat `bianco` in white.
  void stampo_nomi(uint8_t bianco);
  void carta_MouseDown(int Index, tk::Pulsante Button);
  void carta_MouseUp(int Index, tk::Pulsante Button);
  void List1_Click();
  void busso();
  void liscio();
  void striscio();
  void EOcarta_Timer();
  void NScarta_Timer();
  float passo_carta = 0;
  void muovo_carta_da_giocare() override;
  void muovo_carte_prese() override;
  void cancella_dorsov();
  void cancella_dorsoo();
  // Seat p's hand painted as the row of seat `lato`.
  void dipingo_fila(uint8_t lato, uint8_t p);
  // The three rows, each from its own hand.
  void dipingo_mani();

  // The drawings on the table surface that can be drawn again, each with the
  // erase it was made after (form.pulizie()); -1 when never made.
  struct SulTavolo {
    int nomi = -1;
    uint8_t nomi_bianco = 0;
    int dorsi = -1;
    int foglio = -1;
    double foglio_punti = 0;  // the header keeps the size the names left
    // The end of a match sets the totals to 0 after the sheet shows them.
    std::array<uint16_t, 3> foglio_totali{};
    bool foglio_finita = false;
  };
  SulTavolo sul_tavolo;

  // ---- Settings file ------------------------------------------------------------
  void Set_Read();
  void Set_Write() override;
  std::filesystem::path file_impostazioni() const;
  bool scrittura_fallita_detta = false;
  // Runs between the sync and the rename of a save; tests end the process there.
  std::function<void()> prima_di_rinominare;

  // ---- Options, names, panels ---------------------------------------------------
  void velocità_gioco_Click(int Index);
  void menu_call_yes_Click(int Index);
  void menu_punti_Click(int Index);
  void personalize_players_Click();
  void TxtPlayer_Change(int Index);
  void CMDNames_Click();
  std::string fase_prima_dei_nomi;
  // The erase count before the dialog first cleared the table, and after.
  int pulizia_prima_dei_nomi = -1, pulizia_dei_nomi = -1;
  // Draws again what stood on the table from erase `da` on.
  void ridisegno_tavolo(int da);
  void menu_rules_Click();
  void menu_about_Click();
  void help_Click();
  void text2_Click();
  void Text4_Click();
  void Timer3_Timer();
  // The clock's font follows the window's scale like every control's, and
  // always holds the widest time of its locale whole: the clock is fitted for
  // those times, given once the first paint is on the screen and again when
  // the locale changes. A resize refits it as it does every control.
  void adatta_orologio();
  // The clock's time of day and regional settings; tests give their own.
  std::function<QTime()> ora_del_giorno = [] { return QTime::currentTime(); };
  QLocale locale_orologio = QLocale::system();

  // ---- Sound and music ----------------------------------------------------------
  void Apri_suono(const std::string& nome);
  void suona(int n);
  void menu_card_rustle_Click(int Index);
  void costruisci_menu_canzoni();
  void scelta_musica_all_avvio();
  void nomusic_Click(int Index);
  void all_Click(int Index);
  void canzoni_Click(int Index);
  void MMC1_Done(int NotifyCode);
  void menu_music_Click();
  // The songs, by number, that SEQUENTIAL MODE skips for the rest of the run:
  // each ended within a second of its start, or could not start at all.
  std::vector<bool> canzoni_scartate;
  // The names in the music folder in the order the system lists them; tests
  // give their own order.
  std::function<std::vector<std::string>(const std::filesystem::path&)> elenca_cartella =
      media::elenca_file_ordinari;

  // ---- Pictures ------------------------------------------------------------------
  // A picture decoded from its file; null when it cannot be.
  std::shared_ptr<const QPixmap> immagine(const QString& risorsa) const;
  // Picture p sized from its file's header now and decoded by carica_figure.
  void figura_dopo(tk::Picture& p, const QString& risorsa);
  // Decodes the pictures left for later; names one that cannot be decoded and
  // ends the program.
  void carica_figure();
  [[noreturn]] void figura_mancante(const QString& risorsa);
  // What the first paint does not show: run once that paint is on the screen,
  // and at the latest when the title goes, before any card is dealt.
  void completa_tavolo();

  tk::MenuItem& voce_menu(Voce voce) const;
  void crea_controlli();
  void crea_menu();
  void collega_eventi();
  QString file_figura(const QString& risorsa) const;
  std::optional<QSize> finestra_iniziale_;
  std::function<QString(const QString&)> trova_figura_;
  struct FiguraDopo {
    tk::Picture* p;
    QString risorsa;
  };
  std::vector<FiguraDopo> figure_dopo_;
  bool tavolo_completo_ = false;
};

// The title picture, which the first paint shows.
inline constexpr const char* kFiguraTitolo = ":/title.png";

// The texts of the panels.
std::string testo_regole();
std::string testo_informazioni();
std::string testo_aiuto();

}  // namespace borlanda
