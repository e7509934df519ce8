// Whole hands with the computer players in seats 2 to 4 and a legal random
// player in seat 1, through the real rules and the hand loop's order of
// play: what must hold for every deal.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/deck.h"
#include "game/declarations.h"
#include "game/game_state.h"
#include "game/match_end.h"
#include "game/random_source.h"
#include "game/trick.h"
#include "players/players.h"

namespace borlanda {
namespace {

constexpr int kSemiSim = 4;
constexpr int kUltimaPresaConSegnale = 9;  // the user signals when leading tricks 1..9
constexpr int kTerziCarte = 32;            // 10 2/3 points in the deck
constexpr int kPuntiCarte = 10;            // after truncation
constexpr int kPuntoUltimaPresa = 1;

// Counts the players' draws; a turn that keeps drawing is stopped rather
// than left to hang the test.
class CasualeSorvegliato final : public Casuale {
 public:
  explicit CasualeSorvegliato(uint64_t seme) : caso_(seme) {}
  void riseme_da_orologio() override { caso_.riseme_da_orologio(); }
  double rnd() override {
    ++estratti;
    if (++nel_turno > kMassimoPerTurno) throw std::runtime_error("a turn that does not end");
    return caso_.rnd();
  }
  void nuovo_turno() { nel_turno = 0; }
  long estratti = 0;

