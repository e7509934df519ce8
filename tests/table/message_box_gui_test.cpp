// The message box: modal to the player, yet Quit and the window's close reach
// the program while it is open and end it, through the real menu bar and the
// window manager's real close request.

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QThread>
#include <QtTest/QTest>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "game/cards.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

namespace fs = std::filesystem;
using prova::CartellaCondivisa;
using prova::Impostazioni;
using prova::Tavolo;

enum class Via { Quit, Chiusura };

// A command on the menu bar as the player chooses it: a click on its title.
void clicca_sulla_barra(Tavolo& t, const tk::MenuItem& voce) {
  QMainWindow* w = t.sonda.form().window();
  QMenuBar* barra = t.sonda.form().menuBar();
  const QPoint punto = barra->mapTo(w, barra->actionGeometry(voce.action()).center());
  QTest::mouseClick(w->windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
}

// The close button of the title bar: the window manager, another client of the
// display, asks the window to close.
void chiedi_chiusura(Tavolo& t) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::cerr << "no display connection" << std::endl;
    std::abort();
  }
  auto atomo = [c](const char* nome) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(nome)), nome), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
  };
  xcb_client_message_event_t e = {};
  e.response_type = XCB_CLIENT_MESSAGE;
  e.format = 32;
  e.window = static_cast<xcb_window_t>(t.sonda.form().window()->winId());
  e.type = atomo("WM_PROTOCOLS");
  e.data.data32[0] = atomo("WM_DELETE_WINDOW");
  e.data.data32[1] = XCB_CURRENT_TIME;
  // Checked, so the server has taken it before this client goes: a request
  // still in flight at the disconnect may be dropped with the client.
  xcb_generic_error_t* errore =
      xcb_request_check(c, xcb_send_event_checked(c, 0, e.window, XCB_EVENT_MASK_NO_EVENT,
                                                  reinterpret_cast<const char*>(&e)));
  if (errore) {
    std::cerr << "the close request was refused" << std::endl;
    std::abort();
  }
  xcb_disconnect(c);
}

// The end comes at once; past this the request was lost behind the box.
constexpr int kAttesaFineMs = 5000;

// While the box is open the player quits or closes the window; the program
// must end from there, before the box goes.
void esci_dalla_scatola(Tavolo& t, Via via) {
  t.rt.su_messaggio = [&t, via](const std::string& titolo, const std::string& testo) {
    std::cerr << "[" << titolo << "] " << testo.substr(0, testo.find('\r')) << std::endl;
    if (via == Via::Quit) {
      clicca_sulla_barra(t, t.sonda.menu_quit());
    } else {
      chiedi_chiusura(t);
    }
    const QDeadlineTimer limite(kAttesaFineMs);
    while (!limite.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
    std::cerr << "still running with the box open" << std::endl;
    std::_Exit(3);
  };
}

const char* const kImpostazioni =
    " 2 \r\nAnna\r\nBruno\r\nCarla\r\nDario\r\n 0 \r\n 0 \r\n 1 \r\n 0 \r\n";

std::string leggi(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), {});
}

// Opens the box in a child, where the player ends the game from behind it by
// each way in turn; the settings file stays as it was, as at any Quit.
void fine_da_dietro_la_scatola(const char* nome, const std::function<void(Tavolo&)>& apri,
                               const std::string& atteso, bool file_impostazioni = true) {
  const CartellaCondivisa condivisa(nome);
  const fs::path& cartella = condivisa.percorso();
  const fs::path file = cartella / "config.qvs";
  if (file_impostazioni && !fs::exists(file)) {
    std::ofstream f(file, std::ios::binary);
    f << kImpostazioni;
  }
  for (Via via : {Via::Quit, Via::Chiusura}) {
    SCOPED_TRACE(via == Via::Quit ? "Quit" : "close");
    EXPECT_EXIT(
        {
          Impostazioni imp;
          imp.cartella = cartella;
          Tavolo t(imp);
          t.carica();
          esci_dalla_scatola(t, via);
          apri(t);
          std::cerr << "no box" << std::endl;
          std::abort();
        },
        ::testing::ExitedWithCode(0), atteso);
    if (file_impostazioni) {
      EXPECT_EQ(leggi(file), kImpostazioni) << "written at exit";
    }
  }
}

