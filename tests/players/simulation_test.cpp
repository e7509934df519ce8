// Whole hands with the computer players in seats 2 to 4 and a legal random
// player in seat 1, through the deal and the hand loop the game runs: what must
// hold for every deal.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/deal.h"
#include "game/deck.h"
#include "game/game_state.h"
#include "game/hand_loop.h"
#include "game/legality.h"
#include "game/match_end.h"
#include "game/random_source.h"
#include "players/players.h"
#include "tests/game/hand_fixture.h"

namespace borlanda {
namespace {

constexpr int kTerziCarte = 32;  // 10 2/3 points in the deck
constexpr int kPuntiCarte = 10;  // after truncation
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

// Seats 2..4 are read by the players: their masks must match their hands.
void maschere_coerenti(const GameState& s) {
  for (uint8_t p = 2; p <= kGiocatori; ++p) {
    std::array<std::array<bool, 11>, 5> tenute{};
    for (int k = 1; k <= kCarteInMano; ++k) {
      const uint8_t c = s.carte_giocatore[p][k];
      if (da_giocare(c)) tenute[Seme(c)][ValCarta(c)] = true;
    }
    for (int seme = 1; seme <= kSemi; ++seme)
      for (int v = 1; v <= 10; ++v)
        ASSERT_EQ(s.mappa_seme[p][seme][v] == '*', tenute[seme][v])
            << "seat " << int(p) << " suit " << seme << " value " << v;
  }
}

// How often the choices took their rarer paths, so the run is known to
// reach them.
struct Copertura {
  std::array<long, 4> segnali{};  // by code
  long busso_risposti = 0;
  long ritorni_segnati = 0;
  long ritorni_giocati = 0;
};

// The computer players, each turn checked against its contract and against
// the signals' meaning.
class ComputerControllato final : public Giocatore {
 public:
  ComputerControllato(CasualeSorvegliato& caso, Copertura& visti)
      : caso_(caso), computer_(caso), visti_(visti) {}

  void scelgo_carta(GameState& s) override {
    ASSERT_EQ(s.blocco_mouse, kBloccato);
    maschere_coerenti(s);
    if (::testing::Test::HasFatalFailure()) return;
    const uint8_t g = s.giocatore;
    const uint8_t compagno = s.compagno[g];
    const bool guida = g == s.primo_di_mano;
    const bool bussato = s.segnale[compagno] == kBusso;
    const uint8_t ritorno = s.seme_da_tornare[g];
    const auto mani = s.carte_giocatore;
    const auto maschere = s.mappa_seme;
    caso_.nuovo_turno();

    computer_.scelgo_carta(s);  // the game's own computer seat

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
      ++visti_.busso_risposti;
      ASSERT_EQ(s.segnale[compagno], kNessuno) << "an answered Busso is cleared";
    }
    if (ritorno == 0 && s.seme_da_tornare[g] != 0) ++visti_.ritorni_segnati;
    if (ritorno != 0 && s.seme_da_tornare[g] == 0) ++visti_.ritorni_giocati;
    if (s.segnale[g] <= kStriscio) ++visti_.segnali[s.segnale[g]];
    switch (s.segnale[g]) {
      case kNessuno:
        break;
      case kVolo:
        ASSERT_FALSE(tiene_seme(s, g, Seme(c))) << "Volo on the last card of the suit";
        break;
      case kStriscio:
        ASSERT_TRUE(tiene_seme(s, g, Seme(c))) << "Striscio keeps one more";
        break;
      case kBusso:
        ASSERT_TRUE(guida) << "a follower never knocks";
        break;
      default:
        FAIL() << "signal " << int(s.segnale[g]);
    }
  }

 private:
  CasualeSorvegliato& caso_;
  GiocatoreComputer computer_;
  Copertura& visti_;
};

// The user's seat: his turn comes with the input free and no card taken yet,
// as a click on his hand needs.
class UtenteControllato final : public Giocatore {
 public:
  explicit UtenteControllato(Casuale& caso) : legale_(caso, true) {}
  void scelgo_carta(GameState& s) override {
    EXPECT_EQ(s.blocco_mouse, kLibero);
    EXPECT_EQ(s.carta_giocata, 0);
    legale_.scelgo_carta(s);
  }

 private:
  test::GiocatoreLegale legale_;
};

// Each card on the table follows the lead suit when its seat can.
class TavolaControllata final : public test::ScenaRegistrata {
 public:
  explicit TavolaControllata(const GameState& s) : ScenaRegistrata(s), s_(s) {}
  void muovo_carta_da_giocare() override {
    ScenaRegistrata::muovo_carta_da_giocare();
    const uint8_t c = s_.carta_giocata;
    if (carte.size() % kCarteInPresa == 1) {
      seme_uscita_ = Seme(c);
    } else if (Seme(c) != seme_uscita_) {
      ASSERT_FALSE(tiene_seme(s_, s_.giocatore, seme_uscita_))
          << "seat " << int(s_.giocatore) << " must follow";
    }
  }

 private:
  const GameState& s_;
  uint8_t seme_uscita_ = 0;
};

// One hand: shuffle, deal, the hand loop, end of hand.
void gioca_mano(GameState& s, Casuale& caso_mazzo, TavolaControllata& tavola, Giocatore& utente,
                Giocatore& computer) {
  Mescola(s, caso_mazzo);
  daicarte(s, tavola);
  ricostruisci_mappa_seme(s);
  tavola.azzera();
  test::SceltaAnnotata utente_annotato(utente, tavola), computer_annotato(computer, tavola);
  const uint8_t primo = s.giocatore;
  gioco(s, tavola, utente_annotato, computer_annotato);
  if (::testing::Test::HasFailure()) return;

  ASSERT_EQ(tavola.carte.size(), static_cast<size_t>(kCarte));
  std::array<int, kCarte + 1> giocate{};
  for (uint8_t c : tavola.carte) ++giocate[c];
  for (int c = 1; c <= kCarte; ++c) ASSERT_EQ(giocate[c], 1) << "card " << c;
  ASSERT_EQ(s.numero_presa, kPrese + 1);
  // The turns, the winners, the pauses, the boxes and the names.
  ASSERT_EQ(tavola.registro, test::mano_attesa(primo, tavola.carte));

  const test::Svolgimento v = test::svolgimento_atteso(primo, tavola.carte);
  std::array<int, 3> terzi{};
  for (size_t n = 0; n < tavola.carte.size(); ++n)
    terzi[coppia(v.vincitori[n / kCarteInPresa])] += terzi_del_valore(ValCarta(tavola.carte[n]));
  ASSERT_EQ(terzi[1] + terzi[2], kTerziCarte);
  const int accuso_noi = s.punti_accuso[1] + s.punti_accuso[3];
  const int accuso_loro = s.punti_accuso[2] + s.punti_accuso[4];

  chiudo_mano(s);
  const uint8_t ultima = coppia(v.vincitori.back());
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
    TavolaControllata tavola(s);
    UtenteControllato utente(caso_utente);
    ComputerControllato computer(caso_giocatori, visti);
    for (int mano = 1; mano <= kManiPerPartita; ++mano) {
      SCOPED_TRACE(::testing::Message() << "hand " << mano);
      s.giocatore = posto_seguente(s.cartaro);
      gioca_mano(s, caso_mazzo, tavola, utente, computer);
      if (HasFailure()) return;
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
