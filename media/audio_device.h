#pragma once
// The one mixer device that both players share, opened on first use.

namespace borlanda::media {

// Opens the mixer the first time it is asked: the real device, else SDL's dummy
// driver. False when neither opens: the game then goes on in silence. The
// device closes with the program.
bool audio_pronto();

// Closes the mixer; later requests find it closed and stay silent.
void chiudi_audio();

// The opened device's format, as the stretches of a recording are cut on it.
struct FormatoAudio {
  int frequenza = 0;       // frames a second
  int byte_per_frame = 0;  // one sample of every channel
};
FormatoAudio formato_audio();

// Called on the mixer's own thread when a song ends (also on the caller's
// thread when a song is stopped); set by the song player.
void al_termine_dei_brani(void (*avviso)());

}  // namespace borlanda::media
