// The rules and about panels over the table, the help message and the clock.

#include "table/clock_format.h"
#include "table/frmGioco.h"

namespace borlanda {

namespace {
// Each help line is followed by one of these two separators: kCR ends a line inside a group, and
// kCRLFLF closes a group.
constexpr const char* kCR = "\r";
constexpr const char* kCRLFLF = "\r\n\n";  // shows as an empty line
}  // namespace

// Builds the help text by joining each row's text and then its separator, in table order. The last
// row's separator is empty, so the text ends with no break after it.
std::string testo_aiuto() {
  struct Riga {
    const char* testo;
    const char* dopo;
  };
  // The order of the rows is the order in which they appear in the message box.
  static constexpr Riga righe[] = {
      {"        POINT-DECLARATIONS", kCR},
      {"'Buongioco of.., means a Player declares he has ", kCR},
      {"3 aces or 3 two or 3 three (in the brackets the lacking suit): - 3 points", kCRLFLF},
      {"'4 assi' means a Player declares he has four aces.    - 4 points", kCR},
      {"'4 two' means a Player declares he has four two.    - 4 points", kCR},
      {"'4 three' means a Player declares he has four three.   - 4 points", kCRLFLF},
      {"'Napoletana. A Player declares he has ace, two and three ", kCR},
      {"of the same suit: - 3 points", kCRLFLF},
      {"        PLAY-DECLARATIONS", kCR},
      {"LISCIO (to fling a card)", kCR},
      {"The Player tells the Partner he has no more same suit cards", kCR},
      {"BUSSO (to knock)", kCR},
      {"The Player asks the partner for highest value of same suit", kCR},
      {"card and then return playing, if he can do, with same suit one", kCR},
      {"STRISCIO (to drag)", kCR},
      {"The Player tells Partner he has at least another same suit ", kCR},
      {"card beyond that just played.", ""},
  };
  std::string testo;
  // For example, the row "BUSSO (to knock)" adds that text followed by kCR.
  for (const Riga& r : righe) testo += std::string(r.testo) + r.dopo;
  return testo;
}

// Text2 gets zOrder(0) before the toggle, whether the toggle shows it or hides it.
void frmGioco::menu_rules_Click() {
  Text2->zOrder(0);
  Text2->setVisible(!Text2->visible());
}

// Opening or closing the about panel always hides the rules panel. zOrder(0) is applied only on
// the branch that shows Text4.
void frmGioco::menu_about_Click() {
  Text2->setVisible(false);
  if (!Text4->visible()) {
    Text4->setVisible(true);
    Text4->zOrder(0);
  } else {
    Text4->setVisible(false);
  }
}

// Modal: the game stands still until OK.
void frmGioco::help_Click() { rt.messaggio(testo_aiuto(), "HELP BORLANDA"); }

void frmGioco::text2_Click() { Text2->setVisible(false); }

void frmGioco::Text4_Click() { Text4->setVisible(false); }

// A click on the bare table closes both panels, whichever of them is open.
void frmGioco::Form_MouseDown() {
  Text2->setVisible(false);
  Text4->setVisible(false);
}

// Each tick rewrites the whole clock text from the current time in locale_orologio.
void frmGioco::Timer3_Timer() {
  txtOrologio->setText(testo_orologio(ora_del_giorno(), locale_orologio));
}

// The clock box gets its samples from the same locale_orologio that Timer3_Timer formats with.
void frmGioco::adatta_orologio() { txtOrologio->setCampioni(campioni_orologio(locale_orologio)); }

}  // namespace borlanda
