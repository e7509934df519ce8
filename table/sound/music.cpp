// The Music menu: the songs of the music folder, played one at a time or all in
// sequence, and the music mode restored at start-up.

#include <chrono>
#include <optional>
#include <string>

#include "table/frmGioco.h"

namespace borlanda {

namespace {

constexpr int kCanzoniMassime = 255;  // the item counter is a byte
constexpr const char* kEstensione = ".mid";
// A song shorter than this is taken for one the synthesizer could not read:
// it "ends" as it starts, and the sequence would restart it for ever.
constexpr std::chrono::milliseconds kDurataMinima{1000};

// The caption of a song file: its name before the first ".mid", exact case.
std::optional<std::string> titolo_di(const std::string& nome) {
  const size_t fine = nome.find(kEstensione);
  if (fine == std::string::npos) return std::nullopt;
  return nome.substr(0, fine);
}

// With no song in the folder the design's empty item is hidden and stands for
// none.
int numero_canzoni(const tk::MenuGroup& canzoni) {
  return canzoni[1].visible() ? canzoni.ubound() : 0;
}

std::filesystem::path file_canzone(const std::filesystem::path& cartella,
                                   const tk::MenuGroup& canzoni, int k) {
  return cartella / "music" / (canzoni[k].caption() + kEstensione);
}

void togli_segni_canzoni(tk::MenuGroup& canzoni) {
  for (int k = 1; k <= canzoni.ubound(); ++k) canzoni[k].setChecked(false);
}

}  // namespace

void frmGioco::costruisci_menu_canzoni() {
  const std::vector<std::string> nomi = elenca_cartella(cartella / "music");
  const std::optional<std::string> primo = nomi.empty() ? std::nullopt : titolo_di(nomi[0]);
  if (!primo) {
    canzoni[1].setVisible(false);
    return;
  }
  canzoni[1].setCaption(*primo);
  int k = 1;
  for (size_t i = 1; i < nomi.size(); ++i) {
    const std::optional<std::string> titolo = titolo_di(nomi[i]);
    if (!titolo || k == kCanzoniMassime) break;
    ++k;
    canzoni.carica(*titolo).on_click = [this](int indice) { canzoni_Click(indice); };
  }
}

void frmGioco::scelta_musica_all_avvio() {
  if (s.modo_musica == 0) {
    nomusic[0].setChecked(true);
  } else if (s.modo_musica == kModoSequenziale) {
    all[0].setChecked(true);
    s.modo_musica = 0;
    MMC1_Done(1);
  }
}

void frmGioco::nomusic_Click(int) {
  togli_segni_canzoni(canzoni);
  nomusic[0].setChecked(true);
  all[0].setChecked(false);
  s.modo_musica = 0;
  Set_Write();
  MMC1.Close();
}

void frmGioco::all_Click(int) {
  togli_segni_canzoni(canzoni);
  nomusic[0].setChecked(false);
  all[0].setChecked(true);
  // The save writes the sequential mode from the mark. The sequence starts
  // first: a failed save opens a box, and a song ending inside it finds the
  // sequence already at song 1.
  s.modo_musica = 0;
  MMC1_Done(1);
  Set_Write();
}

void frmGioco::canzoni_Click(int Index) {
  togli_segni_canzoni(canzoni);
  canzoni[Index].setChecked(true);
  nomusic[0].setChecked(false);
  all[0].setChecked(false);
  s.modo_musica = 0;
  MMC1.Close();
  MMC1.Open(file_canzone(cartella, canzoni, Index));
  MMC1.Notify = false;
  MMC1.Play();
  Set_Write();
}

void frmGioco::MMC1_Done(int NotifyCode) {
  if (NotifyCode != 1 || !all[0].checked()) return;
  const int n = numero_canzoni(canzoni);
  if (n == 0) return;
  canzoni_scartate.resize(static_cast<size_t>(n) + 1);
  // Song 0 is the start of the sequence; any other is the song that ended.
  const std::optional<std::chrono::milliseconds> durata = MMC1.durata();
  if (s.modo_musica >= 1 && s.modo_musica <= n && durata && *durata < kDurataMinima)
    canzoni_scartate[s.modo_musica] = true;
  MMC1.Close();
  // The next song that plays carries the mark; with none left, silence.
  togli_segni_canzoni(canzoni);
  for (int prove = 0; prove < n; ++prove) {
    // Past the last song the sequence starts again, whatever the mode held.
    if (s.modo_musica >= n) s.modo_musica = 0;
    ++s.modo_musica;
    if (canzoni_scartate[s.modo_musica]) continue;
    MMC1.Open(file_canzone(cartella, canzoni, s.modo_musica));
    MMC1.Play();
    if (MMC1.in_riproduzione()) {
      canzoni[s.modo_musica].setChecked(true);
      return;
    }
    canzoni_scartate[s.modo_musica] = true;
  }
  MMC1.Close();
  s.modo_musica = 0;
}

void frmGioco::menu_music_Click() { Text4->setVisible(false); }

}  // namespace borlanda
