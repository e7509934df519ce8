// The settings file: written byte for byte, read back, and damaged files that
// never stop the start-up nor lose what is readable.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMainWindow>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>

#include "table/settings_io.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

namespace fs = std::filesystem;
using prova::CartellaCondivisa;
using prova::Impostazioni;
using prova::Tavolo;

std::string numero(int n) { return " " + std::to_string(n) + " \r\n"; }

std::string file_di(int velocita, const std::array<std::string, 4>& nomi, int fruscio, int musica,
                    int chiamata, int punti, const std::array<int, 40>& mazzo, int cartaro) {
  std::string f = numero(velocita);
  for (const auto& n : nomi) f += n + "\r\n";
  f += numero(fruscio) + numero(musica) + numero(chiamata) + numero(punti);
  for (int c : mazzo) f += numero(c);
  return f + numero(cartaro);
}

std::array<int, 40> un_mazzo() {
  std::array<int, 40> m{};
  for (int i = 0; i < 40; ++i) m[static_cast<size_t>(i)] = (i * 7) % 40 + 1;  // a permutation
  return m;
}

TEST(SettingsFile, WrittenByteForByte) {
  Tavolo t;
  GameState& s = t.s();
  s.livello_velocita = 3;
  s.nomi_giocatori = {"", "Anna", "B o", "Çé", "D"};
  s.opzione_fruscio = 0;
  s.modo_musica = 0;
  s.chiamata_tutti = 2;
  s.punti_partita = 1;
  const auto m = un_mazzo();
  for (int i = 1; i <= 40; ++i) s.mazzo[i] = static_cast<int16_t>(m[static_cast<size_t>(i - 1)]);
  s.cartaro = 4;
  t.sonda.Set_Write();
  EXPECT_EQ(t.leggi_impostazioni(), file_di(3, {"Anna", "B o", "Çé", "D"}, 0, 0, 2, 1, m, 4));

  // While SEQUENTIAL MODE is marked the mode is saved as 101, whatever song plays.
  s.modo_musica = 3;
  t.sonda.prepara(t.sonda.all()[0]).setChecked(true);
  t.sonda.Set_Write();
  EXPECT_EQ(t.leggi_impostazioni(), file_di(3, {"Anna", "B o", "Çé", "D"}, 0, 101, 2, 1, m, 4));
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
  const auto m = un_mazzo();
  Impostazioni imp;
  imp.file_impostazioni = file_di(1, {"Zoe", " a b ", "Ugo", "Eva"}, 1, 101, 1, 0, m, 3);
  Tavolo t(imp);
  t.sonda.Set_Read();
  const GameState& s = t.s();
  EXPECT_EQ(s.livello_velocita, 1);
  EXPECT_EQ(s.nomi_giocatori[1], "Zoe");
  EXPECT_EQ(s.nomi_giocatori[2], " a b ");  // blanks kept: names are read line by line
  EXPECT_EQ(s.opzione_fruscio, 1);
  EXPECT_EQ(s.modo_musica, 101);
  EXPECT_EQ(s.chiamata_tutti, 1);
  EXPECT_EQ(s.punti_partita, 0);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(s.mazzo[i], m[static_cast<size_t>(i - 1)]);
  EXPECT_TRUE(s.mazzo_salvato);
  EXPECT_EQ(s.cartaro, 3);

  // Written again unchanged, the file is the same to the byte.
  const std::string prima = t.leggi_impostazioni();
  t.sonda.Set_Write();
  EXPECT_EQ(t.leggi_impostazioni(), prima);
}

struct Danno {
  const char* nome;
  std::optional<std::string> file;
  int velocita, fruscio, musica, chiamata, punti;
  std::array<const char*, 4> nomi;
  bool mazzo;
  int cartaro;
};