 private:
  static constexpr int kMassimoPerTurno = 100000;
  CasualeFisso caso_;
  int nel_turno = 0;
};

bool ha_seme(const GameState& s, uint8_t p, uint8_t seme) {
  for (int k = 1; k <= kCarteInMano; ++k) {
    const uint8_t c = s.carte_giocatore[p][k];
    if (c >= 1 && c <= kCarte && Seme(c) == seme) return true;
  }
  return false;
}

// The user's turn as the window takes it: any unplayed card of the lead suit,
// else any unplayed card; a signal of any kind when leading tricks 1..9.
void turno_utente(GameState& s, uint8_t seme_uscita, Casuale& caso) {
  std::vector<uint8_t> legali, tutti;
  for (uint8_t k = 1; k <= kCarteInMano; ++k) {
    const uint8_t c = s.carte_giocatore[1][k];
    if (c > kGiocata) continue;
    tutti.push_back(k);
    if (Seme(c) == seme_uscita) legali.push_back(k);
  }
  if (legali.empty()) legali = tutti;
  s.posto_scelto = legali.at(static_cast<size_t>(caso.rnd() * static_cast<double>(legali.size())));
  s.carta_giocata = s.carte_giocatore[1][s.posto_scelto];
  s.carte_giocatore[1][s.posto_scelto] = static_cast<uint8_t>(s.carta_giocata + kGiocata);
  if (s.primo_di_mano == 1 && s.numero_presa <= kUltimaPresaConSegnale)
    s.segnale[1] = static_cast<uint8_t>(caso.rnd() * (kStriscio + 1));
}

// How often the choices took their rarer paths, so the run is known to
// reach them.
struct Copertura {
  std::array<long, 4> segnali{};  // by code
  long busso_risposti = 0;
  long ritorni_segnati = 0;
  long ritorni_giocati = 0;
};

// A computer turn, checked against its contract and against the signals'
// meaning.
void turno_computer(GameState& s, CasualeSorvegliato& caso, Copertura& visti) {
  const uint8_t g = s.giocatore;
  const uint8_t compagno = s.compagno[g];
  const bool guida = g == s.primo_di_mano;
  const bool bussato = s.segnale[compagno] == kBusso;
  const uint8_t ritorno = s.seme_da_tornare[g];
  const auto mani = s.carte_giocatore;
  const auto maschere = s.mappa_seme;
  s.blocco_mouse = kBloccato;
  caso.nuovo_turno();

  scelgo_carta_da_giocare(s, caso);

  const uint8_t c = s.carta_giocata;
  ASSERT_GE(c, 1);
  ASSERT_LE(c, kCarte);
  ASSERT_EQ(mani[g][s.posto_scelto], c);
  auto mani_attese = mani;
  mani_attese[g][s.posto_scelto] = static_cast<uint8_t>(c + kGiocata);
  ASSERT_EQ(s.carte_giocatore, mani_attese);
  auto maschere_attese = maschere;
  maschere_attese[g][Seme(c)][ValCarta(c)] = ' ';
  ASSERT_EQ(s.mappa_seme, maschere_attese);

  if (bussato && !guida) {
    ++visti.busso_risposti;
    ASSERT_EQ(s.segnale[compagno], kNessuno) << "an answered Busso is cleared";
  }
  if (ritorno == 0 && s.seme_da_tornare[g] != 0) ++visti.ritorni_segnati;
  if (ritorno != 0 && s.seme_da_tornare[g] == 0) ++visti.ritorni_giocati;
  if (s.segnale[g] <= kStriscio) ++visti.segnali[s.segnale[g]];
  switch (s.segnale[g]) {
    case kNessuno:
      break;
    case kVolo:
      ASSERT_FALSE(ha_seme(s, g, Seme(c))) << "Volo on the last card of the suit";
      break;
    case kStriscio:
      ASSERT_TRUE(ha_seme(s, g, Seme(c))) << "Striscio keeps one more";
      break;
    case kBusso:
      ASSERT_TRUE(guida) << "a follower never knocks";
      break;
    default:
      FAIL() << "signal " << int(s.segnale[g]);
  }
}

// Seats 2..4 are read by the players: their masks must match their hands.
void maschere_coerenti(const GameState& s) {
  for (uint8_t p = 2; p <= kGiocatori; ++p) {
    std::array<std::array<bool, 11>, 5> tenute{};
    for (int k = 1; k <= kCarteInMano; ++k) {
      const uint8_t c = s.carte_giocatore[p][k];
      if (c <= kCarte) tenute[Seme(c)][ValCarta(c)] = true;
    }
    for (int seme = 1; seme <= kSemiSim; ++seme)
      for (int v = 1; v <= 10; ++v)
        ASSERT_EQ(s.mappa_seme[p][seme][v] == '*', tenute[seme][v])
            << "seat " << int(p) << " suit " << seme << " value " << v;
  }
}

uint8_t vincitore_atteso(const std::array<uint8_t, 5>& presa, uint8_t primo) {
  const uint8_t seme = Seme(presa[primo]);
  uint8_t migliore = primo;
  for (uint8_t p = 1; p <= kGiocatori; ++p)
    if (Seme(presa[p]) == seme &&
        posizione_forza(ValCarta(presa[p])) < posizione_forza(ValCarta(presa[migliore])))
      migliore = p;
  return migliore;
}

// One hand: deal, declarations, forty turns, end of hand.
void gioca_mano(GameState& s, Casuale& caso_mazzo, Casuale& caso_utente,
                CasualeSorvegliato& caso_giocatori, Copertura& visti) {
  Mescola(s, caso_mazzo);
  distribuisci(s);
  ricostruisci_mappa_seme(s);

  s.copia_tavola.fill(0);
  s.carte_in_tavola.fill(0);
  s.punti_accuso.fill(0);
  s.punti_prese.fill(Punti{});
  esamino_accuso(s);
  const int accuso_noi = s.punti_accuso[1] + s.punti_accuso[3];
  const int accuso_loro = s.punti_accuso[2] + s.punti_accuso[4];
  s.punti_noi[s.mano] += Punti::interi(accuso_noi);
  s.punti_loro[s.mano] += Punti::interi(accuso_loro);
  s.carte_giocate = 0;
  s.numero_presa = 1;
  s.primo_di_mano = s.giocatore;

  std::array<int, kCarte + 1> giocate{};
  std::array<int, 3> terzi{};
  std::array<uint8_t, 5> presa{};
  uint8_t seme_uscita = 0;
  for (;;) {
    ++s.carte_giocate;
    const uint8_t g = s.giocatore;
    const bool puo_rispondere = g != s.primo_di_mano && ha_seme(s, g, seme_uscita);
    if (g == 1) {
      turno_utente(s, seme_uscita, caso_utente);
    } else {
      turno_computer(s, caso_giocatori, visti);
      if (::testing::Test::HasFatalFailure()) return;
    }
    const uint8_t c = s.carta_giocata;
    if (g == s.primo_di_mano) seme_uscita = Seme(c);
    if (puo_rispondere) {
      ASSERT_EQ(Seme(c), seme_uscita) << "seat " << int(g) << " must follow";
    }
    ++giocate[c];
    presa[g] = c;
    s.carte_in_tavola[g] = c;

    if (s.carte_giocate % kGiocatori != 0) {
      s.giocatore = posto_seguente(g);
      continue;
    }
    ++s.numero_presa;
    const uint8_t atteso = vincitore_atteso(presa, s.primo_di_mano);
    DETERMINO_TURNO(s);
    ASSERT_EQ(s.giocatore, atteso);
    for (int p = 1; p <= kGiocatori; ++p)
      terzi[coppia(atteso)] += terzi_del_valore(ValCarta(presa[p]));
    attribuisco_punteggio(s);
    s.segnale.fill(0);
    if (s.carte_giocate == kCarte) break;
    maschere_coerenti(s);
    if (::testing::Test::HasFatalFailure()) return;
  }

  for (int c = 1; c <= kCarte; ++c) ASSERT_EQ(giocate[c], 1) << "card " << c;
  ASSERT_EQ(s.numero_presa, kCarteInMano + 1);
  ASSERT_EQ(terzi[1] + terzi[2], kTerziCarte);

  chiudo_mano(s);
  const uint8_t ultima = coppia(s.giocatore);
  const int carte_noi = terzi[1] / 3, carte_loro = terzi[2] / 3;
  EXPECT_EQ(carte_noi + carte_loro, kPuntiCarte);
  EXPECT_EQ(s.punti_prese[1].intero(), carte_noi);
  EXPECT_EQ(s.punti_prese[2].intero(), carte_loro);
  EXPECT_EQ(s.punti_noi[s.mano].intero(),
            accuso_noi + carte_noi + (ultima == 1 ? kPuntoUltimaPresa : 0));
  EXPECT_EQ(s.punti_loro[s.mano].intero(),
            accuso_loro + carte_loro + (ultima == 2 ? kPuntoUltimaPresa : 0));
}

// A new match as New Game leaves it: the return marks go too.
void nuova_partita(GameState& s) {
  s.mano = 1;
  s.totali.fill(0);
  s.punti_noi.fill(Punti{});
  s.punti_loro.fill(Punti{});
  s.seme_da_tornare.fill(0);
}

TEST(Simulation, ComputerPlayersThroughWholeHands) {
  constexpr int kPartite = 8;
  constexpr int kManiPerPartita = 1000;
  long mani_giocate = 0;
  Copertura visti;
  for (uint64_t partita = 1; partita <= kPartite; ++partita) {
    SCOPED_TRACE(::testing::Message() << "run " << partita);
    CasualeFisso caso_mazzo(partita);
    CasualeFisso caso_utente(partita * 7919);
    CasualeSorvegliato caso_giocatori(partita * 104729);
    // The players' working suit and return marks carry over between hands.
    GameState s;
    riempi_tabelle_costanti(s);
    s.compagno = {0, 3, 4, 1, 2};
    s.cartaro = static_cast<uint8_t>(partita % kGiocatori + 1);
    nuova_partita(s);
    for (int mano = 1; mano <= kManiPerPartita; ++mano) {
      SCOPED_TRACE(::testing::Message() << "hand " << mano);
      s.giocatore = posto_seguente(s.cartaro);
      gioca_mano(s, caso_mazzo, caso_utente, caso_giocatori, visti);
      if (HasFatalFailure() || HasNonfatalFailure()) return;
      ++mani_giocate;
      if (partita_finita(s)) {
        nuova_partita(s);
      } else {
        ++s.mano;
      }
      s.cartaro = posto_seguente(s.cartaro);
    }
    // The mask always agrees with the hand, so no random fallback is needed.
    EXPECT_EQ(caso_giocatori.estratti, 0);
  }
  EXPECT_EQ(mani_giocate, kPartite * kManiPerPartita);
  for (int codice = kNessuno; codice <= kStriscio; ++codice)
    EXPECT_GT(visti.segnali[codice], 0) << "signal " << codice;
  EXPECT_GT(visti.busso_risposti, 0);
  EXPECT_GT(visti.ritorni_segnati, 0);
  EXPECT_GT(visti.ritorni_giocati, 0);
}

}  // namespace
}  // namespace borlanda
