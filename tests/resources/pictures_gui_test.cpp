// Every bundled picture decodes whole, at the size the game relies on: a file
// with a sound header and a damaged body would otherwise pass for a picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <filesystem>

#include "tests/resources/picture_files.h"

static void risorse_compilate() { Q_INIT_RESOURCE(resources); }

namespace borlanda {
namespace {

using prova::FilePicture;

class PictureDecodes : public testing::TestWithParam<FilePicture> {};

// As the game reads them: from the pictures compiled into it.
TEST_P(PictureDecodes, WholeAndAtItsSize) {
  risorse_compilate();
  const FilePicture& want = GetParam();
  QImageReader lettore(QStringLiteral(":/") + QString::fromStdString(want.file));
  const QImage im = lettore.read();
  ASSERT_FALSE(im.isNull()) << want.file << ": " << lettore.errorString().toStdString();
  EXPECT_EQ(im.size(), QSize(static_cast<int>(want.width), static_cast<int>(want.height)))
      << want.file;
}

INSTANTIATE_TEST_SUITE_P(resources, PictureDecodes, testing::ValuesIn(prova::file_pictures()),
                         [](const testing::TestParamInfo<FilePicture>& info) {
                           return std::filesystem::path(info.param.file).stem().string();
                         });

}  // namespace
}  // namespace borlanda
