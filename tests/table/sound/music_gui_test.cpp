// The Music menu: the songs found in the music folder, None, one song played
// once, SEQUENTIAL MODE wrapping from the last song to the first, the mode
// restored at start-up, and folders with no song or a song that cannot play.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <chrono>
#include <iostream>
#include <sstream>

#include "media/audio_device.h"
#include "media/music_folder.h"
#include "media/sdl_library.h"
#include "tests/media/media_files.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;
namespace fs = std::filesystem;
using Nomi = std::vector<std::string>;

// Longer than the shortest song that counts as played.
constexpr auto kSuonata = std::chrono::seconds(2);

Impostazioni musica(int modo, std::optional<fs::path> cartella = {}) {
  Impostazioni imp;
  imp.file_impostazioni = " 2 \r\nA\r\nB\r\nC\r\nD\r\n 1 \r\n " + std::to_string(modo) + " \r\n";
  imp.cartella = cartella;
  return imp;
}

std::string modo_salvato(const Tavolo& t) {
  std::istringstream f(t.leggi_impostazioni());
  std::string r;
  for (int i = 0; i <= 6; ++i) std::getline(f, r);
  return r;
}

// The listing given in the test's order; the songs that are named in it are
// written as small playable files that never end by themselves.
void con_canzoni(Tavolo& t, const Nomi& nomi) {
  for (size_t i = 0; i < nomi.size(); ++i)
    if (nomi[i].ends_with(".mid")) prova::scrivi_midi(t.cartella / "music" / nomi[i], 60 + i);
  t.sonda.elenca_cartella([nomi](const fs::path&) { return nomi; });
}

fs::path canzone(const Tavolo& t, const std::string& nome) { return t.cartella / "music" / nome; }

Nomi voci_musica(Tavolo& t) {
  Nomi v;
  for (const QAction* a : t.sonda.menu_music().menu()->actions())
    if (a->isVisible()) v.push_back(a->text().toStdString());
  return v;
}

// Which of None, SEQUENTIAL MODE and the songs carry a mark, as "N", "S" and
// the song numbers.
std::string segni(Tavolo& t) {
  std::string s;
  if (t.sonda.nomusic()[0].checked()) s += "N";
  if (t.sonda.all()[0].checked()) s += "S";
  for (int k = 1; k <= t.sonda.canzoni().ubound(); ++k)
    if (t.sonda.canzoni()[k].checked()) s += std::to_string(k);
  return s;
}

// The song playing has played a while, then the mixer ends it; its end is told
// at the next pass of events.
void suonata_e_finita(Tavolo& t) {
  prova::lascia_passare(t.rt, kSuonata);
  prova::finisci_brano();
  t.rt.pump();
}

