// The window as designed, before any code runs: controls, pictures, menu bar.

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "game/declarations.h"
#include "table/frmGioco.h"
#include "toolkit/runtime.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-scope function; it
// makes the ":/" paths below readable.
static void carica_risorse() { Q_INIT_RESOURCE(resources); }

namespace borlanda {
namespace {

using tk::MenuItem;
using Tipo = tk::MenuItem::Tipo;

// Read through bgr, so this is blue 128.
constexpr uint32_t kInchiostroFinestra = 0x800000;
constexpr double kPuntiFinestra = 8.25;
constexpr double kPuntiPannello = 9.6;

// Returns an owned clock-based source only when none is given. The constructor binds caso to it,
// so caso_proprio_ must be declared, and therefore initialised, before caso.
std::unique_ptr<Casuale> caso_se_manca(Casuale* dato) {
  if (dato) return nullptr;
  return std::make_unique<CasualeOrologio>();
}

// The other fields keep Aspetto's own defaults.
tk::TextBox::Aspetto aspetto(tk::TextBox::Tipo tipo, bool nascosta) {
  tk::TextBox::Aspetto a;
  a.tipo = tipo;
  a.nascosta = nascosta;
  return a;
}

// The widest two declarations one box shows together: the boxes are fitted
// for them, so all four keep one font.
std::string accusi_piu_larghi() {
  // A fresh state with its constant tables, where seat 1 holds both declarations in the same suit.
  GameState s;
  riempi_tabelle_costanti(s);
  constexpr uint8_t kBastoni = 3;  // the missing suit of a Buongioco
  s.accusi[1][kAsso] = kBastoni;
  s.accusi[1][kTre] = kBastoni;
  return testo_accuso(s, 1);
}

// A resource that cannot be opened gives an empty string.
std::string leggi_risorsa(const char* nome) {
  QFile f(nome);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll().toStdString();
}

}  // namespace

std::string testo_regole() { return leggi_risorsa(":/text/rules.txt"); }
std::string testo_informazioni() { return leggi_risorsa(":/text/about.txt"); }

frmGioco::frmGioco(const Opzioni& o)
    : rt(*o.runtime),
      caso_proprio_(caso_se_manca(o.caso)),
      caso(o.caso ? *o.caso : *caso_proprio_),
      cartella(o.cartella),
      form("Quorvane - Borlanda"),
      finestra_iniziale_(o.finestra_iniziale),
      trova_figura_(o.trova_figura) {
  // Resources come first because the pictures load from ":/" paths; events are wired last because
  // they refer to the controls and menu items.
  carica_risorse();
  crea_controlli();
  crea_menu();
  collega_eventi();
}

frmGioco::~frmGioco() = default;

void frmGioco::crea_controlli() {
  using tk::kPixel;
  form.setBackColor(kVerdeTavolo);
  form.setForeColor(kInchiostroFinestra);
  form.setFontSize(kPuntiFinestra);
  if (const auto icona = immagine(":/icon.png")) form.setIcon(*icona);

  // Card pictures: 0 is the template that gives the card size.
  auto modello = std::make_unique<tk::Picture>(form, 0);
  modello->move(0, 0, kPixel(1152), kPixel(1836));
  modello->setVisible(false);
  carta.aggiungi(std::move(modello));
  // The first paint shows the title alone: the faces and the backs are
  // decoded after it.
  for (int n = 1; n <= kCarte; ++n) {
    auto p = std::make_unique<tk::Picture>(form, n);
    // Names are zero-padded to two digits: card 7 reads ":/cards/carta07.png".
    figura_dopo(*p, QStringLiteral(":/cards/carta%1.png").arg(n, 2, 10, QChar('0')));
    p->setVisible(false);
    carta.aggiungi(std::move(p));
  }
  auto dorso = [this](const char* risorsa) {
    auto p = std::make_unique<tk::Picture>(form, -1);
    figura_dopo(*p, risorsa);
    p->setVisible(false);
    return p;
  };
  dorsov = dorso(":/cards/dorsov.png");
  dorsoo = dorso(":/cards/dorsoo.png");
  // The title is sized from its image's own width and height, without kPixel, and only when the
  // image loaded.
  testo = std::make_unique<tk::Picture>(form, -1);
  testo->setPicture(immagine(kFiguraTitolo));
  if (testo->picture()) testo->move(0, 0, testo->picture()->width(), testo->picture()->height());
  testo->setVisible(true);

  // Hidden, so built only when first shown; Text2 has no on_change, so the setText below keeps the
  // rules text until then.
  auto regole = aspetto(tk::TextBox::Tipo::Righe, true);
  regole.barra_verticale = true;
  regole.punti_font = kPuntiPannello;
  Text2 = std::make_unique<tk::TextBox>(form, -1, regole);
  Text2->move(0, 0, kPixel(6720), kPixel(4800));
  Text2->setText(testo_regole());
  Text2->setVisible(false);

  auto info = aspetto(tk::TextBox::Tipo::Righe, true);
  info.centrato = true;
  info.righe_intere = true;
  Text4 = std::make_unique<tk::TextBox>(form, -1, info);
  Text4->move(0, 0, kPixel(2895), kPixel(1572));
  Text4->setText(testo_informazioni());
  Text4->setVisible(false);

  // The only box built at once; it takes no focus from Tab.
  auto orologio = aspetto(tk::TextBox::Tipo::Riga, false);
  orologio.sfondo = 0xC0C0C0;
  orologio.centrato = true;
  orologio.tabulazione = false;
  orologio.punti_font = kPuntiPannello;
  txtOrologio = std::make_unique<tk::TextBox>(form, -1, orologio);
  txtOrologio->move(0, kPixel(120), kPixel(1092), kPixel(288));

  auto accuso = aspetto(tk::TextBox::Tipo::Righe, true);
  accuso.sfondo = 0xC0FFC0;
  accuso.tabulazione = false;
  // Each entry is filled out to a line of its own.
  accuso.colonne = kLarghezzaVoceAccuso;
  // The widest pair is the sample used to fit these boxes.
  accuso.campioni = {accusi_piu_larghi()};
  for (int i = 1; i <= 4; ++i) {
    auto t = std::make_unique<tk::TextBox>(form, i, accuso);
    t->move(0, 0, kPixel(1692), kPixel(612));
    t->setVisible(false);
    TxtAccuso.aggiungi(std::move(t));
  }

  auto nome = aspetto(tk::TextBox::Tipo::Riga, true);
  nome.sola_lettura = false;
  nome.lunghezza_massima = kLunghezzaNome;
  // Hidden and editable, limited to kLunghezzaNome characters.
  nome.campioni = {std::string(kLunghezzaNome, 'W')};  // the widest name the box takes
  auto primo_nome = std::make_unique<tk::TextBox>(form, 1, nome);
  primo_nome->move(0, 0, kPixel(1152), kPixel(288));
  primo_nome->setVisible(false);
  TxtPlayer.aggiungi(std::move(primo_nome));

  // 0x0000FF read through bgr is red 255.
  CMDNames = std::make_unique<tk::CommandButton>(form, "OK", 0x0000FF);
  CMDNames->move(0, 0, kPixel(1152), kPixel(252));
  CMDNames->setVisible(false);

  List1 = std::make_unique<tk::ListBox>(
      form, std::vector<std::string>{"None", "Volo", "Busso", "Striscio"});
  List1->move(0, 0, kPixel(720), kPixel(816));

  Line1 = std::make_unique<tk::LineControl>(form, 0x80FFFF, 5);
  Line2 = std::make_unique<tk::LineControl>(form, 0x004080, 5);

  Timer1 = std::make_unique<tk::Timer>(1000, false);
  // Timer3 is marked as background, so on the virtual clock it alone cannot keep a wait from being
  // reported stuck.
  Timer3 = std::make_unique<tk::Timer>(1000, true, /*di_sfondo=*/true);
  EOcarta = std::make_unique<tk::Timer>(1, false);
  NScarta = std::make_unique<tk::Timer>(1, false);
}

void frmGioco::crea_menu() {
  // Items default to a command with index -1.
  auto voce = [](MenuItem& padre, const char* c, Tipo t = Tipo::Comando, int i = -1) {
    return std::make_unique<MenuItem>(padre, c, t, i);
  };
  menu_game = std::make_unique<MenuItem>(form, "&Game      ", Tipo::Tendina);
  menu_replay = voce(*menu_game, "Repeat the last hand");
  menu_NewGame = voce(*menu_game, "New Game");
  menu_continue = voce(*menu_game, "Continue");

  menu_rules = std::make_unique<MenuItem>(form, "&Game rules", Tipo::Comando);

  menu_opzioni = std::make_unique<MenuItem>(form, "&Options       ", Tipo::Tendina);
  game_rate = voce(*menu_opzioni, "&Play rate", Tipo::Tendina);
  // The loops in collega_eventi address these items by the same numbers, so both must change
  // together.
  velocità_gioco.aggiungi(voce(*game_rate, "Low", Tipo::Comando, 1));
  velocità_gioco.aggiungi(voce(*game_rate, "Middle", Tipo::Comando, 2));
  velocità_gioco.aggiungi(voce(*game_rate, "High", Tipo::Comando, 3));
  personalize_players = voce(*menu_opzioni, "&Personalize Players");
  menu_call = voce(*menu_opzioni, "&Allow all to declare", Tipo::Tendina);
  menu_call_yes.aggiungi(voce(*menu_call, "Yes", Tipo::Comando, 1));
  menu_call_yes.aggiungi(voce(*menu_call, "No", Tipo::Comando, 2));
  menu_score = voce(*menu_opzioni, "&Score", Tipo::Tendina);
  menu_punti.aggiungi(voce(*menu_score, "21 points", Tipo::Comando, 0));
  menu_punti.aggiungi(voce(*menu_score, "31 points", Tipo::Comando, 1));

  menu_sounds = std::make_unique<MenuItem>(form, "&Sounds         ", Tipo::Tendina);
  fruscio = voce(*menu_sounds, "Card rustle", Tipo::Tendina);
  menu_card_rustle.aggiungi(voce(*fruscio, "No", Tipo::Comando, 0));
  menu_card_rustle.aggiungi(voce(*fruscio, "Yes", Tipo::Comando, 1));

  menu_music = std::make_unique<MenuItem>(form, "&Music        ", Tipo::Tendina);
  nomusic.aggiungi(voce(*menu_music, "None", Tipo::Comando, 0));
  all.aggiungi(voce(*menu_music, "SEQUENTIAL MODE", Tipo::Comando, 0));
  canzoni.aggiungi(voce(*menu_music, "", Tipo::Comando, 1));

  menu_about = std::make_unique<MenuItem>(form, "&Info          ", Tipo::Comando);
  Help = std::make_unique<MenuItem>(form, "&Help            ", Tipo::Comando);
  menu_quit = std::make_unique<MenuItem>(form, "&Quit           ", Tipo::Comando);
}

void frmGioco::collega_eventi() {
  form.on_resize = [this] { Form_Resize(); };
  form.on_unload = [this] { Form_Unload(); };
  form.on_mouse_down = [this](tk::Pulsante) { Form_MouseDown(); };
  // The first paint hands over to completa_tavolo, which finishes the table after the title has
  // shown.
  form.on_prima_pittura = [this] { completa_tavolo(); };

  // Card 0, the hidden template, gets no handlers.
  for (int n = 1; n <= kCarte; ++n) {
    carta[n].on_mouse_down = [this](int i, tk::Pulsante b) { carta_MouseDown(i, b); };
    carta[n].on_mouse_up = [this](int i, tk::Pulsante b) { carta_MouseUp(i, b); };
  }
  dorsov->on_click = [this](int) { dorsov_Click(); };
  List1->on_click = [this] { List1_Click(); };
  Text2->on_click = [this](int) { text2_Click(); };
  Text4->on_click = [this](int) { Text4_Click(); };
  // Only the first name box exists here, so only it is wired.
  TxtPlayer[1].on_change = [this](int i) { TxtPlayer_Change(i); };
  CMDNames->on_click = [this] { CMDNames_Click(); };

  Timer1->on_tick([this] { Timer1_Timer(); });
  Timer3->on_tick([this] { Timer3_Timer(); });
  EOcarta->on_tick([this] { EOcarta_Timer(); });
  NScarta->on_tick([this] { NScarta_Timer(); });
  MMC1.on_done = [this](int codice) { MMC1_Done(codice); };

  menu_replay->on_click = [this](int) { menu_replay_Click(); };
  menu_NewGame->on_click = [this](int) { menu_NewGame_Click(); };
  menu_continue->on_click = [this](int) { continue_Click(); };
  menu_rules->on_click = [this](int) { menu_rules_Click(); };
  for (int i = 1; i <= 3; ++i)
    velocità_gioco[i].on_click = [this](int k) { velocità_gioco_Click(k); };
  personalize_players->on_click = [this](int) { personalize_players_Click(); };
  for (int i = 1; i <= 2; ++i)
    menu_call_yes[i].on_click = [this](int k) { menu_call_yes_Click(k); };
  for (int i = 0; i <= 1; ++i) menu_punti[i].on_click = [this](int k) { menu_punti_Click(k); };
  for (int i = 0; i <= 1; ++i)
    menu_card_rustle[i].on_click = [this](int k) { menu_card_rustle_Click(k); };
  menu_music->on_click = [this](int) { menu_music_Click(); };
  nomusic[0].on_click = [this](int k) { nomusic_Click(k); };
  all[0].on_click = [this](int k) { all_Click(k); };
  canzoni[1].on_click = [this](int k) { canzoni_Click(k); };
  menu_about->on_click = [this](int) { menu_about_Click(); };
  Help->on_click = [this](int) { help_Click(); };
  menu_quit->on_click = [this](int) { menu_quit_Click(); };
  // Quit is never lost behind a message box.
  rt.via_d_uscita(menu_quit->action());
}

}  // namespace borlanda
