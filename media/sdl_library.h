#pragma once
// SDL and SDL_mixer, loaded from their shared libraries when the first
// recording, sound or song needs them. Linked into the program they would
// load before main with the synthesizer and every codec the mixer brings,
// some forty libraries: longer than anything else the game does before its
// first paint, which plays no sound.

#include <SDL.h>
#include <SDL_mixer.h>

namespace borlanda::media {

// The functions the game calls, and the few the tests and benchmarks use to
// look into the mixer.
#define BORLANDA_FUNZIONI_SDL(X) \
  X(SDL_BuildAudioCVT)           \
  X(SDL_ConvertAudio)            \
  X(SDL_FreeWAV)                 \
  X(SDL_GetCurrentAudioDriver)   \
  X(SDL_InitSubSystem)           \
  X(SDL_LoadWAV_RW)              \
  X(SDL_QuitSubSystem)           \
  X(SDL_RWFromConstMem)          \
  X(SDL_ResetHint)               \
  X(SDL_SetHint)                 \
  X(SDL_SetHintWithPriority)     \
  X(Mix_AllocateChannels)        \
  X(Mix_ChannelFinished)         \
  X(Mix_CloseAudio)              \
  X(Mix_FadeOutMusic)            \
  X(Mix_FreeChunk)               \
  X(Mix_FreeMusic)               \
  X(Mix_HaltChannel)             \
  X(Mix_HaltMusic)               \
  X(Mix_HookMusicFinished)       \
  X(Mix_Init)                    \
  X(Mix_LoadMUS_RW)              \
  X(Mix_OpenAudioDevice)         \
  X(Mix_PlayChannel)             \
  X(Mix_PlayMusic)               \
  X(Mix_Playing)                 \
  X(Mix_PlayingMusic)            \
  X(Mix_QuerySpec)               \
  X(Mix_QuickLoad_RAW)           \
  X(Mix_Quit)                    \
  X(Mix_SetPostMix)              \
  X(Mix_SetSoundFonts)

// Each function as a pointer of its own name and type.
struct FunzioniSdl {
#define BORLANDA_PUNTATORE_SDL(f) decltype(&::f) f = nullptr;
  BORLANDA_FUNZIONI_SDL(BORLANDA_PUNTATORE_SDL)
#undef BORLANDA_PUNTATORE_SDL
};

// The mixer's soname, found through the system's search for libraries; SDL
// comes with it.
constexpr const char* kLibreriaMixer = "libSDL2_mixer-2.0.so.0";

// Loads the two libraries the first time, from any thread; null when either
// is missing or lacks a function, for the whole run: the game is then
// silent, as without its sound files. The libraries stay loaded to the end.
const FunzioniSdl* carica_sdl();

// The functions, once carica_sdl() has given them.
const FunzioniSdl& sdl();

}  // namespace borlanda::media
