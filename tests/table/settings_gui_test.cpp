// The settings file: written byte for byte, read back, and damaged files that
// never stop the start-up nor lose what is readable.

#include <gtest/gtest.h>

#include <fstream>

#include "support/harness.h"

namespace borlanda {
namespace {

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
  t.g->Set_Write();
  EXPECT_EQ(t.leggi_impostazioni(), file_di(3, {"Anna", "B o", "Çé", "D"}, 0, 0, 2, 1, m, 4));

  // While SEQUENTIAL MODE is marked the mode is saved as 101, whatever song plays.
  s.modo_musica = 3;
  t.g->all[0].setChecked(true);
  t.g->Set_Write();
  EXPECT_EQ(t.leggi_impostazioni(), file_di(3, {"Anna", "B o", "Çé", "D"}, 0, 101, 2, 1, m, 4));
}

TEST(SettingsFile, ReadsBackWhatItWrote) {
  const auto m = un_mazzo();
  Impostazioni imp;
  imp.file_impostazioni = file_di(1, {"Zoe", " a b ", "Ugo", "Eva"}, 1, 101, 1, 0, m, 3);
  Tavolo t(imp);
  t.g->Set_Read();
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
  t.g->Set_Write();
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
    t.g->Set_Read();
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
  t.g->Set_Read();
  EXPECT_EQ(t.s().nomi_giocatori[1], "Alessan");
  EXPECT_EQ(t.s().nomi_giocatori[2], "ÀÉÎÕÜÇÑ");
  // What the name box can hold, never half a character.
  EXPECT_EQ(t.s().nomi_giocatori[3], "😀😀😀");
}

TEST(SettingsFile, StartUpWithoutAFileUsesTheDefaults) {
  Tavolo t;
  t.carica();
  EXPECT_EQ(t.s().fattore_velocita, 20);
  EXPECT_TRUE(t.g->velocità_gioco[2].checked());
  EXPECT_TRUE(t.g->menu_call_yes[1].checked());
  EXPECT_TRUE(t.g->menu_punti[0].checked());
  EXPECT_TRUE(t.g->menu_card_rustle[1].checked());
  EXPECT_TRUE(t.g->nomusic[0].checked());
  for (tk::MenuItem* m : {&t.g->velocità_gioco[1], &t.g->velocità_gioco[3], &t.g->menu_call_yes[2],
                          &t.g->menu_punti[1], &t.g->menu_card_rustle[0], &t.g->all[0]})
    EXPECT_FALSE(m->checked()) << m->caption();
}

TEST(SettingsFile, AnUnwritableFolderIsReportedOnceAndTheGameGoesOn) {
  Impostazioni imp;
  imp.cartella = std::filesystem::path("/nonexistent-borlanda-folder") / "inner";
  Tavolo t(imp);
  t.g->Set_Write();
  t.g->Set_Write();
  ASSERT_EQ(t.rt.messaggi().size(), 1u);
  EXPECT_NE(t.rt.messaggi()[0].find("config.qvs"), std::string::npos);
}

}  // namespace
}  // namespace borlanda
