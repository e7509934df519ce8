// The two players over the mixer: stretches cut on whole frames and played
// side by side, and the end of a song told once, on the window's thread, only
// for a song that really ended.

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "media/players.h"
#include "media_files.h"
#include "table/toolkit/runtime.h"

namespace borlanda {
namespace {

using media::Byte;
using media::FormatoAudio;
using media::tratto_in_byte;
namespace fs = std::filesystem;

TEST(WavePlayer, StretchesAreCutOnWholeFramesInsideTheRecording) {
  struct Caso {
    const char* nome;
    int from, to;
    FormatoAudio f;
    size_t lunghezza;
    Byte atteso;
  };
  const FormatoAudio stereo16{44100, 4};
  const size_t quattro_secondi = 4 * 44100 * 4;
  const Caso casi[] = {
      {"card", 0, 160, stereo16, quattro_secondi, {0, 7056 * 4}},
      {"Volo", 160, 2320, stereo16, quattro_secondi, {7056 * 4, (102312 - 7056) * 4}},
      {"tied draw to the end",
       3180,
       4000,
       stereo16,
       quattro_secondi,
       {140238 * 4, (176400 - 140238) * 4}},
      // 1 ms at 22050 Hz is 22.05 frames: the cut falls on frame 22, never mid-frame.
      {"fraction of a frame", 1, 3, {22050, 6}, 1000 * 6, {22 * 6, (66 - 22) * 6}},
      {"past the end of the recording",
       3000,
       5000,
       stereo16,
       quattro_secondi,
       {132300 * 4, (176400 - 132300) * 4}},
      {"recording not whole frames", 0, 1000, stereo16, 10, {0, 8}},
      {"start past the end", 5000, 6000, stereo16, quattro_secondi, {0, 0}},
      {"To before From", 300, 200, stereo16, quattro_secondi, {0, 0}},
      {"no device", 0, 160, {}, quattro_secondi, {0, 0}},
  };
  for (const Caso& c : casi) {
    const Byte b = tratto_in_byte(c.from, c.to, c.f, c.lunghezza);
    EXPECT_EQ(b.inizio, c.atteso.inizio) << c.nome;
    EXPECT_EQ(b.lunghezza, c.atteso.lunghezza) << c.nome;
  }
}

TEST(WavePlayer, StretchesSoundSideBySideAndAMissingRecordingIsSilent) {
  tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
  QTemporaryDir dir;
  const fs::path wav = fs::path(dir.path().toStdString()) / "r.wav";
  prova::scrivi_wav(wav, 4000);

  media::WavePlayer p;
  ASSERT_TRUE(p.Open(wav));
  Mix_HaltChannel(-1);
  p.Play(0, 2000);
  p.Play(2000, 4000);  // while the first still sounds
  EXPECT_EQ(p.avviati(), 2);
  EXPECT_EQ(Mix_Playing(-1), 2);
  p.Close();
  EXPECT_EQ(Mix_Playing(-1), 0) << "closing stops the stretches that point into the recording";

  media::WavePlayer muto;
  EXPECT_FALSE(muto.Open(wav.parent_path() / "missing.wav"));
  prova::scrivi(wav.parent_path() / "rotto.wav", "RIFF nonsense");
  EXPECT_FALSE(muto.Open(wav.parent_path() / "rotto.wav"));
  muto.Play(0, 160);
  EXPECT_EQ(muto.richieste(), (std::vector<media::WavePlayer::Tratto>{{0, 160}}));
  EXPECT_EQ(muto.avviati(), 0);
}

struct Canzoni : ::testing::Test {
  Canzoni() {
    prova::scrivi_midi(uno, 60);
    prova::scrivi_midi(due, 67);
    p.on_done = [this](int codice) {
      codici.push_back(codice);
      profondita.push_back(rt.profondita());
    };
  }
  tk::Runtime rt{tk::Runtime::Orologio::Virtuale};
  QTemporaryDir dir;
  fs::path uno = fs::path(dir.path().toStdString()) / "uno.mid";
  fs::path due = fs::path(dir.path().toStdString()) / "due.mid";
  media::SongPlayer p;
  std::vector<int> codici;
  std::vector<int> profondita;
};

TEST_F(Canzoni, TheEndOfASongIsToldOnceWithCodeOneAsAnEventHandler) {
  ASSERT_TRUE(p.Open(uno));
  p.Play();
  EXPECT_TRUE(p.in_riproduzione());
  ASSERT_TRUE(prova::attendi_davvero(rt, [&] { return !codici.empty(); }));
  EXPECT_EQ(codici, std::vector<int>{1});
  EXPECT_EQ(profondita, std::vector<int>{1});
  EXPECT_FALSE(Mix_PlayingMusic()) << "told when the song has really ended";
  EXPECT_FALSE(p.in_riproduzione());
  // Nothing more comes.
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(codici.size(), 1u);
}

TEST_F(Canzoni, AStoppedOrUnreportedSongTellsNothing) {
  // Closed while it plays: the stop is not an end.
  ASSERT_TRUE(p.Open(uno));
  p.Play();
  p.Close();
  EXPECT_FALSE(p.in_riproduzione());

  // Notify off applies to that one Play.
  ASSERT_TRUE(p.Open(due));
  p.Notify = false;
  p.Play();
  EXPECT_TRUE(p.Notify);
  ASSERT_TRUE(prova::attendi_davvero(rt, [&] { return !p.in_riproduzione(); }));
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(codici.empty());
  EXPECT_EQ(p.avviati(), (std::vector<fs::path>{uno, due}));
}

TEST_F(Canzoni, ASongReplacedBeforeItsEndArrivesCountsOnlyTheNewOne) {
  ASSERT_TRUE(p.Open(uno));
  p.Play();
  // The first song ends; before its notice is handled (no events run while
  // waiting here) the next one starts.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Mix_PlayingMusic() && std::chrono::steady_clock::now() < limite)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_FALSE(Mix_PlayingMusic());
  p.Close();
  ASSERT_TRUE(p.Open(due));
  p.Play();
  ASSERT_TRUE(prova::attendi_davvero(rt, [&] { return !codici.empty(); }));
  EXPECT_FALSE(Mix_PlayingMusic()) << "told only once the second song has ended";
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(300));
  EXPECT_EQ(codici, std::vector<int>{1});
}

TEST_F(Canzoni, MissingAndUnplayableSongsAreSilentAndNeverEnd) {
  // The mixer would take each of these as a song that ends at once.
  std::string troncato;
  {
    std::ifstream f(uno, std::ios::binary);
    troncato.assign(std::istreambuf_iterator<char>(f), {});
    troncato.resize(troncato.size() - 3);
  }
  const std::pair<const char*, std::string> rotti[] = {
      {"testo.mid", "hello, not a song"},
      {"testa.mid", "MThd but nothing after"},
      {"troncato.mid", troncato},
  };
  EXPECT_FALSE(p.Open(uno.parent_path() / "missing.mid"));
  p.Play();
  for (const auto& [nome, dati] : rotti) {
    prova::scrivi(uno.parent_path() / nome, dati);
    EXPECT_FALSE(p.Open(uno.parent_path() / nome)) << nome;
    EXPECT_EQ(p.file(), uno.parent_path() / nome);
    p.Play();
    EXPECT_FALSE(p.in_riproduzione()) << nome;
  }
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(p.avviati().empty());
  EXPECT_TRUE(codici.empty());
}

}  // namespace
}  // namespace borlanda
