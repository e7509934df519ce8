// Sound effects: each effect is its own stretch of the recording, and the
// Card rustle check mark silences them all, from the dealer draw on.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sstream>

#include "media/audio_device.h"
#include "tests/media/media_files.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;
using Tratto = media::WavePlayer::Tratto;

// Stretches in milliseconds that effects 0 to 4 ask of the 4000 ms recording the tests write; each
// begins where the one before ends, so together they cover 0 to 4000 with no gap or overlap.
const std::vector<Tratto> kTratti = {
    {0, 160}, {160, 2320}, {2320, 2500}, {2500, 3180}, {3180, 4000}};

// Returns settings line n counted from 0: the loop reads n + 1 lines and keeps the last, so n = 5
// yields the sixth. Each line keeps its "\r" because getline splits only on "\n", hence expected
// values such as " 1 \r".
std::string riga_impostazioni(const Tavolo& t, int n) {
  std::istringstream f(t.leggi_impostazioni());
  std::string r;
  for (int i = 0; i <= n; ++i) std::getline(f, r);
  return r;
}

// Builds settings whose sixth line, the one riga_impostazioni(t, 5) reads back, holds the given
// rustle value with a space on each side and "\r\n" like the lines before it.
Impostazioni fruscio(int valore) {
  Impostazioni imp;
  imp.file_impostazioni = " 2 \r\nA\r\nB\r\nC\r\nD\r\n " + std::to_string(valore) + " \r\n";
  return imp;
}

TEST(Effects, EachEffectPlaysItsStretchOfTheRecording) {
  Tavolo t;
  prova::scrivi_wav(t.cartella / "sounds" / "complessivo.wav", 4000);
  t.carica();
  ASSERT_TRUE(t.sonda.MMCw().aperto());
  // Effects 0 to 4 played in order must ask their stretches in the order of kTratti.
  for (int n = 0; n <= 4; ++n) t.sonda.suona(n);
  EXPECT_EQ(t.sonda.MMCw().richieste(), kTratti);
  EXPECT_EQ(t.sonda.MMCw().avviati(), 5) << "every stretch reaches the mixer, side by side";
}

// Inside the child, aborting when the device did not open keeps the test from passing without
// audio; the abort after raise is reached only if SIGTERM did not end the process.
TEST(AudioDeathTest, WithTheAudioOpenATerminationSignalStillEndsTheGame) {
  EXPECT_EXIT(
      {
        Tavolo t;
        prova::scrivi_wav(t.cartella / "sounds" / "complessivo.wav", 4000);
        t.carica();
        if (!t.sonda.MMCw().aperto()) std::abort();
        std::raise(SIGTERM);
        std::abort();
      },
      ::testing::KilledBySignal(SIGTERM), "");
}

// No recording is written, so the device stays closed; playing effects then starts nothing and
// raises no message box.
TEST(Effects, WithoutTheRecordingTheGameGoesOnSilent) {
  Tavolo t;
  t.carica();
  EXPECT_FALSE(t.sonda.MMCw().aperto());
  for (int n = 0; n <= 4; ++n) t.sonda.suona(n);
  EXPECT_EQ(t.sonda.MMCw().avviati(), 0);
  EXPECT_TRUE(t.rt.messaggi().empty());
}

TEST(CardRustle, TheCheckMarkDecidesFromTheNextEffectOn) {
  Tavolo t(fruscio(0));
  t.carica();
  // fruscio(0) leaves item 0 checked, and with it no effect asks any stretch.
  EXPECT_TRUE(t.sonda.menu_card_rustle()[0].checked());
  for (int n = 0; n <= 4; ++n) t.sonda.suona(n);
  EXPECT_TRUE(t.sonda.MMCw().richieste().empty());

  // Text4 is shown first so the next check proves that choosing the item hides it.
  t.sonda.prepara(t.sonda.Text4()).setVisible(true);
  t.sonda.menu_card_rustle()[1].scegli();
  EXPECT_FALSE(t.sonda.Text4().visible());
  EXPECT_FALSE(t.sonda.menu_card_rustle()[0].checked());
  EXPECT_TRUE(t.sonda.menu_card_rustle()[1].checked());
  EXPECT_EQ(t.s().opzione_fruscio, 1);
  EXPECT_EQ(riga_impostazioni(t, 5), " 1 \r");
  // After item 1, effect 0 asks its stretch; after item 0 again, effect 1 adds no request, so the
  // list stays at one.
  t.sonda.suona(0);
  EXPECT_EQ(t.sonda.MMCw().richieste(), std::vector<Tratto>{kTratti[0]});

  t.sonda.menu_card_rustle()[0].scegli();
  EXPECT_EQ(riga_impostazioni(t, 5), " 0 \r");
  t.sonda.suona(1);
  EXPECT_EQ(t.sonda.MMCw().richieste().size(), 1u);
}

