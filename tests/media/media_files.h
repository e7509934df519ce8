#pragma once
// Tiny recordings and songs written by the tests themselves.

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "media/audio_device.h"
#include "media/sdl_library.h"
#include "toolkit/runtime.h"

namespace borlanda::prova {

inline void aggiungi_le(std::string& b, uint32_t v, int byte) {
  for (int i = 0; i < byte; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void aggiungi_be(std::string& b, uint32_t v, int byte) {
  for (int i = byte - 1; i >= 0; --i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

inline void scrivi(const std::filesystem::path& file, const std::string& dati) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << dati;
}

// A mono 16-bit PCM recording of a steady tone, `ms` long.
inline void scrivi_wav(const std::filesystem::path& file, int ms, int frequenza = 44100) {
  const uint32_t campioni = static_cast<uint32_t>(int64_t{ms} * frequenza / 1000);
  std::string b = "RIFF";
  aggiungi_le(b, 36 + campioni * 2, 4);
  b += "WAVEfmt ";
  aggiungi_le(b, 16, 4);
  aggiungi_le(b, 1, 2);  // PCM
  aggiungi_le(b, 1, 2);  // mono
  aggiungi_le(b, static_cast<uint32_t>(frequenza), 4);
  aggiungi_le(b, static_cast<uint32_t>(frequenza * 2), 4);
  aggiungi_le(b, 2, 2);
  aggiungi_le(b, 16, 2);
  b += "data";
  aggiungi_le(b, campioni * 2, 4);
  for (uint32_t i = 0; i < campioni; ++i) {
    const double v = 8000 * std::sin(2 * M_PI * 440 * i / frequenza);
    aggiungi_le(b, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
  }
  scrivi(file, b);
}

// A variable-length quantity of a MIDI track: seven bits a byte, high first.
inline std::string quantita_variabile(uint32_t v) {
  std::string b(1, static_cast<char>(v & 0x7F));
  while (v >>= 7) b.insert(b.begin(), static_cast<char>(0x80 | (v & 0x7F)));
  return b;
}

// A Standard MIDI File with one piano note held ten minutes, longer than any
// test runs: the song ends only when the test ends it (finisci_brano). No
// song could end sooner by itself than two seconds after its start: the
// synthesizer goes on that long after the last sound.
inline void scrivi_midi(const std::filesystem::path& file, uint8_t nota = 60) {
  constexpr uint32_t kTickPerSemiminima = 480;  // a crotchet lasts 500 ms
  constexpr uint32_t kTickTenuta = 10 * 60 * 1000 * kTickPerSemiminima / 500;
  const char n = static_cast<char>(nota);
  const std::string piano{'\x00', '\xC0', '\x00'};
  const std::string suona{'\x00', '\x90', n, '\x64'};
  const std::string smetti{'\x80', n, '\x00'};
  const std::string fine{'\x00', '\xFF', '\x2F', '\x00'};
  const std::string traccia = piano + suona + quantita_variabile(kTickTenuta) + smetti + fine;
  std::string b = "MThd";
  aggiungi_be(b, 6, 4);
  aggiungi_be(b, 0, 2);  // one track
  aggiungi_be(b, 1, 2);
  aggiungi_be(b, kTickPerSemiminima, 2);
  b += "MTrk";
  aggiungi_be(b, static_cast<uint32_t>(traccia.size()), 4);
  scrivi(file, b + traccia);
}

// The mixer ends the song it plays now, as at its last note: its end hook
// runs at once, on this thread, and the player hears of it at the next pass
// of events.
inline void finisci_brano() {
  if (media::brano_in_corso()) media::sdl().Mix_HaltMusic();
}

// Lets `tempo` pass on the runtime's clock, processing events meanwhile.
inline void lascia_passare(tk::Runtime& rt, std::chrono::milliseconds tempo) {
  rt.attendi_fino(rt.adesso_us() + tempo.count() * 1000);
}

// A Standard MIDI File: its header, then each chunk as its four-letter kind
// and its bytes as they stand.
inline std::string midi_a_blocchi(const std::vector<std::pair<std::string, std::string>>& blocchi) {
  std::string b = "MThd";
  aggiungi_be(b, 6, 4);
  aggiungi_be(b, blocchi.size() > 1 ? 1 : 0, 2);
  aggiungi_be(b, static_cast<uint32_t>(blocchi.size()), 2);
  aggiungi_be(b, 96, 2);
  for (const auto& [tipo, dati] : blocchi) {
    b += tipo;
    aggiungi_be(b, static_cast<uint32_t>(dati.size()), 4);
    b += dati;
  }
  return b;
}

// One track holding `traccia`: the synthesizer gives up at once on a garbage
// track, and plays an empty one as a moment of silence.
inline void scrivi_midi_traccia(const std::filesystem::path& file, const std::string& traccia) {
  scrivi(file, midi_a_blocchi({{"MTrk", traccia}}));
}

// How many audio threads SDL runs in this process now.
inline int fili_audio_sdl() {
  int n = 0;
  for (const auto& f : std::filesystem::directory_iterator("/proc/self/task")) {
    std::string nome;
    std::getline(std::ifstream(f.path() / "comm"), nome);
    if (nome.starts_with("SDLAudio")) ++n;
  }
  return n;
}

// The device rests after `veglia` without a sound, for the life of a test.
class Veglia {
 public:
  explicit Veglia(std::chrono::milliseconds veglia) { media::imposta_veglia_audio(veglia); }
  ~Veglia() { media::imposta_veglia_audio(media::kVegliaAudio); }
};

// For what comes from the mixer's thread in real time: pumps real events
// until `fatto` holds; false when the bound passes first.
inline bool attendi_davvero(tk::Runtime& rt, const std::function<bool()>& fatto,
                            std::chrono::milliseconds limite = std::chrono::seconds(30)) {
  const auto fine = std::chrono::steady_clock::now() + limite;
  for (;;) {
    rt.pump();
    if (fatto()) return true;
    if (std::chrono::steady_clock::now() > fine) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace borlanda::prova
