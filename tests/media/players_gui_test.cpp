// The two players over the mixer: stretches cut on whole frames and played
// side by side, and the end of a song told once, on the window's thread, only
// for a song that really ended.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

#include "media/audio_device.h"
#include "media/midi_file.h"
#include "media/players.h"
#include "media/sdl_library.h"
#include "tests/media/media_files.h"
#include "tests/support/harness.h"
#include "toolkit/runtime.h"
#include "toolkit/timer.h"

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
  ASSERT_TRUE(prova::attendi_davvero(rt, [] { return !media::audio_in_uso(); }))
      << "what earlier tests played has ended";
  p.Play(0, 2000);
  p.Play(2000, 4000);  // while the first still sounds
  EXPECT_EQ(p.avviati(), 2);
  EXPECT_EQ(media::sdl().Mix_Playing(-1), 2);
  p.Close();
  EXPECT_EQ(media::sdl().Mix_Playing(-1), 0)
      << "closing stops the stretches that point into the recording";

  media::WavePlayer muto;
  EXPECT_FALSE(muto.Open(wav.parent_path() / "missing.wav"));
  prova::scrivi(wav.parent_path() / "rotto.wav", "RIFF nonsense");
  EXPECT_FALSE(muto.Open(wav.parent_path() / "rotto.wav"));
  muto.Play(0, 160);
  EXPECT_EQ(muto.richieste(), (std::vector<media::WavePlayer::Tratto>{{0, 160}}));
  EXPECT_EQ(muto.avviati(), 0);
}

// Loading takes milliseconds; this only ends a run that hangs.
constexpr unsigned kSecondiPrimaDiDirloBloccato = 60;

// The header of a mono 16-bit PCM recording of `byte` bytes of samples.
std::string testa_wav(uint32_t byte) {
  std::string b = "RIFF";
  prova::aggiungi_le(b, 36 + byte, 4);
  b += "WAVEfmt ";
  prova::aggiungi_le(b, 16, 4);
  prova::aggiungi_le(b, 1, 2);
  prova::aggiungi_le(b, 1, 2);
  prova::aggiungi_le(b, 44100, 4);
  prova::aggiungi_le(b, 44100 * 2, 4);
  prova::aggiungi_le(b, 2, 2);
  prova::aggiungi_le(b, 16, 2);
  b += "data";
  prova::aggiungi_le(b, byte, 4);
  return b;
}

// Only a regular file of a sane length is a recording: anything else is a
// missing one, and silence.
TEST(WavePlayer, TheRecordingIsARegularFileOfBoundedLength) {
  QTemporaryDir dir;
  const fs::path cartella = dir.path().toStdString();
  struct Caso {
    const char* nome;
    std::function<void(const fs::path& f)> prepara;
    bool aperto;
  };
  const int minuto = static_cast<int>(media::kDurataMassimaRegistrazione.count());
  const Caso casi[] = {
      {"the longest recording taken", [&](const fs::path& f) { prova::scrivi_wav(f, minuto); },
       true},
      {"a moment longer", [&](const fs::path& f) { prova::scrivi_wav(f, minuto + 10); }, false},
      // With no writer, a read of it would wait for ever.
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, false},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
      // Sparse, so it costs no disk; read whole and converted, it would take
      // gigabytes.
      {"a header with over a gigabyte of samples",
       [](const fs::path& f) {
         const uint32_t byte = 1'100'000'000;
         prova::scrivi(f, testa_wav(byte));
         fs::resize_file(f, testa_wav(byte).size() + byte);
       },
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path f = cartella / (std::string(c.nome) + ".wav");
    c.prepara(f);
    media::WavePlayer p;
    {
      const prova::Sentinella s("the recording's open hung\n", kSecondiPrimaDiDirloBloccato);
      EXPECT_EQ(p.Open(f), c.aperto);
    }
    EXPECT_EQ(p.aperto(), c.aperto);
    fs::remove(f);
  }
}

// Waits in real time until the device rests with SDL's thread gone.
bool a_riposo(tk::Runtime& rt) {
  return prova::attendi_davvero(
      rt, [] { return !media::audio_aperto() && prova::fili_audio_sdl() == 0; });
}

