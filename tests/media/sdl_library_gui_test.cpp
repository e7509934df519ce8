// SDL and SDL_mixer come into the process only once the first paint is on the
// screen, and a mixer library that cannot be loaded leaves the game silent.
// Each case runs in a process of its own, which starts without them.

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "media/audio_device.h"
#include "media/players.h"
#include "media/sdl_library.h"
#include "tests/media/media_files.h"
#include "tests/support/automatic_user.h"
#include "tests/support/harness.h"

namespace borlanda {
namespace {

using prova::Impostazioni;
using prova::Tavolo;
namespace fs = std::filesystem;

// Whether the mixer's library is in the process now; never loads it.
bool mixer_caricato() {
  void* h = dlopen(media::kLibreriaMixer, RTLD_LAZY | RTLD_NOLOAD);
  if (h) dlclose(h);  // the look took a reference
  return h != nullptr;
}

// Records whether the library was there at the first paint of any widget.
class AllaPrimaPittura : public QObject {
 public:
  std::optional<bool> caricato;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && !caricato) caricato = mixer_caricato();
    return false;
  }
};

// Card rustle on, no music.
Impostazioni con_effetti() {
  Impostazioni imp;
  imp.file_impostazioni = " 2 \r\nA\r\nB\r\nC\r\nD\r\n 1 \r\n 0 \r\n";
  return imp;
}

TEST(SdlLibraryDeathTest, LoadedOnceTheFirstPaintIsOnTheScreen) {
  EXPECT_EXIT(
      {
        Tavolo t(con_effetti());
        prova::scrivi_wav(t.cartella / "sounds" / "complessivo.wav", 4000);
        AllaPrimaPittura prima;
        qApp->installEventFilter(&prima);
        t.carica();
        qApp->removeEventFilter(&prima);
        std::cerr << (!prima.caricato   ? "never painted"
                      : *prima.caricato ? "loaded at the first paint"
                                        : "not at the first paint")
                  << ", " << (mixer_caricato() ? "loaded with the effects" : "never loaded")
                  << std::endl;
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "not at the first paint, loaded with the effects");
}

// The system's search for libraries finds a file by the mixer's name first,
// one that is no library.
class LibreriaRotta {
 public:
  LibreriaRotta() {
    std::ofstream(fs::path(dir_.path().toStdString()) / media::kLibreriaMixer);
    if (const char* v = std::getenv("LD_LIBRARY_PATH")) prima_ = v;
    setenv("LD_LIBRARY_PATH", dir_.path().toLocal8Bit().constData(), 1);
  }
  ~LibreriaRotta() {
    if (prima_) {
      setenv("LD_LIBRARY_PATH", prima_->c_str(), 1);
    } else {
      unsetenv("LD_LIBRARY_PATH");
    }
  }

 private:
  QTemporaryDir dir_;
  std::optional<std::string> prima_;
};

TEST(SdlLibraryDeathTest, WithoutTheMixerLibraryTheGameGoesOnSilent) {
  const LibreriaRotta rotta;
  EXPECT_EXIT(
      {
        Tavolo t(con_effetti());
        const fs::path wav = t.cartella / "sounds" / "complessivo.wav";
        prova::scrivi_wav(wav, 4000);
        prova::scrivi_midi(t.cartella / "s.mid");
        t.carica();
        // The dealer draw and the deal ask for their sounds.
        t.gioca_finche([&] { return prova::attesa_utente(t.sonda, t.rt) == prova::Attesa::Turno; },
                       [&] { return t.utente_automatico(); });
        media::WavePlayer effetti;
        media::SongPlayer brani;
        const bool effetto = effetti.Open(wav);
        const bool brano = brani.Open(t.cartella / "s.mid");
        brani.Play();
        const bool silenzio = !effetto && !brano && !brani.in_riproduzione() &&
                              !media::audio_pronto() && media::aperture_audio() == 0 &&
                              t.rt.messaggi().empty();
        std::cerr << (silenzio ? "silent" : "sounds") << std::endl;
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(0), "silent");
}

}  // namespace
}  // namespace borlanda