TEST(SettingsFile, DamagedFilesKeepWhatIsReadable) {
  const auto m = un_mazzo();
  const std::string buono = file_di(3, {"Anna", "Bea", "Ciro", "Dan"}, 0, 101, 2, 1, m, 2);
  auto righe = [&](int n) {  // the first n lines of the good file
    size_t p = 0;
    for (int i = 0; i < n; ++i) p = buono.find("\r\n", p) + 2;
    return buono.substr(0, p);
  };
  auto con_riga = [&](int riga, const std::string& testo) {
    size_t da = 0;
    for (int i = 1; i < riga; ++i) da = buono.find("\r\n", da) + 2;
    const size_t a = buono.find("\r\n", da);
    return buono.substr(0, da) + testo + buono.substr(a);
  };
  std::string solo_lf = buono;
  for (size_t p; (p = solo_lf.find('\r')) != std::string::npos;) solo_lf.erase(p, 1);

  const std::array<const char*, 4> predefiniti = {"You", "Right", "Partner", "Left"};
  const std::array<const char*, 4> letti = {"Anna", "Bea", "Ciro", "Dan"};
  const Danno casi[] = {
      {"missing", std::nullopt, 2, 1, 0, 1, 0, predefiniti, false, 0},
      {"empty", std::string(), 2, 1, 0, 1, 0, predefiniti, false, 0},
      {"nine lines", righe(9), 3, 0, 101, 2, 1, letti, false, 0},
      {"three lines", righe(3), 3, 1, 0, 1, 0, {"Anna", "Bea", "Partner", "Left"}, false, 0},
      {"no dealer", righe(49), 3, 0, 101, 2, 1, letti, true, 0},
      {"LF line ends", solo_lf, 3, 0, 101, 2, 1, letti, true, 2},
      {"rate out of range", con_riga(1, " 7 "), 2, 0, 101, 2, 1, letti, true, 2},
      {"rustle not a number", con_riga(6, "yes"), 3, 1, 101, 2, 1, letti, true, 2},
      {"declare out of range", con_riga(8, " 0 "), 3, 0, 101, 1, 1, letti, true, 2},
      {"score out of range", con_riga(9, " 2 "), 3, 0, 101, 2, 0, letti, true, 2},
      {"music beyond a byte", con_riga(7, " 300 "), 3, 0, 0, 2, 1, letti, true, 2},
      {"first card 0", con_riga(10, " 0 "), 3, 0, 101, 2, 1, letti, false, 2},
      {"a card twice", con_riga(11, numero(m[0]).substr(0, 4)), 3, 0, 101, 2, 1, letti, false, 2},
      {"a card unreadable", con_riga(30, "x"), 3, 0, 101, 2, 1, letti, false, 2},
      {"dealer out of range", con_riga(50, " 9 "), 3, 0, 101, 2, 1, letti, true, 0},
  };
  for (const Danno& d : casi) {
    SCOPED_TRACE(d.nome);
    Impostazioni imp;
    imp.file_impostazioni = d.file;
    Tavolo t(imp);
    t.sonda.Set_Read();
    const GameState& s = t.s();
    EXPECT_EQ(s.livello_velocita, d.velocita);
    EXPECT_EQ(s.opzione_fruscio, d.fruscio);
    EXPECT_EQ(s.modo_musica, d.musica);
    EXPECT_EQ(s.chiamata_tutti, d.chiamata);
    EXPECT_EQ(s.punti_partita, d.punti);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(s.nomi_giocatori[i], d.nomi[static_cast<size_t>(i - 1)]);
    EXPECT_EQ(s.mazzo_salvato, d.mazzo);
    if (d.mazzo) {
      for (int i = 1; i <= 40; ++i) EXPECT_EQ(s.mazzo[i], m[static_cast<size_t>(i - 1)]);
    } else {
      for (int i = 0; i <= 40; ++i) EXPECT_EQ(s.mazzo[i], 0) << "no saved deck";
    }
    EXPECT_EQ(s.cartaro, d.cartaro);
  }
}

TEST(SettingsFile, LongNameFromAnEditedFileIsCut) {
  Impostazioni imp;
  imp.file_impostazioni =
      " 2 \r\nAlessandra\r\nÀÉÎÕÜÇÑŸ\r\n😀😀😀😀\r\nD\r\n 1 \r\n 0 \r\n 1 \r\n 0 \r\n";
  Tavolo t(imp);
  t.sonda.Set_Read();
  EXPECT_EQ(t.s().nomi_giocatori[1], "Alessan");
  EXPECT_EQ(t.s().nomi_giocatori[2], "ÀÉÎÕÜÇÑ");
  // What the name box can hold, never half a character.
  EXPECT_EQ(t.s().nomi_giocatori[3], "😀😀😀");
}

TEST(SettingsFile, StartUpWithoutAFileUsesTheDefaults) {
  Tavolo t;
  t.carica();
  EXPECT_EQ(t.s().fattore_velocita, 20);
  EXPECT_TRUE(t.sonda.velocità_gioco()[2].checked());
  EXPECT_TRUE(t.sonda.menu_call_yes()[1].checked());
  EXPECT_TRUE(t.sonda.menu_punti()[0].checked());
  EXPECT_TRUE(t.sonda.menu_card_rustle()[1].checked());
  EXPECT_TRUE(t.sonda.nomusic()[0].checked());
  for (const tk::MenuItem* m :
       {&t.sonda.velocità_gioco()[1], &t.sonda.velocità_gioco()[3], &t.sonda.menu_call_yes()[2],
        &t.sonda.menu_punti()[1], &t.sonda.menu_card_rustle()[0], &t.sonda.all()[0]})
    EXPECT_FALSE(m->checked()) << m->caption();
}