// A resting device, with a short wake and a recording to play.
class AudioDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    prova::scrivi_wav(wav, 4000);
    ASSERT_TRUE(a_riposo(rt)) << "what earlier tests played has ended";
  }

  tk::Runtime rt{tk::Runtime::Orologio::Virtuale};
  prova::Veglia veglia{std::chrono::milliseconds(50)};
  QTemporaryDir dir;
  const fs::path cartella = dir.path().toStdString();
  const fs::path wav = cartella / "r.wav";
};

TEST_F(AudioDevice, RestsWhileNothingSoundsAndWakesForTheNextEffectOrSong) {
  prova::scrivi_midi(cartella / "s.mid");

  media::WavePlayer effetti;
  ASSERT_TRUE(effetti.Open(wav));
  EXPECT_FALSE(media::audio_aperto()) << "reading the recording leaves the device asleep";
  int aperture = media::aperture_audio();

  effetti.Play(0, 160);
  EXPECT_TRUE(media::audio_in_uso());
  EXPECT_EQ(media::aperture_audio(), ++aperture);
  // SDL's thread names itself once it runs.
  EXPECT_TRUE(prova::attendi_davvero(rt, [] { return prova::fili_audio_sdl() == 1; }));
  // Every opening keeps the one format the recording was converted to.
  int frequenza = 0, canali = 0;
  Uint16 formato = 0;
  ASSERT_EQ(media::sdl().Mix_QuerySpec(&frequenza, &formato, &canali), 1);
  EXPECT_EQ((media::FormatoAudio{frequenza, SDL_AUDIO_BITSIZE(formato) / 8 * canali}),
            media::formato_audio());
  ASSERT_TRUE(a_riposo(rt));

  // A song wakes it and keeps it awake while it plays; its end is still told.
  media::SongPlayer brani;
  std::vector<int> codici;
  brani.on_done = [&](int c) { codici.push_back(c); };
  ASSERT_TRUE(brani.Open(cartella / "s.mid"));
  brani.Play();
  EXPECT_EQ(media::aperture_audio(), ++aperture);
  // Several times the wake, in real time: the device does not rest.
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(brani.in_riproduzione());
  EXPECT_TRUE(media::audio_aperto());
  prova::finisci_brano();
  rt.pump();
  EXPECT_EQ(codici, std::vector<int>{1});
  ASSERT_TRUE(a_riposo(rt));
  EXPECT_FALSE(brani.aperto()) << "the ended song is let go with the device";

  // The next effect wakes it again.
  effetti.Play(160, 2320);
  EXPECT_TRUE(media::audio_in_uso());
  EXPECT_EQ(media::aperture_audio(), ++aperture);
  EXPECT_EQ(effetti.avviati(), 2);
}

TEST_F(AudioDevice, StaysAwakeWhileTheGamePacesItselfAndSleepsWhenItWaitsForTheUser) {
  tk::Timer pausa(1000, true);
  tk::Timer orologio(1000, true, true);  // the clock ticks in every wait
  media::WavePlayer p;
  ASSERT_TRUE(p.Open(wav));
  p.Play(0, 160);
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(500));
  EXPECT_TRUE(media::audio_aperto()) << "a paced pause keeps it awake";
  pausa.setEnabled(false);
  EXPECT_TRUE(a_riposo(rt));
}

