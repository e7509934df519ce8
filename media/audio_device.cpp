#include "media/audio_device.h"

#include <QMetaObject>
#include <QObject>
#include <QTimer>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "media/sdl_library.h"
#include "toolkit/files.h"
#include "toolkit/runtime.h"

namespace borlanda::media {
namespace {

constexpr int kFrequenza = 44100;
constexpr Uint16 kFormato = AUDIO_S16SYS;
constexpr int kCanaliUscita = 2;
// SDL's thread wakes once a block to mix the next one, so a larger block
// costs fewer wake-ups; and a sound asked for goes into the next block
// mixed, so the block bounds its delay: 1024 frames are 23 ms, 43 wake-ups a
// second. A sound asked for while a resting device is still closing waits
// for SDL's thread to stop too, up to three blocks, rare since the device
// rests only after seconds of silence.
constexpr int kCampioniPerBlocco = 1024;
// Effects overlap (a Volo lasts over two seconds while cards keep snapping).
constexpr int kCanaliEffetti = 16;
// Debian's SDL2_mixer finds no sound font by itself.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Chiuso: never opened, or resting. Muto: no driver opens it, or SDL is not
// there. Finito: closed for the end of the program.
enum class Stato { Chiuso, Aperto, Muto, Finito };
Stato g_stato = Stato::Chiuso;
bool g_mix_iniziato = false;
int g_aperture = 0;
// The driver that opened the device last: tried first when it wakes, so a
// machine whose real device fails does not pay for that failure each time.
std::string g_driver;
void (*g_avviso_fine_brano)() = nullptr;
std::vector<std::pair<const void*, std::function<void()>>> g_congedi;
std::chrono::milliseconds g_veglia = kVegliaAudio;
const tk::Runtime* g_runtime_avvisato = nullptr;

// The close waits for SDL's thread to drain, tens of milliseconds: it runs
// on a thread of its own so the window never stalls. Every mixer call waits
// for it first (only audio_pronto() and chiudi_audio() can find it running,
// since nothing else touches a device that is not open).
struct Chiusura {
  std::thread t;
  void attendi() {
    if (t.joinable()) t.join();
  }
  ~Chiusura() { attendi(); }
} g_chiusura;

// Made on the window's thread; the mixer's thread posts to it.
QObject* g_postino = nullptr;
QTimer* g_sveglia = nullptr;

void veglia();

void riposa() {
  if (g_stato != Stato::Aperto || audio_in_uso()) return;  // its end arms the timer again
  // While the game paces itself the next sound is never far: the device
  // sleeps only while the game waits for the user, so it never wakes in the
  // middle of the game's own rhythm.
  if (tk::Runtime::corrente().timer_in_corso()) {
    veglia();
    return;
  }
  for (auto& [chi, congedo] : g_congedi) congedo();
  g_stato = Stato::Chiuso;
  g_chiusura.t = std::thread([] {
    sdl().Mix_CloseAudio();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  });
}

// On the window's thread: a sound ended or one was asked for.
void veglia() {
  if (g_stato == Stato::Aperto) g_sveglia->start(static_cast<int>(g_veglia.count()));
}

void posta_veglia() { alla_finestra(&veglia); }

// On the mixer's thread: no mixer call here, only hand-overs.
void fine_canale_sul_mixer(int) { posta_veglia(); }
void fine_brano_sul_mixer() {
  if (g_avviso_fine_brano) g_avviso_fine_brano();
  posta_veglia();
}

// The driver SDL picks (null) or the one named.
bool apri_con(const char* driver) {
  if (driver) {
    sdl().SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  } else {
    sdl().SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  // SDL would catch SIGINT and SIGTERM for a quit event nobody reads, and the
  // game could no longer be stopped from outside.
  sdl().SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (sdl().SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No format change allowed: SDL converts for the card instead.
  if (sdl().Mix_OpenAudioDevice(kFrequenza, kFormato, kCanaliUscita, kCampioniPerBlocco, nullptr,
                                0) == 0)
    return true;
  sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool apri() {
  g_chiusura.attendi();
  // Without a sound card SDL does not fall back by itself.
  const bool aperto = carica_sdl() && ((!g_driver.empty() && apri_con(g_driver.c_str())) ||
                                       apri_con(nullptr) || apri_con("dummy"));
  if (!aperto) {
    g_stato = Stato::Muto;
    return false;
  }
  g_driver = sdl().SDL_GetCurrentAudioDriver();
  g_stato = Stato::Aperto;
  ++g_aperture;
  if (!g_mix_iniziato) {
    g_mix_iniziato = true;
    sdl().Mix_Init(MIX_INIT_MID);
  }
  // Closing the mixer forgets the sound font and the channels.
  sdl().Mix_SetSoundFonts(kSoundFont);
  sdl().Mix_AllocateChannels(kCanaliEffetti);
  sdl().Mix_ChannelFinished(&fine_canale_sul_mixer);
  sdl().Mix_HookMusicFinished(&fine_brano_sul_mixer);
  if (!g_postino) {
    g_postino = new QObject;  // lives as long as the process
    g_sveglia = new QTimer(g_postino);
    g_sveglia->setSingleShot(true);
    QObject::connect(g_sveglia, &QTimer::timeout, &riposa);
  }
  tk::Runtime& rt = tk::Runtime::corrente();
  if (g_runtime_avvisato != &rt) {
    g_runtime_avvisato = &rt;
    rt.alla_fine(chiudi_audio);
  }
  return true;
}

}  // namespace

bool audio_pronto() {
  if (g_stato == Stato::Muto || g_stato == Stato::Finito) return false;
  if (g_stato == Stato::Chiuso && !apri()) return false;
  veglia();
  return true;
}

bool audio_aperto() { return g_stato == Stato::Aperto; }

// A closed mixer must not be asked: it keeps counting channels it freed.
bool audio_in_uso() {
  return g_stato == Stato::Aperto && (sdl().Mix_Playing(-1) > 0 || sdl().Mix_PlayingMusic());
}

bool brano_in_corso() { return g_stato == Stato::Aperto && sdl().Mix_PlayingMusic(); }

int aperture_audio() { return g_aperture; }

void chiudi_audio() {
  g_chiusura.attendi();
  if (g_stato == Stato::Aperto) {
    // The songs end with the program: nothing is to be told.
    sdl().Mix_HookMusicFinished(nullptr);
    sdl().Mix_ChannelFinished(nullptr);
    sdl().Mix_CloseAudio();
    sdl().SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (g_mix_iniziato) sdl().Mix_Quit();
  g_mix_iniziato = false;
  g_stato = Stato::Finito;
  if (g_sveglia) g_sveglia->stop();
}

FormatoAudio formato_audio() {
  return {kFrequenza, SDL_AUDIO_BITSIZE(kFormato) / 8 * kCanaliUscita};
}

std::vector<uint8_t> carica_registrazione(const std::filesystem::path& file) {
  static_assert(kMassimoFileRegistrazione <= INT_MAX);
  const std::optional<std::string> wav = tk::leggi_file_ordinario(file, kMassimoFileRegistrazione);
  if (!wav || !carica_sdl()) return {};
  SDL_AudioSpec spec;
  Uint8* dati = nullptr;
  Uint32 lunghezza = 0;
  if (!sdl().SDL_LoadWAV_RW(sdl().SDL_RWFromConstMem(wav->data(), static_cast<int>(wav->size())), 1,
                            &spec, &dati, &lunghezza))
    return {};
  std::vector<uint8_t> r;
  // Bounded before the conversion, which grows it several times over.
  const uint64_t byte_per_secondo = uint64_t{SDL_AUDIO_BITSIZE(spec.format) / 8u} * spec.channels *
                                    static_cast<uint64_t>(spec.freq);
  const bool breve =
      byte_per_secondo > 0 &&
      uint64_t{lunghezza} * 1000 <= byte_per_secondo * kDurataMassimaRegistrazione.count();
  SDL_AudioCVT cvt;
  if (breve &&
      sdl().SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, kFormato, kCanaliUscita,
                              kFrequenza) >= 0 &&
      uint64_t{lunghezza} * static_cast<uint64_t>(cvt.len_mult) <= INT_MAX) {
    r.resize(size_t{lunghezza} * static_cast<size_t>(cvt.len_mult));
    std::memcpy(r.data(), dati, lunghezza);
    cvt.buf = r.data();
    cvt.len = static_cast<int>(lunghezza);
    if (sdl().SDL_ConvertAudio(&cvt) == 0) {
      r.resize(static_cast<size_t>(cvt.len_cvt));
    } else {
      r.clear();
    }
  }
  sdl().SDL_FreeWAV(dati);
  return r;
}

void al_termine_dei_brani(void (*avviso)()) { g_avviso_fine_brano = avviso; }

void alla_finestra(void (*f)()) { QMetaObject::invokeMethod(g_postino, f, Qt::QueuedConnection); }

void prima_del_riposo(const void* chi, std::function<void()> congedo) {
  g_congedi.emplace_back(chi, std::move(congedo));
}

void togli_congedo(const void* chi) {
  std::erase_if(g_congedi, [chi](const auto& c) { return c.first == chi; });
}

void imposta_veglia_audio(std::chrono::milliseconds durata) {
  g_veglia = durata;
  // A countdown already running takes the new length too, so a long one set
  // for a while never outlasts the moment it is set back.
  if (g_sveglia && g_sveglia->isActive()) veglia();
}

}  // namespace borlanda::media