// The dealer draw waits for a click on the deck.
bool attende_il_mazzo(Tavolo& t) {
  // True only in kFaseScelta with no card played, the deck back dorsov shown and no timer running,
  // so each script step acts while the table waits for a click.
  return t.s().fase == kFaseScelta && t.s().carta_giocata == 0 && t.sonda.dorsov().visible() &&
         !t.rt.timer_in_corso();
}

// Waits in real time until the audio is closed and no SDL audio thread is left; false if that does
// not happen within the wait.
bool a_riposo(Tavolo& t) {
  return prova::attendi_davvero(
      t.rt, [] { return !media::audio_aperto() && prova::fili_audio_sdl() == 0; });
}

TEST(Effects, TheAudioRestsWhileTheTableWaitsAndTheNextCardWakesIt) {
  prova::Veglia veglia(std::chrono::milliseconds(50));
  Tavolo t;
  prova::scrivi_wav(t.cartella / "sounds" / "complessivo.wav", 4000);
  // Opens are counted only once the device rests, so opens by earlier tests do not count.
  ASSERT_TRUE(a_riposo(t)) << "what earlier tests played has ended";
  int aperture = media::aperture_audio();
  t.carica();
  t.esegui_copione({
      {[&] { return attende_il_mazzo(t); },
       [&] {
         EXPECT_FALSE(media::audio_aperto()) << "start-up and the title make no sound";
         EXPECT_EQ(media::aperture_audio(), aperture);
         t.clic(t.sonda.dorsov());
       }},
      {[&] { return attende_il_mazzo(t); },
       [&] {
         // ++aperture raises the expected count before comparing: one more open for each card
         // clicked.
         EXPECT_EQ(media::aperture_audio(), ++aperture) << "the card woke the device";
         EXPECT_EQ(t.sonda.MMCw().avviati(), 1);
         // The table waits for the user: the device goes to sleep.
         EXPECT_TRUE(a_riposo(t));
         t.clic(t.sonda.dorsov());
       }},
      {[&] { return attende_il_mazzo(t); },
       [&] {
         EXPECT_EQ(media::aperture_audio(), ++aperture) << "the next card woke it again";
         EXPECT_EQ(t.sonda.MMCw().avviati(), 2);
       }},
  });
}

// End of a hand: the loop waits for the Game menu.
bool fine_mano(Tavolo& t) {
  // A hand counts as over when all 40 cards are played, New Game is enabled, no timer runs,
  // neither continua nor nuova_partita is set and menu_replay is unchecked.
  return t.s().carte_giocate == 40 && t.sonda.menu_NewGame().enabled() && !t.rt.timer_in_corso() &&
         !t.s().continua && !t.s().nuova_partita && !t.sonda.menu_replay().checked();
}

// The first hand plays with the rustle off; at its end item 1 is chosen and Continue starts a
// second hand, played by utente_automatico.
TEST(CardRustle, NoSilencesTheDrawTheDealAndThePlayAndYesBringsThemBack) {
  Tavolo t(fruscio(0));
  t.carica();
  t.esegui_copione(
      {
          {[&] { return fine_mano(t); },
           [&] {
             EXPECT_TRUE(t.sonda.MMCw().richieste().empty())
                 << "dealer draw, deal and forty cards played, all silent";
             t.sonda.menu_card_rustle()[1].scegli();
             t.sonda.menu_continue().scegli();
           }},
          {[&] { return fine_mano(t); }, [] {}},
      },
      [&] { return t.utente_automatico(); });
  // Forty cards dealt and forty played, at least.
  const auto& r = t.sonda.MMCw().richieste();
  // The deal and the play of the second hand give at least 80 requests of stretch 0.
  EXPECT_GE(std::count(r.begin(), r.end(), kTratti[0]), 80);
  // Every stretch asked must be one of the five in kTratti.
  for (const Tratto& x : r)
    EXPECT_NE(std::find(kTratti.begin(), kTratti.end(), x), kTratti.end())
        << x.from_ms << ".." << x.to_ms;
}

}  // namespace
}  // namespace borlanda
