#include "media/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "table/toolkit/runtime.h"

namespace borlanda::media {
namespace {

constexpr int kFrequenza = 44100;
constexpr int kCanaliUscita = 2;
constexpr int kCampioniPerBlocco = 1024;
// Effects overlap (a Volo lasts over two seconds while cards keep snapping).
constexpr int kCanaliEffetti = 16;
// Debian's SDL2_mixer finds no sound font by itself.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

enum class Stato { MaiAperto, Aperto, Muto, Chiuso };
Stato g_stato = Stato::MaiAperto;
void (*g_avviso_fine_brano)() = nullptr;

// The driver SDL picks (null) or the one named.
bool apri_con(const char* driver) {
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  // SDL would catch SIGINT and SIGTERM for a quit event nobody reads, and the
  // game could no longer be stopped from outside.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequenza, MIX_DEFAULT_FORMAT, kCanaliUscita, kCampioniPerBlocco) == 0)
    return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

}  // namespace

bool audio_pronto() {
  if (g_stato != Stato::MaiAperto) return g_stato == Stato::Aperto;
  // Without a sound card SDL does not fall back by itself.
  if (!apri_con(nullptr) && !apri_con("dummy")) {
    g_stato = Stato::Muto;
    return false;
  }
  g_stato = Stato::Aperto;
  Mix_Init(MIX_INIT_MID);
  Mix_SetSoundFonts(kSoundFont);
  Mix_AllocateChannels(kCanaliEffetti);
  Mix_HookMusicFinished(g_avviso_fine_brano);
  tk::Runtime::corrente().alla_fine(chiudi_audio);
  return true;
}

void chiudi_audio() {
  if (g_stato != Stato::Aperto) {
    if (g_stato == Stato::MaiAperto) g_stato = Stato::Chiuso;
    return;
  }
  g_stato = Stato::Chiuso;
  // The songs end with the program: nothing is to be told.
  Mix_HookMusicFinished(nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

FormatoAudio formato_audio() {
  int frequenza = 0, canali = 0;
  Uint16 formato = 0;
  if (g_stato != Stato::Aperto || Mix_QuerySpec(&frequenza, &formato, &canali) == 0) return {};
  return {frequenza, SDL_AUDIO_BITSIZE(formato) / 8 * canali};
}

void al_termine_dei_brani(void (*avviso)()) {
  g_avviso_fine_brano = avviso;
  if (g_stato == Stato::Aperto) Mix_HookMusicFinished(avviso);
}

}  // namespace borlanda::media
