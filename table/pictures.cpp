// The window's pictures. The title shows in the first paint and is decoded
// with the window; the card faces and the backs are sized from their files'
// headers and decoded once the first paint is on the screen, in the title's
// pause, before any card can be dealt. A picture that cannot be decoded is
// named once and the game ends, rather than deal a card nobody can see.

#include <QImageReader>
#include <map>

#include "table/frmGioco.h"

namespace borlanda {

QString frmGioco::file_figura(const QString& risorsa) const {
  return trova_figura_ ? trova_figura_(risorsa) : risorsa;
}

std::shared_ptr<const QPixmap> frmGioco::immagine(const QString& risorsa) const {
  // Shared by every window of the process: each file is decoded once.
  static std::map<QString, std::shared_ptr<const QPixmap>> decodificate;
  const QString file = file_figura(risorsa);
  auto it = decodificate.find(file);
  if (it == decodificate.end()) {
    QPixmap p;
    std::shared_ptr<const QPixmap> fatta;
    if (p.load(file)) fatta = std::make_shared<const QPixmap>(std::move(p));
    it = decodificate.emplace(file, std::move(fatta)).first;
  }
  return it->second;
}

void frmGioco::figura_dopo(tk::Picture& p, const QString& risorsa) {
  // The header alone gives the size; a damaged one leaves it empty until the
  // decoding names the file.
  const QSize d = QImageReader(file_figura(risorsa)).size().expandedTo(QSize(0, 0));
  p.move(0, 0, d.width(), d.height());
  figure_dopo_.push_back({&p, risorsa});
}

void frmGioco::carica_figure() {
  const auto figure = std::move(figure_dopo_);
  figure_dopo_.clear();
  for (const auto& [p, risorsa] : figure) {
    auto im = immagine(risorsa);
    if (!im) figura_mancante(risorsa);
    p->setPicture(std::move(im));
  }
}

void frmGioco::figura_mancante(const QString& risorsa) {
  QString nome = risorsa;
  if (nome.startsWith(QStringLiteral(":/"))) nome.remove(0, 2);
  rt.messaggio("The picture " + nome.toStdString() + " cannot be loaded. The game ends.");
  Form_Unload();
  rt.fine();
}

void frmGioco::completa_tavolo() {
  if (tavolo_completo_) return;
  tavolo_completo_ = true;
  carica_figure();
  Apri_suono("complessivo");
  adatta_orologio();
  // The hidden boxes, so that none is built while the game runs.
  Text2->costruisci();
  Text4->costruisci();
  for (int i = 1; i <= 4; ++i) {
    TxtAccuso[i].costruisci();
    TxtPlayer[i].costruisci();
  }
}

}  // namespace borlanda
