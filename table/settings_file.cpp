// The settings file config.qvs in the program's folder: options, names, the
// deck of the last deal and the last dealer, fifty lines ended by CR LF.

#include <QString>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/deck.h"
#include "table/frmGioco.h"
#include "table/settings_io.h"
#include "toolkit/files.h"
#include "toolkit/runtime.h"

namespace borlanda {

namespace {

constexpr const char* kNomeFile = "config.qvs";
constexpr const char* kFineRiga = "\r\n";

// Defaults for what the file does not give.
constexpr uint8_t kVelocitaPredefinita = 2;
constexpr uint8_t kFruscioPredefinito = 1;
constexpr uint8_t kMusicaPredefinita = 0;
constexpr uint8_t kChiamataPredefinita = 1;
constexpr uint8_t kPunteggioPredefinito = 0;
const char* const kNomiPredefiniti[5] = {"", "You", "Right", "Partner", "Left"};

std::string numero(int n) { return " " + std::to_string(n) + " "; }

// A number as it was written: blanks, an optional sign, digits, blanks.
std::optional<long> leggi_numero(std::string_view riga) {
  auto vuoto = [](char c) { return c == ' ' || c == '\t'; };
  size_t i = 0;
  while (i < riga.size() && vuoto(riga[i])) ++i;
  size_t j = riga.size();
  while (j > i && vuoto(riga[j - 1])) --j;
  std::string_view cifre = riga.substr(i, j - i);
  if (!cifre.empty() && cifre.front() == '+') cifre.remove_prefix(1);
  if (cifre.empty()) return std::nullopt;
  long valore = 0;
  const auto [fine, errore] = std::from_chars(cifre.data(), cifre.data() + cifre.size(), valore);
  if (errore != std::errc() || fine != cifre.data() + cifre.size()) return std::nullopt;
  return valore;
}

std::optional<uint8_t> nel_campo(const std::vector<std::string>& righe, size_t indice, long minimo,
                                 long massimo) {
  if (indice >= righe.size()) return std::nullopt;
  const auto n = leggi_numero(righe[indice]);
  if (!n || *n < minimo || *n > massimo) return std::nullopt;
  return static_cast<uint8_t>(*n);
}

// The name box holds seven UTF-16 units; a longer name from an edited file is
// cut to what the box can show, never inside a character.
std::string taglia_nome(const std::string& nome) {
  QString q = QString::fromStdString(nome);
  if (q.size() <= kLunghezzaNome) return nome;
  q.truncate(q.at(kLunghezzaNome - 1).isHighSurrogate() ? kLunghezzaNome - 1 : kLunghezzaNome);
  return q.toStdString();
}

std::vector<std::string> righe_del_file(std::string_view dati) {
  std::vector<std::string> righe;
  std::string corrente;
  for (char c : dati) {
    if (c == '\n') {
      if (!corrente.empty() && corrente.back() == '\r') corrente.pop_back();
      righe.push_back(corrente);
      corrente.clear();
    } else {
      corrente.push_back(c);
    }
  }
  if (!corrente.empty()) {
    if (corrente.back() == '\r') corrente.pop_back();
    righe.push_back(corrente);
  }
  return righe;
}

}  // namespace

std::filesystem::path frmGioco::file_impostazioni() const { return cartella / kNomeFile; }

void frmGioco::Set_Write() {
  std::string contenuto;
  auto riga = [&contenuto](const std::string& valore) { contenuto += valore + kFineRiga; };
  riga(numero(s.livello_velocita));
  for (int i = 1; i <= 4; ++i) riga(s.nomi_giocatori[i]);
  riga(numero(s.opzione_fruscio));
  riga(numero(all[0].checked() ? kModoSequenziale : s.modo_musica));
  riga(numero(s.chiamata_tutti));
  riga(numero(s.punti_partita));
  for (int i = 1; i <= kCarte; ++i) riga(numero(s.mazzo[i]));
  riga(numero(s.cartaro));

  const Salvataggio esito = sostituisci_file(file_impostazioni(), contenuto, prima_di_rinominare);
  if (esito.intralcio == Intralcio::Nessuno || scrittura_fallita_detta) return;
  scrittura_fallita_detta = true;
  const std::string temporaneo = esito.temporaneo.filename().string();
  switch (esito.intralcio) {
    case Intralcio::Temporaneo:
      rt.messaggio("The settings could not be saved in config.qvs: " + temporaneo +
                   " is in the way; the game goes on without them.");
      break;
    case Intralcio::AltroSalvataggio:
      rt.messaggio(
          "The settings could not be saved in config.qvs: another game is saving it; the game "
          "goes on without them.");
      break;
    default:
      rt.messaggio("The settings could not be saved in config.qvs; the game goes on without them.");
  }
}

void frmGioco::Set_Read() {
  s.mazzo_salvato = false;
  std::vector<std::string> righe;
  // A pipe, a device or a folder in its place reads as unreadable; of a huge
  // file, only its start, where the settings are.
  if (const auto dati = tk::leggi_inizio_file(file_impostazioni(), kMassimoImpostazioni))
    righe = righe_del_file(*dati);

  s.livello_velocita = nel_campo(righe, 0, 1, 3).value_or(kVelocitaPredefinita);
  for (int i = 1; i <= 4; ++i) {
    const size_t r = static_cast<size_t>(i);
    s.nomi_giocatori[i] = r < righe.size() ? taglia_nome(righe[r]) : kNomiPredefiniti[i];
  }
  s.opzione_fruscio = nel_campo(righe, 5, 0, 1).value_or(kFruscioPredefinito);
  s.modo_musica = nel_campo(righe, 6, 0, 255).value_or(kMusicaPredefinita);
  s.chiamata_tutti = nel_campo(righe, 7, 1, 2).value_or(kChiamataPredefinita);
  s.punti_partita = nel_campo(righe, 8, 0, 1).value_or(kPunteggioPredefinito);

  // The deck and the dealer are optional; an unreadable value leaves its field.
  for (int i = 1; i <= kCarte; ++i)
    if (const auto c = nel_campo(righe, static_cast<size_t>(8 + i), 0, kCarte)) s.mazzo[i] = *c;
  if (!mazzo_completo(s)) s.mazzo = {};
  if (s.mazzo[1] != 0) s.mazzo_salvato = true;
  if (const auto d = nel_campo(righe, 49, 0, 4)) s.cartaro = *d;
}

}  // namespace borlanda
