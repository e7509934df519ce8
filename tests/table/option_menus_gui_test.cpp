// The option groups of the Options menu: one mark, the field, the settings
// line, the restart, and a play rate changed in the middle of a pause.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <vector>

#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;

std::vector<std::string> righe(const std::string& file) {
  std::vector<std::string> r;
  for (size_t da = 0, a; (a = file.find("\r\n", da)) != std::string::npos; da = a + 2)
    r.push_back(file.substr(da, a - da));
  return r;
}

struct Gruppo {
  const char* nome;
  std::function<const tk::MenuGroup&(const Sonda&)> voci;
  std::function<int(const GameState&)> campo;
  size_t riga;  // of the settings file, from 0
};

const Gruppo kGruppi[] = {
    {"Play rate", [](const Sonda& g) -> const tk::MenuGroup& { return g.velocità_gioco(); },
     [](const GameState& s) { return int{s.livello_velocita}; }, 0},
    {"Allow all to declare",
     [](const Sonda& g) -> const tk::MenuGroup& { return g.menu_call_yes(); },
     [](const GameState& s) { return int{s.chiamata_tutti}; }, 7},
    {"Score", [](const Sonda& g) -> const tk::MenuGroup& { return g.menu_punti(); },
     [](const GameState& s) { return int{s.punti_partita}; }, 8},
};

// Exactly one mark in the group, on `indice`.
void un_segno_su(const tk::MenuGroup& voci, int indice) {
  for (int k = voci.lbound(); k <= voci.ubound(); ++k)
    EXPECT_EQ(voci[k].checked(), k == indice) << voci[k].caption();
}

TEST(OptionMenus, EachChoiceMovesTheMarkStoresTheIndexAndSaves) {
  Tavolo t;
  t.carica();
  Sonda& g = t.sonda;
  // The panels stay as they are whatever is chosen.
  g.menu_rules().scegli();
  ASSERT_TRUE(g.Text2().visible());

  for (const Gruppo& gr : kGruppi) {
    SCOPED_TRACE(gr.nome);
    const tk::MenuGroup& voci = gr.voci(g);
    // Every item once, from the last back to the first, then the marked one again.
    std::vector<int> scelte;
    for (int k = voci.ubound(); k >= voci.lbound(); --k) scelte.push_back(k);
    scelte.push_back(voci.lbound());
    for (int k : scelte) {
      SCOPED_TRACE(k);
      std::filesystem::remove(t.cartella / "config.qvs");
      voci[k].scegli();
      un_segno_su(voci, k);
      EXPECT_EQ(gr.campo(t.s()), k);
      const auto file = righe(t.leggi_impostazioni());
      ASSERT_EQ(file.size(), 50u) << "the whole file is written at once";
      EXPECT_EQ(file[gr.riga], " " + std::to_string(k) + " ");
      if (&voci == &g.velocità_gioco()) {
        EXPECT_EQ(t.s().fattore_velocita, 10.0f * k);
      }
      EXPECT_TRUE(g.Text2().visible());
      EXPECT_FALSE(g.Text4().visible());
    }
  }
  // The other groups kept their own marks meanwhile.
  un_segno_su(g.velocità_gioco(), 1);
  un_segno_su(g.menu_call_yes(), 1);
  un_segno_su(g.menu_punti(), 0);
}

TEST(OptionMenus, ChoicesComeBackAfterARestart) {
  QTemporaryDir dir;
  Impostazioni imp;
  imp.cartella = dir.path().toStdString();
  {
    Tavolo t(imp);
    t.carica();
    t.sonda.velocità_gioco()[3].scegli();
    t.sonda.menu_call_yes()[2].scegli();
    t.sonda.menu_punti()[1].scegli();
  }
  Tavolo t(imp);
  t.carica();
  un_segno_su(t.sonda.velocità_gioco(), 3);
  un_segno_su(t.sonda.menu_call_yes(), 2);
  un_segno_su(t.sonda.menu_punti(), 1);
  EXPECT_EQ(t.s().livello_velocita, 3);
  EXPECT_EQ(t.s().fattore_velocita, 30);
  EXPECT_EQ(t.s().chiamata_tutti, 2);
  EXPECT_EQ(t.s().punti_partita, 1);
}

TEST(OptionMenus, EverySaveWritesTheNamesAsEditedSoFar) {
  Tavolo t;
  t.carica();
  t.sonda.personalize_players().scegli();
  t.sonda.prepara(t.sonda.TxtPlayer(3)).setText("Nuovo");  // as typing would
  t.sonda.menu_punti()[1].scegli();
  EXPECT_EQ(righe(t.leggi_impostazioni())[3], "Nuovo");
}

TEST(OptionMenus, APlayRateChosenDuringAPauseCountsFromTheNextPause) {
  Tavolo t;
  t.carica();
  ASSERT_EQ(t.s().fattore_velocita, 20);
  bool scelto = false;
  t.rt.utente = [&] {
    if (scelto) return false;
    scelto = true;
    t.sonda.velocità_gioco()[3].scegli();
    return true;
  };
  int64_t prima = t.rt.adesso_ms();
  t.sonda.ritardo(1.0);
  EXPECT_TRUE(scelto);
  EXPECT_EQ(t.rt.adesso_ms() - prima, 1525) << "the running pause keeps the Middle length";
  prima = t.rt.adesso_ms();
  t.sonda.ritardo(1.0);
  EXPECT_EQ(t.rt.adesso_ms() - prima, 1016) << "the next pause runs at High";

  // Back to Low in the middle of the second half of a pause.
  scelto = false;
  t.rt.utente = [&] {
    if (scelto || t.rt.adesso_ms() - prima < 500) return false;
    scelto = true;
    t.sonda.velocità_gioco()[1].scegli();
    return true;
  };
  prima = t.rt.adesso_ms();
  t.sonda.ritardo(2.0);
  EXPECT_EQ(t.rt.adesso_ms() - prima, 2033);
  prima = t.rt.adesso_ms();
  t.sonda.ritardo(0.5);
  EXPECT_EQ(t.rt.adesso_ms() - prima, 1525);
}

}  // namespace
}  // namespace borlanda
