#pragma once
// The one mixer device that both players share. It opens when a sound is
// asked for and rests (closed, with SDL's audio thread gone) once nothing has
// sounded for a while and the game waits for the user, so an idle game costs
// nothing for its audio.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace borlanda::media {

// Wakes the device for a sound: opens it if it rests (the driver that opened
// it before; the first time the real device, else SDL's dummy driver) and
// keeps it awake for a while. False when no driver opens it, or SDL cannot be
// loaded: the game then goes on in silence. On the window's thread.
bool audio_pronto();

// Whether the device is open now; a resting device plays nothing. Never
// wakes it.
bool audio_aperto();

// Whether any effect or song sounds now; whether a song does.
bool audio_in_uso();
bool brano_in_corso();

// How many times the device has been opened in this run.
int aperture_audio();

// Closes the mixer for the end of the program; later requests stay silent.
void chiudi_audio();

// The device format the stretches of a recording are cut on. The device is
// always opened with this one format (SDL converts for the sound card), so a
// recording converted once stays valid across every rest.
struct FormatoAudio {
  int frequenza = 0;       // frames a second
  int byte_per_frame = 0;  // one sample of every channel
  bool operator==(const FormatoAudio&) const = default;
};
FormatoAudio formato_audio();

// A wave file read whole and converted to that format; empty when it cannot
// be read, is not a regular file, or is longer than the bounds below, or SDL
// cannot be loaded. Needs no device.
std::vector<uint8_t> carica_registrazione(const std::filesystem::path& file);
// The effects take four seconds; a recording far longer is not the game's.
constexpr std::chrono::milliseconds kDurataMassimaRegistrazione{60'000};
// A minute of any common wave format fits; the file is not read past this.
constexpr size_t kMassimoFileRegistrazione = size_t{64} << 20;

// Called on the mixer's own thread when a song ends (also on the caller's
// thread when a song is stopped); set by the song player.
void al_termine_dei_brani(void (*avviso)());

// Runs f later on the window's thread; called from the mixer's callbacks,
// which come only once the device has opened and made its messenger there.
void alla_finestra(void (*f)());

// Run on the window's thread just before the device rests, when nothing
// sounds: each player lets go of what it holds in the mixer. `chi` names the
// player, for togli_congedo when it goes.
void prima_del_riposo(const void* chi, std::function<void()> congedo);
void togli_congedo(const void* chi);

// How long the device stays awake after the last sound ends.
constexpr std::chrono::milliseconds kVegliaAudio{2000};
// Tests change it; a countdown already running starts again with the new length.
void imposta_veglia_audio(std::chrono::milliseconds veglia);

}  // namespace borlanda::media
