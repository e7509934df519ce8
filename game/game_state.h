#pragma once
// The one record of the game. Arrays keep the 1-based indexing of the rules by
// being sized one larger than their last index; element 0 is unused unless
// noted.

#include <array>
#include <cstdint>
#include <string>

#include "cards.h"
#include "points.h"

namespace borlanda {

// The per-hand record grows past ten hands while a match stays tied at or
// above its target, so it has room for every hand number a byte can hold.
constexpr int kManiMassime = 255;

// Signals a seat can give with its card.
enum Segnale : uint8_t { kNessuno = 0, kVolo = 1, kBusso = 2, kStriscio = 3 };

constexpr int16_t kBloccato = 100;  // blocco_mouse: clicks on the hand refused
constexpr int16_t kLibero = 0;      // blocco_mouse: the user may play

// modo_musica as the settings file keeps SEQUENTIAL MODE.
constexpr uint8_t kModoSequenziale = 101;

// Phase texts.
inline constexpr const char* kFaseScelta = "Scelta Cartaro";
inline constexpr const char* kFaseNomi = "Personalize Players";
inline constexpr const char* kFaseSceltaRiparte = "Scelta Cartaro_";

// chiamata_tutti, the option Allow all to declare: 1 Yes, 2 No.
constexpr uint8_t kChiamataSoloPrimo = 2;

// The signal-list handshake (stato_lista). Each state has its own parking
// place of the list off the table.
enum class StatoLista : uint8_t {
  kListaMaiChiesta,  // no choice asked since start-up
  kListaAttesa,      // the user has led: his signal is awaited
  kListaScelta,      // he chose an item of the list
  kListaNessuno,     // he declined with a left click on his card
};
using enum StatoLista;

// The user has answered the list: chosen an item or declined.
constexpr bool lista_risposta(StatoLista stato) {
  return stato == kListaScelta || stato == kListaNessuno;
}

struct GameState {
  // Match and hand progress.
  uint8_t mano = 0;
  uint8_t numero_presa = 0;
  uint8_t carte_giocate = 0;
  uint8_t giocatore = 0;
  uint8_t primo_di_mano = 0;
  uint8_t cartaro = 0;
  std::string fase;
  bool continua = false;
  bool nuova_partita = false;
  bool tempo_scaduto = false;
  bool mazzo_salvato = false;

  // The table and the current trick.
  std::array<uint8_t, 5> carte_in_tavola{};
  std::array<uint8_t, 5> copia_tavola{};
  std::array<uint8_t, 11> indici{};
  uint8_t carta_giocata = 0;
  std::array<uint8_t, 5> segnale{};
  StatoLista stato_lista = kListaMaiChiesta;
  int16_t blocco_mouse = 0;
  uint8_t posto_scelto = 0;
  int16_t carta_sollevata = 0;

  // Hands and deck.
  std::array<int16_t, 41> mazzo{};
  std::array<int16_t, 41> carte_da_mescolare{};
  std::array<std::array<uint8_t, 12>, 5> carte_giocatore{};  // (seat 0..4, slot 0..11)
  // (seat 1..4, suit 1..4, value 1..10): '*' when held; all '\0' when erased.
  std::array<std::array<std::array<char, 11>, 5>, 5> mappa_seme{};

  // Scoring.
  std::array<Punti, 3> punti_prese{};
  std::array<Punti, kManiMassime + 1> punti_noi{};
  std::array<Punti, kManiMassime + 1> punti_loro{};
  // Whole points; 16 bits because a tied match may run past ten hands.
  std::array<uint16_t, 3> totali{};
  std::array<uint8_t, 5> punti_accuso{};
  std::array<std::array<uint8_t, 5>, 5> accusi{};  // (seat, slot 1..4)
  std::array<std::array<std::array<uint8_t, 5>, 4>, 5>
      tabella_carichi{};  // (seat, value 0..3, suit 0..4)

  // Dealer draw.
  int16_t carte_estratte = 0;
  std::array<uint8_t, 5> valori_estratti{};

  // Working fields of the computer players.
  uint8_t seme_scelto = 0;
  std::array<int16_t, 5> carichi{};
  std::array<uint8_t, 5> seme_da_tornare{};
  int16_t contatore = 0;
  std::array<uint8_t, 5> compagno{};

  // Options and names.
  uint8_t livello_velocita = 0;
  float fattore_velocita = 0;
  uint8_t chiamata_tutti = 0;
  uint8_t punti_partita = 0;
  uint8_t opzione_fruscio = 0;
  uint8_t modo_musica = 0;
  std::array<std::string, 5> nomi_giocatori{};

  // Constant tables, filled at start-up.
  std::array<std::string, 5> nomi_semi{};
  std::array<std::string, 4> nomi_carichi{};
  std::array<uint8_t, 2> punti_vittoria{};
  std::array<int16_t, 6> tempi_suoni{};

  // Geometry on the 800 x 600 table grid, measured at activation.
  float centro_x = 0;
  float centro_y = 0;
  float larg_carta = 0;
  float alt_carta = 0;
};

// Fills the constant tables.
void riempi_tabelle_costanti(GameState& s);

// Erases the holdings map (every character back to '\0').
void cancella_mappa_seme(GameState& s);

// Rebuilds the holdings map from the four hands.
void ricostruisci_mappa_seme(GameState& s);

// Sets the play rate, 1 Low to 3 High, and with it the divisor of the paced
// wait, ten times the rate.
void imposta_velocita(GameState& s, uint8_t livello);

}  // namespace borlanda
