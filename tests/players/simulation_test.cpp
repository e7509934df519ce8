// Whole matches with the computer players in seats 2 to 4 and a legal random
// player in seat 1, through the match loop the game runs: what must hold for
// every deal.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/dealer_draw.h"
#include "game/game_state.h"
#include "game/legality.h"
#include "game/match_end.h"
#include "game/match_loop.h"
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
    scelgo_e_controllo(s);
    if (::testing::Test::HasFatalFailure()) throw test::FinePartita{};
  }

 private:
  void scelgo_e_controllo(GameState& s) {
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

// The table of the match: each card follows the lead suit when its seat can,
// and each hand, at its score sheet, is checked against the plain working
// out of its cards.
class TavolaControllata final : public test::ScenaRegistrata {
 public:
  explicit TavolaControllata(const GameState& s) : ScenaRegistrata(s), s_(s) {}

  long mani = 0, partite_finite = 0;

  void muovo_carta_da_giocare() override {
    ScenaRegistrata::muovo_carta_da_giocare();
    segue_il_seme();
    if (::testing::Test::HasFatalFailure()) throw test::FinePartita{};
  }
  // The deal begins: the record starts again, the seat after the dealer leads.
  void disabilito_opzioni() override {
    azzera();
    primo_ = s_.giocatore;
    ScenaRegistrata::disabilito_opzioni();
  }
  void mostro_foglio(bool finita) override {
    ++mani;
    SCOPED_TRACE(::testing::Message() << "hand " << mani);
    controlla_mano(finita);
    if (::testing::Test::HasFailure()) throw test::FinePartita{};
    ScenaRegistrata::mostro_foglio(finita);
  }

 private:
  void segue_il_seme() {
    const uint8_t c = s_.carta_giocata;
    if (carte.size() % kCarteInPresa == 1) {
      seme_uscita_ = Seme(c);
    } else if (Seme(c) != seme_uscita_) {
      ASSERT_FALSE(tiene_seme(s_, s_.giocatore, seme_uscita_))
          << "seat " << int(s_.giocatore) << " must follow";
    }
  }

  // The hand has been closed: last trick, truncation and totals.
  void controlla_mano(bool finita) {
    // Continue numbers the hands; New Game starts again from the first.
    EXPECT_EQ(s_.mano, mano_prima_ == 0 || finita_prima_ ? 1 : mano_prima_ + 1);
    mano_prima_ = s_.mano;
    finita_prima_ = finita;
    partite_finite += finita;
    ASSERT_EQ(carte.size(), static_cast<size_t>(kCarte));
    std::array<int, kCarte + 1> giocate{};
    for (uint8_t c : carte) ++giocate[c];
    for (int c = 1; c <= kCarte; ++c) ASSERT_EQ(giocate[c], 1) << "card " << c;
    ASSERT_EQ(s_.numero_presa, kPrese + 1);
    // The end of the deal, then the turns, the winners, the pauses, the
    // boxes and the names.
    std::vector<std::string> attesa = {"deck hidden", "pause 2"};
    for (const std::string& riga : test::mano_attesa(primo_, carte)) attesa.push_back(riga);
    const auto inizio = std::find(registro.begin(), registro.end(), "deck hidden");
    ASSERT_EQ(std::vector<std::string>(inizio, registro.end()), attesa);

    const test::Svolgimento v = test::svolgimento_atteso(primo_, carte);
    std::array<int, 3> terzi{};
    for (size_t n = 0; n < carte.size(); ++n)
      terzi[coppia(v.vincitori[n / kCarteInPresa])] += terzi_del_valore(ValCarta(carte[n]));
    ASSERT_EQ(terzi[1] + terzi[2], kTerziCarte);
    const int accuso_noi = s_.punti_accuso[1] + s_.punti_accuso[3];
    const int accuso_loro = s_.punti_accuso[2] + s_.punti_accuso[4];

    const uint8_t ultima = coppia(v.vincitori.back());
    const int carte_noi = terzi[1] / 3, carte_loro = terzi[2] / 3;
    EXPECT_EQ(carte_noi + carte_loro, kPuntiCarte);
    EXPECT_EQ(s_.punti_prese[1].intero(), carte_noi);
    EXPECT_EQ(s_.punti_prese[2].intero(), carte_loro);
    const int noi = accuso_noi + carte_noi + (ultima == 1 ? kPuntoUltimaPresa : 0);
    const int loro = accuso_loro + carte_loro + (ultima == 2 ? kPuntoUltimaPresa : 0);
    EXPECT_EQ(s_.punti_noi[s_.mano].intero(), noi);
    EXPECT_EQ(s_.punti_loro[s_.mano].intero(), loro);

    // The totals grow by the hand; a match over starts again from 0.
    if (s_.mano == 1) totali_ = {};
    totali_[1] += noi;
    totali_[2] += loro;
    EXPECT_EQ(s_.totali[1], totali_[1]);
    EXPECT_EQ(s_.totali[2], totali_[2]);
    EXPECT_EQ(finita, partita_finita(s_));
  }

  const GameState& s_;
  uint8_t seme_uscita_ = 0;
  uint8_t primo_ = 0;
  std::array<int, 3> totali_{};
  int mano_prima_ = 0;
  bool finita_prima_ = false;
};

TEST(Simulation, ComputerPlayersThroughWholeMatches) {
  constexpr int kCorse = 8;
  constexpr long kManiPerCorsa = 1000;
  long mani_giocate = 0;
  Copertura visti;
  for (uint64_t corsa = 1; corsa <= kCorse; ++corsa) {
    SCOPED_TRACE(::testing::Message() << "run " << corsa);
    CasualeFisso caso_mazzo(corsa);
    CasualeFisso caso_utente(corsa * 7919);
    CasualeSorvegliato caso_giocatori(corsa * 104729);
    // The players' working suit and return marks carry over between hands.
    GameState s;
    riempi_tabelle_costanti(s);
    TavolaControllata tavola(s);
    UtenteControllato utente(caso_utente);
    ComputerControllato computer(caso_giocatori, visti);
    test::SceltaAnnotata utente_annotato(utente, tavola), computer_annotato(computer, tavola);
    // The user draws from the deck, then chooses Continue after each hand, or
    // New Game once a match is over.
    tavola.utente = [&] {
      if (s.fase == kFaseScelta) return giro_carta(s, tavola.ripeti_segnato());
      if (s.continua || s.nuova_partita) return false;
      if (tavola.mani == kManiPerCorsa) throw test::FinePartita{};
      if (tavola.abilitata(ScenaPartita::Voce::Continua))
        s.continua = true;
      else
        s.nuova_partita = true;
      return true;
    };
    EXPECT_THROW(Main(s, tavola, utente_annotato, computer_annotato, caso_mazzo),
                 test::FinePartita);
    if (HasFailure()) return;
    mani_giocate += tavola.mani;
    EXPECT_GT(tavola.partite_finite, 0);
    // The mask always agrees with the hand, so no random fallback is needed.
    EXPECT_EQ(caso_giocatori.estratti, 0);
  }
  EXPECT_EQ(mani_giocate, kCorse * kManiPerCorsa);
  for (int codice = kNessuno; codice <= kStriscio; ++codice)
    EXPECT_GT(visti.segnali[codice], 0) << "signal " << codice;
  EXPECT_GT(visti.busso_risposti, 0);
  EXPECT_GT(visti.ritorni_segnati, 0);
  EXPECT_GT(visti.ritorni_giocati, 0);
}

}  // namespace
}  // namespace borlanda
