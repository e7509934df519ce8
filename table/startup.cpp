// The life of the window: loading, stretching with its size, activation and
// the end of the program.

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include "table/frmGioco.h"
#include "table/table_layout.h"
#include "toolkit/runtime.h"

namespace borlanda {

void frmGioco::carica_e_mostra() {
  // Without a window manager nothing maximises the window, and the screen check
  // would measure a small one: give it the screen's working area first.
  QMainWindow* w = form.window();
  if (finestra_iniziale_) {
    w->setGeometry(QRect(QPoint(0, 0), *finestra_iniziale_));
  } else {
    w->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
  }
  Form_Load();
  if (finestra_iniziale_) {
    w->show();
  } else {
    w->showMaximized();
  }
}

void frmGioco::avvia() {
  carica_e_mostra();
  Form_Activate();
  // Main never returns; should it ever, the program ends as on Quit.
  Form_Unload();
  rt.fine();
}

void frmGioco::Form_Load() {
  if (form.widthTwips() < kLarghezzaMinimaTwips || form.heightTwips() < kAltezzaMinimaTwips) {
    rt.messaggio(
        "Too low screen resolution for this program. Please increase the screen resolution");
    rt.fine();
  }
  if (!testo->picture()) figura_mancante(kFiguraTitolo);
  // The stretch follows the client area, which the grid is laid over: the menu
  // bar and the frame keep their height while the window changes size.
  larghezza_prec = form.clientWidthTwips();
  altezza_prec = form.clientHeightTwips();
  // The suit and declaration names and the effect boundaries come with it.
  riempi_tabelle_costanti(s);

  // Loading places things in pixels of the client area, all off the table.
  for (int i = 1; i <= kCarte; ++i) {
    carta[i].move(kParcheggio, kParcheggio);
    carta[i].setVisible(true);
  }
  dorsov->move(kParcheggio, kParcheggio);
  dorsov->setVisible(false);
  List1->move(kParcheggio, kParcheggio);

  for (int i = 2; i <= 4; ++i) {
    const tk::TextBox& primo = TxtPlayer[1];
    auto copia = std::make_unique<tk::TextBox>(form, i, primo.aspetto());
    copia->move(primo.left(), primo.top(), primo.width(), primo.height());
    copia->setVisible(false);
    copia->on_change = [this](int k) { TxtPlayer_Change(k); };
    TxtPlayer.aggiungi(std::move(copia));
  }
  // Names read back line by line, so the characters that would break a field
  // or a line are refused, typed or pasted.
  for (int i = 1; i <= 4; ++i) TxtPlayer[i].rifiuta_caratteri(",\"\r\n");

  Text2->move(0, 0);
  Text2->setVisible(false);
  Text4->move(kSinistraInformazioni, 0);
  Text4->setVisible(false);

  Set_Read();
  imposta_velocita(s, s.livello_velocita);

  velocità_gioco[s.livello_velocita].setChecked(true);
  menu_call_yes[s.chiamata_tutti].setChecked(true);
  menu_punti[s.punti_partita].setChecked(true);

  costruisci_menu_canzoni();
  scelta_musica_all_avvio();

  menu_card_rustle[s.opzione_fruscio].setChecked(true);
  // The sound effects are opened with what the first paint does not show
  // (completa_tavolo): no sound comes before the title goes.
}

void frmGioco::Form_Resize() {
  if (form.minimizzata()) return;
  larghezza_nuova = form.clientWidthTwips();
  altezza_nuova = form.clientHeightTwips();
  const double sx = larghezza_nuova / larghezza_prec;
  const double sy = altezza_nuova / altezza_prec;
  for (tk::Control* c : form.controlli()) {
    if (altezza_nuova != altezza_prec) {
      c->setHeight(c->height() * sy);
      c->setTop(c->top() * sy);
    }
    if (larghezza_nuova != larghezza_prec) {
      c->setWidth(c->width() * sx);
      c->setLeft(c->left() * sx);
    }
  }
  larghezza_prec = form.clientWidthTwips();
  altezza_prec = form.clientHeightTwips();
  form.setScale(kGrigliaLarghezza, kGrigliaAltezza);
}

void frmGioco::misura_tavolo() {
  s.centro_x = static_cast<float>(form.scaleWidth() / 2);
  s.centro_y = static_cast<float>(form.scaleHeight() / 2);
  s.larg_carta = static_cast<float>(carta[0].width());
  s.alt_carta = static_cast<float>(carta[0].height());
  for (int i = 1; i <= 4; ++i) TxtAccuso[i].setWidth(kLarghezzaAccuso * s.larg_carta);
}

void frmGioco::Form_Activate() {
  misura_tavolo();
  const double cx = s.centro_x, cy = s.centro_y, w = s.larg_carta, h = s.alt_carta;

  dorsov->move(cx - w / 2, cy - h / 2);
  testo->move(cx - testo->width() / 2, cy - testo->height() / 2);

  const double cw = txtOrologio->width(), ch = txtOrologio->height();
  const double X = 2 * cx - cw - kOrologioDalBordo;
  const double Y = txtOrologio->top() + kOrologioAbbassato;
  txtOrologio->move(X, Y);
  Line1->setPoints(X, Y + ch, X + cw, Y + ch);
  const double Y2 = Y + ch + kSecondaRigaSotto;
  Line2->setPoints(X - kSecondaRigaPiuLunga, Y2, X + cw, Y2);

  Main();
}

void frmGioco::Form_Unload() {
  MMC1.Close();
  MMCw.Close();
  rt.fine();
}

void frmGioco::menu_quit_Click() { Form_Unload(); }

}  // namespace borlanda