TEST(MusicMenu, SongsAreListedUpToTheFirstNameWithoutDotMid) {
  Nomi trecento;
  for (int i = 1; i <= 300; ++i) trecento.push_back("s" + std::to_string(i) + ".mid");
  Nomi primi_255;
  for (int i = 1; i <= 255; ++i) primi_255.push_back("s" + std::to_string(i));
  struct Caso {
    const char* nome;
    Nomi elenco;
    Nomi titoli;
  };
  const Caso casi[] = {
      {"a text file ends the listing", {"b.mid", "readme.txt", "c.mid"}, {"b"}},
      {"the extension is exact case", {"tune.mid", "Song.MID", "x.mid"}, {"tune"}},
      {"cut before the first .mid", {"a.mid.bak", "b.midi", "c d.mid"}, {"a", "b", "c d"}},
      {"at most 255 songs", trecento, primi_255},
      {"a first name without .mid", {"Song.MID", "a.mid"}, {}},
      {"an empty folder", {}, {}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    Tavolo t;
    t.sonda.elenca_cartella([&c](const fs::path&) { return c.elenco; });
    t.carica();
    Nomi atteso = {"None", "SEQUENTIAL MODE"};
    atteso.insert(atteso.end(), c.titoli.begin(), c.titoli.end());
    EXPECT_EQ(voci_musica(t), atteso);
    if (c.titoli.empty()) {
      EXPECT_FALSE(t.sonda.canzoni()[1].visible()) << "the empty song item is hidden";
      continue;
    }
    // The last item answers like the first, and plays its caption with ".mid".
    const int n = t.sonda.canzoni().ubound();
    t.sonda.canzoni()[n].scegli();
    EXPECT_EQ(segni(t), std::to_string(n));
    EXPECT_EQ(t.sonda.MMC1().file(), canzone(t, c.titoli.back() + ".mid"));
  }
}

TEST(MusicMenu, TheFolderListingTakesOnlyOrdinaryVisibleFiles) {
  QTemporaryDir dir;
  const fs::path cartella = dir.path().toStdString();
  prova::scrivi(cartella / "a.mid", "x");
  prova::scrivi(cartella / ".nascosta.mid", "x");
  fs::create_directories(cartella / "sotto.mid");
  fs::create_symlink(cartella / "a.mid", cartella / "link.mid");
  Nomi nomi = media::elenca_file_ordinari(cartella);
  std::sort(nomi.begin(), nomi.end());
  EXPECT_EQ(nomi, (Nomi{"a.mid", "link.mid"}));
  EXPECT_TRUE(media::elenca_file_ordinari(cartella / "missing").empty());
}

TEST(MusicMenu, NoneOneSongAndSequentialModeMoveTheMarksAndSaveTheMode) {
  Tavolo t;
  con_canzoni(t, {"a.mid", "b.mid"});
  t.carica();
  GameState& s = t.s();
  EXPECT_EQ(segni(t), "N");
  EXPECT_TRUE(t.sonda.MMC1().avviati().empty());

  t.sonda.canzoni()[2].scegli();
  EXPECT_EQ(segni(t), "2");
  EXPECT_EQ(s.modo_musica, 0);
  EXPECT_EQ(modo_salvato(t), " 0 \r") << "a single song is not restored at the next start";
  EXPECT_TRUE(t.sonda.MMC1().in_riproduzione());
  EXPECT_EQ(t.sonda.MMC1().file(), canzone(t, "b.mid"));

  t.sonda.all()[0].scegli();
  EXPECT_EQ(segni(t), "S1");
  EXPECT_EQ(s.modo_musica, 1);
  EXPECT_EQ(modo_salvato(t), " 101 \r");
  EXPECT_EQ(t.sonda.MMC1().file(), canzone(t, "a.mid"));

  // Each end moves on, from the last song back to the first.
  t.sonda.MMC1_Done(1);
  EXPECT_EQ(segni(t), "S2");
  EXPECT_EQ(s.modo_musica, 2);
  t.sonda.MMC1_Done(1);
  EXPECT_EQ(segni(t), "S1");
  EXPECT_EQ(s.modo_musica, 1);
  // Only a completed song moves it.
  t.sonda.MMC1_Done(2);
  t.sonda.MMC1_Done(4);
  EXPECT_EQ(segni(t), "S1");

  // Chosen again while on, the sequence starts again at song 1.
  t.sonda.MMC1_Done(1);
  t.sonda.all()[0].scegli();
  EXPECT_EQ(segni(t), "S1");
  EXPECT_EQ(s.modo_musica, 1);
  EXPECT_EQ(t.sonda.MMC1().file(), canzone(t, "a.mid"));

  t.sonda.nomusic()[0].scegli();
  EXPECT_EQ(segni(t), "N");
  EXPECT_EQ(s.modo_musica, 0);
  EXPECT_EQ(modo_salvato(t), " 0 \r");
  EXPECT_FALSE(t.sonda.MMC1().in_riproduzione());
  const size_t avviati = t.sonda.MMC1().avviati().size();
  t.sonda.MMC1_Done(1);
  EXPECT_EQ(t.sonda.MMC1().avviati().size(), avviati) << "no sequence without its mark";

  t.sonda.prepara(t.sonda.Text4()).setVisible(true);
  t.sonda.menu_music().scegli();
  EXPECT_FALSE(t.sonda.Text4().visible());
  EXPECT_EQ(segni(t), "N");
}

TEST(MusicMenu, SequentialModeWrapsAsTheSongsEnd) {
  struct Caso {
    Nomi canzoni;
    Nomi suonate;
  };
  const Caso casi[] = {
      {{"a.mid", "b.mid"}, {"a.mid", "b.mid", "a.mid"}},
      {{"a.mid"}, {"a.mid", "a.mid"}},  // one song, again and again
  };
  for (const Caso& c : casi) {
    Tavolo t;
    con_canzoni(t, c.canzoni);
    t.carica();
    t.sonda.all()[0].scegli();
    for (size_t i = 1; i < c.suonate.size(); ++i) suonata_e_finita(t);
    std::vector<fs::path> attese;
    for (const auto& n : c.suonate) attese.push_back(canzone(t, n));
    EXPECT_EQ(t.sonda.MMC1().avviati(), attese);
    EXPECT_TRUE(t.sonda.MMC1().in_riproduzione());
    EXPECT_EQ(segni(t), "S1");
    EXPECT_EQ(t.s().modo_musica, 1);
  }
}

// A song that ends within a second of its start is taken for one the
// synthesizer could not read, and skipped for the rest of the run.
TEST(MusicMenu, ASongThatEndsWithinASecondOfItsStartIsSkipped) {
  struct Caso {
    int ms;
    Nomi suonate;
  };
  const Caso casi[] = {
      {999, {"a.mid", "b.mid", "b.mid"}},
      {1000, {"a.mid", "b.mid", "a.mid"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.ms);
    Tavolo t;
    con_canzoni(t, {"a.mid", "b.mid"});
    t.carica();
    t.sonda.all()[0].scegli();
    prova::lascia_passare(t.rt, std::chrono::milliseconds(c.ms));
    prova::finisci_brano();
    t.rt.pump();
    suonata_e_finita(t);
    std::vector<fs::path> attese;
    for (const auto& n : c.suonate) attese.push_back(canzone(t, n));
    EXPECT_EQ(t.sonda.MMC1().avviati(), attese);
  }
}

TEST(MusicMenu, ASingleSongPlaysOnce) {
  Tavolo t;
  con_canzoni(t, {"a.mid", "b.mid"});
  t.carica();
  t.sonda.canzoni()[1].scegli();
  suonata_e_finita(t);
  EXPECT_FALSE(t.sonda.MMC1().in_riproduzione());
  EXPECT_EQ(t.sonda.MMC1().avviati(), std::vector<fs::path>{canzone(t, "a.mid")});
  EXPECT_EQ(segni(t), "1");
}

TEST(MusicMenu, StartUpRestoresTheSavedMode) {
  struct Caso {
    int salvato;
    std::string segni;
    int modo_dopo;
    bool suona;
  };
  const Caso casi[] = {
      {0, "N", 0, false}, {101, "S1", 1, true}, {7, "", 7, false},  // neither: no mark and no music
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.salvato);
    Tavolo t(musica(c.salvato));
    con_canzoni(t, {"a.mid", "b.mid"});
    t.carica();
    EXPECT_EQ(segni(t), c.segni);
    EXPECT_EQ(t.s().modo_musica, c.modo_dopo);
    EXPECT_EQ(t.sonda.MMC1().in_riproduzione(), c.suona);
    if (c.suona) {
      EXPECT_EQ(t.sonda.MMC1().file(), canzone(t, "a.mid"));
    }
  }
}

TEST(MusicMenu, TheEndOfASongArrivesInsideTheGamesWait) {
  Tavolo t(musica(101));
  con_canzoni(t, {"a.mid", "b.mid"});
  t.carica();
  bool finita = false;
  t.gioca([&] {
    if (t.rt.timer_in_corso()) return false;
    // The dealer draw waits for a click that never comes. The song has played
    // since start-up and ends meanwhile; the next comes within the same wait.
    EXPECT_EQ(t.s().fase, kFaseScelta);
    if (!finita) {
      EXPECT_GE(t.rt.adesso_ms(), kSuonata.count());
      prova::finisci_brano();
      finita = true;
      return true;
    }
    if (t.sonda.MMC1().avviati().size() < 2) return false;
    t.rt.ferma();
    return true;
  });
  EXPECT_TRUE(finita);
  EXPECT_EQ(t.sonda.MMC1().avviati(),
            (std::vector<fs::path>{canzone(t, "a.mid"), canzone(t, "b.mid")}));
  EXPECT_EQ(segni(t), "S2");
  EXPECT_EQ(t.s().modo_musica, 2);
}

// The settings cannot be saved, and while the box that says so is open the
// song playing ends: the sequence goes on with its next song.
TEST(MusicMenu, ASongEndsInsideTheBoxOfAFailedSave) {
  Tavolo t(musica(101));
  con_canzoni(t, {"a.mid", "b.mid"});
  t.carica();
  ASSERT_EQ(segni(t), "S1");
  fs::remove(t.cartella / "config.qvs");
  fs::create_directory(t.cartella / "config.qvs");
  std::string nella_scatola;
  t.rt.su_messaggio = [&](const std::string&, const std::string&) {
    suonata_e_finita(t);
    nella_scatola = segni(t);
  };
  t.sonda.all()[0].scegli();
  ASSERT_EQ(t.rt.messaggi().size(), 1u) << "the save failed";
  EXPECT_EQ(nella_scatola, "S2");
  EXPECT_EQ(t.sonda.MMC1().avviati(),
            (std::vector<fs::path>{canzone(t, "a.mid"), canzone(t, "a.mid"), canzone(t, "b.mid")}));
  EXPECT_TRUE(t.sonda.MMC1().in_riproduzione());
  EXPECT_EQ(segni(t), "S2");
  EXPECT_EQ(t.s().modo_musica, 2);
}

// Whatever the mode holds, the next song of the sequence is one of its own.
TEST(MusicMenu, TheSequenceMovesOnFromAnyMode) {
  struct Caso {
    uint8_t modo;
    int dopo;
  };
  const Caso casi[] = {{0, 1}, {1, 2}, {2, 1}, {3, 1}, {101, 1}, {255, 1}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(static_cast<int>(c.modo));
    Tavolo t;
    con_canzoni(t, {"a.mid", "b.mid"});
    t.carica();
    t.sonda.prepara(t.sonda.nomusic()[0]).setChecked(false);
    t.sonda.prepara(t.sonda.all()[0]).setChecked(true);
    t.s().modo_musica = c.modo;
    t.sonda.MMC1_Done(1);
    EXPECT_EQ(t.s().modo_musica, c.dopo);
    EXPECT_EQ(segni(t), "S" + std::to_string(c.dopo));
    EXPECT_TRUE(t.sonda.MMC1().in_riproduzione());
  }
}

TEST(MusicMenu, WithNoSongNothingPlaysAndNothingFails) {
  QTemporaryDir vuota;
  const fs::path con_cartella_vuota = vuota.path().toStdString();
  fs::create_directories(con_cartella_vuota / "music");
  QTemporaryDir senza;
  const fs::path senza_cartella = senza.path().toStdString();
  for (const fs::path& programma : {con_cartella_vuota, senza_cartella}) {
    SCOPED_TRACE(programma.string());
    {
      Tavolo t(musica(0, programma));
      t.carica();
      EXPECT_FALSE(t.sonda.canzoni()[1].visible());
      EXPECT_EQ(segni(t), "N");
      t.sonda.canzoni()[1].scegli();  // hidden: cannot be chosen
      EXPECT_EQ(segni(t), "N");
      t.sonda.all()[0].scegli();
      EXPECT_EQ(segni(t), "S");
      EXPECT_EQ(t.s().modo_musica, 0);
      EXPECT_EQ(modo_salvato(t), " 101 \r");
      t.sonda.MMC1_Done(1);
      EXPECT_TRUE(t.sonda.MMC1().avviati().empty());
    }
    Tavolo t(musica(101, programma));
    t.carica();
    EXPECT_EQ(segni(t), "S");
    EXPECT_TRUE(t.sonda.MMC1().avviati().empty());
    t.sonda.nomusic()[0].scegli();
    EXPECT_EQ(segni(t), "N");
    EXPECT_TRUE(t.rt.messaggi().empty());
  }
}

// The kinds of song that cannot play: one the synthesizer starts and gives up
// on at once, and four that never reach it.
struct Guasto {
  const char* nome;
  std::function<void(const fs::path&)> guasta;
  size_t avvii;  // how many times the mixer starts it
};
const Guasto kGuasti[] = {
    {"a note, then garbage",
     [](const fs::path& f) {
       prova::scrivi_midi_traccia(f, std::string("\x00\x90\x3C\x64", 4) + std::string(60, '\xFF'));
     },
     1},
    {"garbage", [](const fs::path& f) { prova::scrivi_midi_traccia(f, std::string(64, '\xFF')); },
     0},
    {"an empty track", [](const fs::path& f) { prova::scrivi_midi_traccia(f, ""); }, 0},
    {"not a song", [](const fs::path& f) { prova::scrivi(f, "not a song at all"); }, 0},
    {"gone", [](const fs::path& f) { fs::remove(f); }, 0},
};

TEST(MusicMenu, SequentialModeFallsSilentWhenItsOnlySongCannotPlay) {
  for (const Guasto& g : kGuasti) {
    SCOPED_TRACE(g.nome);
    Tavolo t;
    con_canzoni(t, {"rotto.mid"});
    t.carica();
    g.guasta(canzone(t, "rotto.mid"));
    t.sonda.all()[0].scegli();
    // The synthesizer gives up on its own thread: the sequence falls silent
    // once its end is told, and no song is marked.
    EXPECT_TRUE(prova::attendi_davvero(t.rt, [&] { return segni(t) == "S"; }));
    EXPECT_EQ(t.sonda.MMC1().avviati().size(), g.avvii);
    EXPECT_FALSE(t.sonda.MMC1().in_riproduzione());
    EXPECT_EQ(t.s().modo_musica, 0);
    EXPECT_EQ(modo_salvato(t), " 101 \r") << "the mode is kept for the next start";
    // Skipped for the rest of the run: choosing the mode again starts nothing.
    t.sonda.all()[0].scegli();
    EXPECT_EQ(t.sonda.MMC1().avviati().size(), g.avvii);
    EXPECT_EQ(segni(t), "S");
    EXPECT_TRUE(t.rt.messaggi().empty());
  }
}

TEST(MusicMenu, SequentialModeSkipsASongThatEndsAtOnceAndTheOthersPlayInTurn) {
  // The device rests whenever it can: the ends of the songs still arrive.
  prova::Veglia veglia(std::chrono::milliseconds(0));
  for (const Guasto& g : {kGuasti[0], kGuasti[2]}) {
    SCOPED_TRACE(g.nome);
    Tavolo t;
    con_canzoni(t, {"rotto.mid", "b.mid"});
    g.guasta(canzone(t, "rotto.mid"));
    t.carica();
    t.sonda.all()[0].scegli();
    const fs::path b = canzone(t, "b.mid");
    // The broken song ends at once on the synthesizer's thread, then b plays.
    ASSERT_TRUE(prova::attendi_davvero(t.rt, [&] { return segni(t) == "S2"; }));
    suonata_e_finita(t);
    std::vector<fs::path> attesi(g.avvii, canzone(t, "rotto.mid"));
    attesi.insert(attesi.end(), {b, b});
    EXPECT_EQ(t.sonda.MMC1().avviati(), attesi) << "b again after b: the broken song is skipped";
    EXPECT_EQ(segni(t), "S2");
    EXPECT_EQ(t.s().modo_musica, 2);

    // Chosen again, the sequence starts with the first song it has kept.
    t.sonda.all()[0].scegli();
    EXPECT_EQ(t.sonda.MMC1().avviati().back(), b);
    EXPECT_EQ(t.sonda.MMC1().avviati().size(), attesi.size() + 1);
    EXPECT_EQ(segni(t), "S2");

    t.sonda.nomusic()[0].scegli();
    EXPECT_TRUE(prova::attendi_davvero(t.rt, [] {
      return !media::audio_aperto() && prova::fili_audio_sdl() == 0;
    })) << "silence lets the device rest";
  }
}

TEST(MusicMenu, ASingleSongThatCannotPlayIsSilence) {
  Tavolo t;
  con_canzoni(t, {"rotto.mid", "b.mid"});
  prova::scrivi(canzone(t, "rotto.mid"), "not a song at all");
  t.carica();
  t.sonda.canzoni()[1].scegli();
  EXPECT_FALSE(t.sonda.MMC1().in_riproduzione());
  EXPECT_EQ(segni(t), "1");

  t.sonda.canzoni()[2].scegli();
  EXPECT_TRUE(t.sonda.MMC1().in_riproduzione());
  fs::remove(canzone(t, "b.mid"));
  t.sonda.canzoni()[2].scegli();
  EXPECT_FALSE(t.sonda.MMC1().in_riproduzione()) << "a song gone since start-up is silence too";
  EXPECT_EQ(segni(t), "2");
  EXPECT_TRUE(t.sonda.MMC1().avviati().size() == 1);
}

TEST(MusicDeathTest, QuitWhileASongAndAnEffectSoundClosesTheAudioAndEnds) {
  EXPECT_EXIT(
      {
        Tavolo t(musica(101));
        con_canzoni(t, {"a.mid"});
        prova::scrivi_wav(t.cartella / "sounds" / "complessivo.wav", 4000);
        // Registered first, so it runs after every other closing hook.
        t.rt.alla_fine([] {
          int frequenza = 0, canali = 0;
          Uint16 formato = 0;
          std::cerr << (media::sdl().Mix_QuerySpec(&frequenza, &formato, &canali) ? "audio open"
                                                                                  : "audio closed")
                    << std::endl;
        });
        t.carica();
        t.sonda.suona(1);
        if (!t.sonda.MMC1().in_riproduzione() || media::sdl().Mix_Playing(-1) != 1) std::abort();
        t.sonda.menu_quit().scegli();
        std::abort();
      },
      ::testing::ExitedWithCode(0), "audio closed");
}

}  // namespace
}  // namespace borlanda