TEST(MessageBox, WhileOpenTheTableTakesNoInput) {
  Tavolo t;
  t.carica();
  // Game rules would hide it again, and so would a press on the table.
  t.sonda.prepara(t.sonda.Text2()).setVisible(true);
  bool aperto = false;
  t.rt.su_messaggio = [&](const std::string&, const std::string&) {
    aperto = true;
    clicca_sulla_barra(t, t.sonda.menu_rules());
    EXPECT_TRUE(t.sonda.Text2().visible()) << "Game rules chosen behind the box";
    const QWidget* tavolo = t.sonda.form().table();
    QTest::mouseClick(t.sonda.form().window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      tavolo->mapTo(t.sonda.form().window(), tavolo->rect().center()));
    EXPECT_TRUE(t.sonda.Text2().visible()) << "the table pressed behind the box";
    EXPECT_NE(prova::messaggio_aperto(), nullptr);
  };
  t.sonda.Help().scegli();
  ASSERT_TRUE(aperto);
  EXPECT_EQ(prova::messaggio_aperto(), nullptr);
  // The same click, once the box has gone.
  clicca_sulla_barra(t, t.sonda.menu_rules());
  EXPECT_FALSE(t.sonda.Text2().visible());
}

TEST(QuitBehindABoxDeathTest, Help) {
  fine_da_dietro_la_scatola(
      "quit-help",
      [](Tavolo& t) {
        t.gioca([&] {
          t.sonda.Help().scegli();
          return false;
        });
      },
      "\\[HELP BORLANDA\\]");
}

TEST(QuitBehindABoxDeathTest, TiedDealerDraw) {
  fine_da_dietro_la_scatola(
      "quit-tie",
      [](Tavolo& t) {
        t.misura_tavolo();
        t.sonda.prepara(t.sonda.testo()).setVisible(false);
        t.sonda.gioco_imposta();
        // King, 5, King, 2: the top is tied.
        std::vector<int> prime = {10, 15, 30, 32};
        const std::set<int> usate(prime.begin(), prime.end());
        for (int c = 1; c <= kCarte; ++c)
          if (!usate.count(c)) prime.push_back(c);
        for (int i = 1; i <= kCarte; ++i) t.s().mazzo[i] = static_cast<int16_t>(prime[i - 1]);
        t.rt.utente = [&t] {
          if (t.rt.timer_in_corso() || t.s().fase != kFaseScelta || t.s().carta_giocata != 0)
            return false;
          t.clic(t.sonda.dorsov());
          return true;
        };
        t.sonda.Scelta_Cartaro();
      },
      "\\[Borlanda\\] Repeat, please");
}

TEST(QuitBehindABoxDeathTest, RefusedCard) {
  fine_da_dietro_la_scatola(
      "quit-refusal",
      [](Tavolo& t) {
        t.misura_tavolo();
        GameState& s = t.s();
        // The user holds Coppe and plays Denari on a Coppe lead.
        const uint8_t mano[] = {3, 7, 9, 11, 15, 18, 22, 26, 34, 40};
        for (int i = 1; i <= kCarteInMano; ++i) {
          const uint8_t c = mano[i - 1];
          s.carte_giocatore[1][i] = c;
          tk::Picture& carta = t.sonda.prepara(t.sonda.carta(c));
          carta.move(s.centro_x - 2.8 * s.larg_carta + (i - 1) * s.larg_carta / 2,
                     2 * s.centro_y - s.alt_carta - 20);
          carta.setTag(kJolly);
          carta.zOrder(0);
        }
        s.blocco_mouse = kLibero;
        s.carta_giocata = 0;
        s.primo_di_mano = 2;
        s.carte_in_tavola = {};
        s.carte_in_tavola[2] = 12;
        t.clic(t.sonda.carta(7));
      },
      "\\[Borlanda\\] You have Coppe");
}

TEST(QuitBehindABoxDeathTest, SettingsNotSaved) {
  fine_da_dietro_la_scatola(
      "quit-unsaved",
      [](Tavolo& t) {
        fs::create_directory(t.cartella / "config.qvs");
        t.gioca([&] {
          t.sonda.velocità_gioco()[3].scegli();
          return false;
        });
      },
      "\\[Borlanda\\] The settings could not be saved", false);
}

}  // namespace
}  // namespace borlanda
