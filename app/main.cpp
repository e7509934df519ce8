/*
 * Starts the game on the real clock, with its program folder set to the executable's own folder.
 */
#include <QApplication>

#include "table/frmGioco.h"
#include "toolkit/runtime.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::Runtime rt(tk::Runtime::Orologio::Reale);
  borlanda::frmGioco::Opzioni opzioni;
  // rt is declared before gioco, so it outlives the game that keeps its address.
  opzioni.runtime = &rt;
  opzioni.cartella = QCoreApplication::applicationDirPath().toStdString();
  borlanda::frmGioco gioco(opzioni);
  gioco.avvia();
}