TEST_F(AudioDevice, AWokenDeviceSoundsTheWholeStretchFromItsFirstFrame) {
  // Awake, it stays so until the capture is read.
  prova::Veglia lunga(std::chrono::seconds(60));

  media::WavePlayer p;
  ASSERT_TRUE(p.Open(wav));
  // Woken as the stretch would wake it, so the capture begins with its first block.
  ASSERT_TRUE(media::audio_pronto());
  std::vector<int16_t> uscita;
  media::sdl().Mix_SetPostMix(
      [](void* dati, Uint8* flusso, int lunghezza) {
        auto* u = static_cast<std::vector<int16_t>*>(dati);
        const auto* c = reinterpret_cast<const int16_t*>(flusso);
        u->insert(u->end(), c, c + lunghezza / 2);
      },
      &uscita);
  p.Play(0, 160);
  ASSERT_TRUE(prova::attendi_davvero(rt, [] { return !media::audio_in_uso(); }));
  prova::attendi_davvero(
      rt, [] { return false; }, std::chrono::milliseconds(50));
  media::sdl().Mix_SetPostMix(nullptr, nullptr);  // waits for the mixer: the capture is whole

  // The stretch as cut from the recording, in the device format.
  const std::vector<uint8_t> r = media::carica_registrazione(wav);
  const media::Byte b = tratto_in_byte(0, 160, media::formato_audio(), r.size());
  std::vector<int16_t> tratto(b.lunghezza / 2);
  std::memcpy(tratto.data(), r.data() + b.inizio, b.lunghezza);
  // Silence, then every sample of the stretch, then silence: nothing lost,
  // nothing before it.
  auto non_zero = [](const std::vector<int16_t>& v) {
    return std::find_if(v.begin(), v.end(), [](int16_t x) { return x != 0; }) - v.begin();
  };
  const auto da_u = non_zero(uscita), da_t = non_zero(tratto);
  ASSERT_LT(da_u, static_cast<long>(uscita.size())) << "the stretch was heard";
  const long resto = static_cast<long>(tratto.size()) - da_t;
  ASSERT_GE(static_cast<long>(uscita.size()) - da_u, resto);
  EXPECT_TRUE(std::equal(tratto.begin() + da_t, tratto.end(), uscita.begin() + da_u));
  EXPECT_TRUE(
      std::all_of(uscita.begin() + da_u + resto, uscita.end(), [](int16_t x) { return x == 0; }));
}

TEST(SongFile, ASongMustHoldANoteTheSynthesizerCanReach) {
  const std::string nota = std::string("\x00\x90\x3C\x64", 4);
  const std::string fine = std::string("\x00\xFF\x2F\x00", 4);
  using Blocchi = std::vector<std::pair<std::string, std::string>>;
  struct Caso {
    const char* nome;
    Blocchi blocchi;
    bool suonabile;
  };
  const Caso casi[] = {
      {"a note", {{"MTrk", nota + fine}}, true},
      {"a note under running status after a silent one",
       {{"MTrk", std::string("\x00\x90\x3C\x00\x10\x3E\x64", 7) + fine}},
       true},
      {"tempo, a system exclusive and a program change before the note",
       {{"MTrk", std::string("\x00\xFF\x51\x03\x07\xA1\x20\x00\xF0\x03\x7E\x7F\xF7"
                             "\x00\xC0\x05",
                             16) +
                     nota + fine}},
       true},
      {"the notes in the second track, after an unknown chunk",
       {{"MTrk", std::string("\x00\xFF\x51\x03\x07\xA1\x20", 7) + fine},
        {"XFIH", "extra"},
        {"MTrk", nota + fine}},
       true},
      {"an empty track", {{"MTrk", ""}}, false},
      {"only the end of the track", {{"MTrk", fine}}, false},
      {"only silent notes", {{"MTrk", std::string("\x00\x90\x3C\x00", 4) + fine}}, false},
      {"a note after the end of the track", {{"MTrk", fine + nota}}, false},
      {"garbage", {{"MTrk", std::string(64, '\xFF')}}, false},
      {"a data byte with no status before it", {{"MTrk", std::string("\x00\x3C\x64", 3)}}, false},
      {"a time longer than four bytes",
       {{"MTrk", std::string("\x81\x81\x81\x81\x01", 5) + nota}},
       false},
      {"a meta event longer than its track", {{"MTrk", std::string("\x00\xFF\x01\x7F", 4)}}, false},
      {"the first chunk not a track", {{"XFIH", "extra"}, {"MTrk", nota}}, false},
  };
  QTemporaryDir dir;
  const fs::path f = fs::path(dir.path().toStdString()) / "s.mid";
  for (const Caso& c : casi) {
    prova::scrivi(f, prova::midi_a_blocchi(c.blocchi));
    EXPECT_EQ(media::canzone_suonabile(f), c.suonabile) << c.nome;
  }
  // A track cut short by the end of the file.
  std::string cut = prova::midi_a_blocchi({{"MTrk", nota + fine}});
  prova::scrivi(f, cut.substr(0, cut.size() - 2));
  EXPECT_FALSE(media::canzone_suonabile(f));
}

