// Writes the card faces, the two backs, the title picture and the icon into the resources
// folder given as the first argument, and contact sheets into the folder given as the second.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "card_back.h"
#include "card_face.h"
#include "contact_sheet.h"
#include "title.h"

namespace {

// Failure is reported on stderr and returned rather than thrown, so main goes on writing the
// remaining pictures and only the exit code shows that something failed.
bool save(const QImage& img, const QString& path) {
  if (img.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the tool run without a display; it is set only when no platform
  // was chosen, and it must be in place before the QGuiApplication below is constructed.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_pictures RESOURCES_DIR SHEETS_DIR\n");
    return 2;
  }
  const QDir resources(QString::fromLocal8Bit(argv[1]));
  const QDir sheets(QString::fromLocal8Bit(argv[2]));
  // mkpath("cards") creates both the resources folder and its cards subfolder; the sheets folder
  // itself is created with ".".
  if (!resources.mkpath("cards") || !sheets.mkpath(".")) {
    std::fprintf(stderr, "cannot create the output folders\n");
    return 1;
  }

  bool ok = true;
  // The faces are kept in memory because the contact sheets are drawn from them after all the
  // files are written.
  std::vector<QImage> faces;
  for (int card = 1; card <= art::kCards; ++card) {
    faces.push_back(art::make_card_face(card));
    ok &= save(faces.back(),
               resources.filePath(QString("cards/carta%1.png").arg(card, 2, 10, QChar('0'))));
  }
  const QImage upright = art::make_back_upright();
  const QImage lying = art::make_back_lying();
  ok &= save(upright, resources.filePath("cards/dorsov.png"));
  ok &= save(lying, resources.filePath("cards/dorsoo.png"));
  ok &= save(art::make_title(), resources.filePath("title.png"));
  ok &= save(art::make_icon(), resources.filePath("icon.png"));

  // The percentages become scale factors of 1.0 and 2.0, giving sheet_100.png and sheet_200.png.
  for (int percent : {100, 200}) {
    const QString name = QString("sheet_%1.png").arg(percent);
    ok &= save(art::contact_sheet(faces, upright, lying, percent / 100.0), sheets.filePath(name));
  }
  return ok ? 0 : 1;
}