TEST(SettingsFile, AnUnwritableFolderIsReportedOnceAndTheGameGoesOn) {
  Impostazioni imp;
  imp.cartella = std::filesystem::path("/nonexistent-borlanda-folder") / "inner";
  Tavolo t(imp);
  t.sonda.Set_Write();
  t.sonda.Set_Write();
  ASSERT_EQ(t.rt.messaggi().size(), 1u);
  EXPECT_NE(t.rt.messaggi()[0].find("config.qvs"), std::string::npos);
}

// The file a game with these settings writes, and what it reads back.
const std::array<const char*, 4> kNomiLetti = {"Anna", "Bea", "Ciro", "Dan"};
std::string file_buono(int cartaro = 2) {
  return file_di(3, {"Anna", "Bea", "Ciro", "Dan"}, 0, 0, 2, 1, un_mazzo(), cartaro);
}
const std::string kFilePredefinito =
    file_di(2, {"You", "Right", "Partner", "Left"}, 1, 0, 1, 0, {}, 0);

void scrivi(const fs::path& p, const std::string& testo) {
  std::ofstream f(p, std::ios::binary);
  f << testo;
}

std::string leggi(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

std::vector<std::string> nomi_in(const fs::path& cartella) {
  std::vector<std::string> nomi;
  for (const auto& e : fs::directory_iterator(cartella)) nomi.push_back(e.path().filename());
  std::sort(nomi.begin(), nomi.end());
  return nomi;
}

// True when the settings of file_buono() were read; false when start-up took
// every default. Anything in between is a failure.
bool letto_il_file(Tavolo& t) {
  const GameState& s = t.s();
  if (s.livello_velocita == 2) {
    EXPECT_EQ(s.opzione_fruscio, 1);
    EXPECT_EQ(s.chiamata_tutti, 1);
    EXPECT_EQ(s.punti_partita, 0);
    EXPECT_EQ(s.nomi_giocatori[1], "You");
    EXPECT_EQ(s.nomi_giocatori[4], "Left");
    EXPECT_FALSE(s.mazzo_salvato);
    EXPECT_EQ(s.cartaro, 0);
    EXPECT_TRUE(t.sonda.velocità_gioco()[2].checked());
    return false;
  }
  EXPECT_EQ(s.livello_velocita, 3);
  EXPECT_EQ(s.opzione_fruscio, 0);
  EXPECT_EQ(s.chiamata_tutti, 2);
  EXPECT_EQ(s.punti_partita, 1);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(s.nomi_giocatori[i], kNomiLetti[static_cast<size_t>(i - 1)]);
  EXPECT_TRUE(s.mazzo_salvato);
  EXPECT_EQ(s.cartaro, 2);
  return true;
}

enum class Salvataggio { Sostituisce, Rifiutato, NonProvato };

struct AlPostoDelFile {
  const char* nome;
  std::function<void(const fs::path& file)> prepara;
  bool letto;  // read as a settings file
  Salvataggio salvataggio;
};

// Of a regular file only its first 64 KiB are read: settings at its start
// are kept however much follows them.
TEST(SettingsFile, WhatIsNotARegularFileReadsAsNoFile) {
  const std::string buono = file_buono();
  // The size up to which a settings file is read, as a user may rely on it.
  const size_t k64 = 65536;
  using enum Salvataggio;
  const AlPostoDelFile casi[] = {
      {"a settings file", [&](const fs::path& f) { scrivi(f, buono); }, true, Sostituisce},
      {"a link to a settings file",
       [&](const fs::path& f) {
         scrivi(f.parent_path() / "vero.qvs", buono);
         fs::create_symlink("vero.qvs", f);
       },
       true, Sostituisce},
      {"a settings file padded to 64 KiB",
       [&](const fs::path& f) { scrivi(f, buono + std::string(k64 - buono.size(), '\n')); }, true,
       Sostituisce},
      {"a settings file padded one byte over 64 KiB",
       [&](const fs::path& f) { scrivi(f, buono + std::string(k64 + 1 - buono.size(), '\n')); },
       true, Sostituisce},
      // Sparse, so it costs no disk.
      {"a 200 MB file that begins as a settings file",
       [&](const fs::path& f) {
         scrivi(f, buono);
         fs::resize_file(f, 200u << 20);
       },
       true, Sostituisce},
      // Written in place, it would be half a file for a moment.
      {"a temporary file that is another name of the settings file",
       [&](const fs::path& f) {
         scrivi(f, buono);
         fs::create_hard_link(f, file_temporaneo(f));
       },
       true, Sostituisce},
      {"a folder", [](const fs::path& f) { fs::create_directory(f); }, false, Rifiutato},
      // Never saved through: a save that followed the link would replace the
      // system's own device when the tests run as root.
      {"a link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }, false,
       NonProvato},
  };
  for (const AlPostoDelFile& c : casi) {
    SCOPED_TRACE(c.nome);
    QTemporaryDir dir;
    const fs::path cartella = dir.path().toStdString();
    const fs::path file = cartella / "config.qvs";
    c.prepara(file);
    auto prima = nomi_in(cartella);
    std::erase(prima, file_temporaneo(file).filename().string());
    const auto tipo = fs::symlink_status(file).type();
    Impostazioni imp;
    imp.cartella = cartella;
    Tavolo t(imp);
    t.carica();
    EXPECT_TRUE(t.sonda.form().window()->isVisible());
    EXPECT_EQ(letto_il_file(t), c.letto);
    if (c.salvataggio == NonProvato) continue;

    // A save replaces a regular file, through a link; anything else stays
    // as it is, and the game says once that it could not save.
    t.sonda.Set_Write();
    t.sonda.Set_Write();
    EXPECT_EQ(nomi_in(cartella), prima) << "a file left beside it";
    EXPECT_EQ(fs::symlink_status(file).type(), tipo);
    if (c.salvataggio == Sostituisce) {
      EXPECT_TRUE(t.rt.messaggi().empty());
      EXPECT_EQ(leggi(file), c.letto ? file_buono() : kFilePredefinito);
    } else {
      EXPECT_EQ(t.rt.messaggi().size(), 1u);
    }
  }
}

// Start-up takes a fraction of a second; this is only a guard against a hang.
constexpr unsigned kSecondiPrimaDiDirloBloccato = 60;

TEST(SettingsFile, APipeInPlaceOfTheFileNeitherBlocksNorIsRead) {
  QTemporaryDir dir;
  const fs::path cartella = dir.path().toStdString();
  const fs::path file = cartella / "config.qvs";
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  // A settings file waits in the pipe, kept there by this reading end.
  const int lettore = open(file.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(lettore, 0);
  const std::string buono = file_buono();
  const int scrittore = open(file.c_str(), O_WRONLY | O_NONBLOCK);
  ASSERT_EQ(write(scrittore, buono.data(), buono.size()), static_cast<ssize_t>(buono.size()));
  close(scrittore);
  // No writer will ever come: a start-up that waited for one would wait for
  // ever, so the run ends with a message long before any test time-out.
  struct sigaction bloccato = {};
  bloccato.sa_handler = [](int) {
    const char m[] = "start-up blocked on a pipe in place of config.qvs\n";
    (void)!write(STDERR_FILENO, m, sizeof m - 1);
    _exit(1);
  };
  struct sigaction prima;
  sigaction(SIGALRM, &bloccato, &prima);
  alarm(kSecondiPrimaDiDirloBloccato);
  Impostazioni imp;
  imp.cartella = cartella;
  Tavolo t(imp);
  t.carica();
  alarm(0);
  sigaction(SIGALRM, &prima, nullptr);
  close(lettore);
  EXPECT_TRUE(t.sonda.form().window()->isVisible());
  EXPECT_FALSE(letto_il_file(t));

  t.sonda.Set_Write();
  t.sonda.Set_Write();
  EXPECT_EQ(t.rt.messaggi().size(), 1u);
  EXPECT_TRUE(fs::is_fifo(file));
  EXPECT_EQ(nomi_in(cartella), std::vector<std::string>{"config.qvs"});
}

TEST(SettingsFileDeathTest, SavesKilledAtTheRenameLeaveOneWholeLeftover) {
  const CartellaCondivisa condivisa("kill");
  const fs::path& cartella = condivisa.percorso();
  const fs::path file = cartella / "config.qvs";
  const std::string vecchio = file_buono(4);
  if (!fs::exists(file)) scrivi(file, vecchio);  // the child runs this again
  for (int cartaro = 1; cartaro <= 3; ++cartaro) {
    EXPECT_EXIT(
        {
          Impostazioni imp;
          imp.cartella = cartella;
          Tavolo t(imp);
          t.sonda.Set_Read();
          t.s().cartaro = static_cast<uint8_t>(cartaro);
          t.sonda.prima_di_rinominare([] { kill(getpid(), SIGKILL); });
          t.sonda.Set_Write();
          std::abort();
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(leggi(file), vecchio) << "after kill " << cartaro;
    const auto nomi = nomi_in(cartella);
    ASSERT_EQ(nomi.size(), 2u) << "after kill " << cartaro;
    EXPECT_EQ(nomi[0], "config.qvs");
    EXPECT_EQ(leggi(cartella / nomi[1]), file_buono(cartaro)) << "the leftover is whole";
  }
  // The next save takes the leftover over.
  Impostazioni imp;
  imp.cartella = cartella;
  Tavolo t(imp);
  t.sonda.Set_Read();
  t.s().cartaro = 0;
  t.sonda.Set_Write();
  EXPECT_EQ(leggi(file), file_buono(0));
  EXPECT_EQ(nomi_in(cartella), std::vector<std::string>{"config.qvs"});
  EXPECT_TRUE(t.rt.messaggi().empty());
}

// A game that finds another one halfway through its save (the temporary file
// written and locked, its rename to come) does not wait for it: the window
// would stand still meanwhile, and for ever behind a lock that is never let
// go. It says once that it could not save, and the other save lands whole.
TEST(SettingsFile, ASaveThatFindsAnotherGameSavingGivesUpAtOnceAndSaysSoOnce) {
  Tavolo t;
  const fs::path file = t.cartella / "config.qvs";
  const fs::path temporaneo = file_temporaneo(file);
  const int altro = open(temporaneo.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(altro, 0);
  const std::string suo = file_buono();
  ASSERT_EQ(write(altro, suo.data(), suo.size()), static_cast<ssize_t>(suo.size()));
  ASSERT_EQ(flock(altro, LOCK_EX), 0);
  t.sonda.Set_Read();
  {
    // The player goes through the options while the other save holds on.
    const prova::Sentinella s("the saves waited for the other game's lock\n",
                              kSecondiPrimaDiDirloBloccato);
    for (int i = 0; i < 40; ++i) t.sonda.Set_Write();
  }
  ASSERT_EQ(t.rt.messaggi().size(), 1u);
  EXPECT_NE(t.rt.messaggi()[0].find("another game is saving"), std::string::npos);
  EXPECT_EQ(leggi(temporaneo), suo) << "the other save was left alone";
  EXPECT_FALSE(fs::exists(file));

  ASSERT_EQ(rename(temporaneo.c_str(), file.c_str()), 0);
  close(altro);
  EXPECT_EQ(leggi(file), suo);
  t.sonda.Set_Write();
  EXPECT_EQ(t.leggi_impostazioni(), kFilePredefinito) << "the next save lands";
  EXPECT_EQ(nomi_in(t.cartella), std::vector<std::string>{"config.qvs"});
  EXPECT_EQ(t.rt.messaggi().size(), 1u);
}

// Something in the way of the temporary file is never touched, and the one
// message names it, since the settings file itself is fine.
TEST(SettingsFile, WhatStandsInPlaceOfTheTemporaryFileIsNamed) {
  struct Caso {
    const char* nome;
    std::function<void(const fs::path& t)> pianta;
  };
  const Caso casi[] = {
      {"a link to a file",
       [](const fs::path& t) {
         scrivi(t.parent_path() / "altrove", "untouched");
         fs::create_symlink("altrove", t);
       }},
      {"a dangling link", [](const fs::path& t) { fs::create_symlink("nowhere", t); }},
      {"a pipe", [](const fs::path& t) { ASSERT_EQ(mkfifo(t.c_str(), 0600), 0); }},
      {"a folder", [](const fs::path& t) { fs::create_directory(t); }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    QTemporaryDir dir;
    const fs::path cartella = dir.path().toStdString();
    const fs::path file = cartella / "config.qvs";
    scrivi(file, file_buono());
    c.pianta(file_temporaneo(file));
    const auto prima = nomi_in(cartella);
    const auto tipo = fs::symlink_status(file_temporaneo(file)).type();
    Impostazioni imp;
    imp.cartella = cartella;
    Tavolo t(imp);
    t.sonda.Set_Read();
    t.sonda.Set_Write();
    t.sonda.Set_Write();
    ASSERT_EQ(t.rt.messaggi().size(), 1u);
    EXPECT_NE(t.rt.messaggi()[0].find("config.qvs.tmp"), std::string::npos) << t.rt.messaggi()[0];
    EXPECT_EQ(leggi(file), file_buono());
    EXPECT_EQ(nomi_in(cartella), prima);
    EXPECT_EQ(fs::symlink_status(file_temporaneo(file)).type(), tipo);
    if (fs::exists(cartella / "altrove")) {
      EXPECT_EQ(leggi(cartella / "altrove"), "untouched");
    }
  }
}

}  // namespace
}  // namespace borlanda