// Only a regular file of a song's size is given to the mixer: a pipe in its
// place would hold the window for ever, and a huge file for seconds.
TEST(SongFile, ASongIsARegularFileOfASongsSize) {
  tk::Runtime rt(tk::Runtime::Orologio::Virtuale);
  QTemporaryDir dir;
  const fs::path cartella = dir.path().toStdString();
  const std::string nota = std::string("\x00\x90\x3C\x64\x30\x80\x3C\x00\x00\xFF\x2F\x00", 12);
  // A song padded with a chunk of another kind to `byte` bytes in all.
  auto lunga = [&](size_t byte) {
    const std::string corta = prova::midi_a_blocchi({{"MTrk", nota}, {"XFIH", ""}});
    return prova::midi_a_blocchi({{"MTrk", nota}, {"XFIH", std::string(byte - corta.size(), 'x')}});
  };
  struct Caso {
    const char* nome;
    std::function<void(const fs::path& f)> prepara;
    bool aperta;
  };
  const Caso casi[] = {
      {"a song of the largest size taken",
       [&](const fs::path& f) { prova::scrivi(f, lunga(media::kMassimoCanzone)); }, true},
      {"one byte larger",
       [&](const fs::path& f) { prova::scrivi(f, lunga(media::kMassimoCanzone + 1)); }, false},
      // Listed as a song at start-up, a pipe by the time it is played.
      {"a pipe", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }, false},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const fs::path f = cartella / "s.mid";
    c.prepara(f);
    media::SongPlayer p;
    {
      const prova::Sentinella s("the song's open hung\n", kSecondiPrimaDiDirloBloccato);
      EXPECT_EQ(media::canzone_suonabile(f), c.aperta);
      EXPECT_EQ(p.Open(f), c.aperta);
    }
    p.Play();
    EXPECT_EQ(p.in_riproduzione(), c.aperta);
    p.Close();
    fs::remove(f);
  }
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
  EXPECT_FALSE(p.durata());
  prova::lascia_passare(rt, std::chrono::milliseconds(1500));
  // The mixer ends the song on its own thread, after a short fade.
  media::sdl().Mix_FadeOutMusic(20);
  ASSERT_TRUE(prova::attendi_davvero(rt, [&] { return !codici.empty(); }));
  EXPECT_EQ(codici, std::vector<int>{1});
  EXPECT_EQ(profondita, std::vector<int>{1});
  EXPECT_FALSE(media::brano_in_corso()) << "told when the song has really ended";
  EXPECT_FALSE(p.in_riproduzione());
  EXPECT_EQ(p.durata(), std::chrono::milliseconds(1500)) << "on the window's clock";
  rt.pump();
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
  prova::finisci_brano();
  rt.pump();
  EXPECT_FALSE(p.in_riproduzione());
  EXPECT_TRUE(codici.empty());
  EXPECT_EQ(p.avviati(), (std::vector<fs::path>{uno, due}));
}

TEST_F(Canzoni, ASongReplacedBeforeItsEndArrivesCountsOnlyTheNewOne) {
  ASSERT_TRUE(p.Open(uno));
  p.Play();
  // The first song ends; before its notice is handled (no events run here)
  // the next one starts.
  prova::finisci_brano();
  p.Close();
  ASSERT_TRUE(p.Open(due));
  p.Play();
  rt.pump();
  EXPECT_TRUE(codici.empty()) << "the second song still plays";
  prova::finisci_brano();
  rt.pump();
  EXPECT_EQ(codici, std::vector<int>{1});
}

TEST_F(Canzoni, MissingAndUnplayableSongsAreSilentAndNeverEnd) {
  // The mixer would take each of these as a song that ends at once, or after
  // a moment of silence.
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
      {"vuota.mid", prova::midi_a_blocchi({{"MTrk", ""}})},
      {"rumore.mid", prova::midi_a_blocchi({{"MTrk", std::string(64, '\xFF')}})},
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
  rt.pump();
  EXPECT_TRUE(p.avviati().empty());
  EXPECT_TRUE(codici.empty());
}

}  // namespace
}  // namespace borlanda
