#pragma once
// The two players the table uses: a wave-audio player that plays a stretch of
// one recording given in milliseconds, and a song player for MIDI files that
// reports the end of a song.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "media/audio_device.h"

namespace borlanda::media {

class WavePlayer {
 public:
  WavePlayer();
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  void Close();
  // Reads the recording; false when it cannot be read (the game goes on
  // silent). The device stays asleep until the first stretch.
  bool Open(const std::filesystem::path& file);
  // Plays From..To in milliseconds and returns at once, waking the device if
  // it rests; a new stretch may start while another still sounds.
  void Play(int from_ms, int to_ms);

  bool aperto() const;
  // Every stretch asked for since the player was made, in order.
  struct Tratto {
    int from_ms;
    int to_ms;
    bool operator==(const Tratto&) const = default;
  };
  const std::vector<Tratto>& richieste() const { return richieste_; }
  // How many stretches reached the mixer.
  int avviati() const { return avviati_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<Tratto> richieste_;
  int avviati_ = 0;
};

// The bytes of a recording of `lunghezza` bytes in the device format `f` that
// From..To covers, on whole frames and within the recording.
struct Byte {
  size_t inizio = 0;
  size_t lunghezza = 0;
};
Byte tratto_in_byte(int from_ms, int to_ms, FormatoAudio f, size_t lunghezza);

class SongPlayer {
 public:
  SongPlayer();
  ~SongPlayer();
  SongPlayer(const SongPlayer&) = delete;
  SongPlayer& operator=(const SongPlayer&) = delete;

  void Close();
  bool Open(const std::filesystem::path& file);
  void Play();
  // Whether the end of the song that the next Play starts is reported; it
  // applies to that Play only, then is true again.
  bool Notify = true;
  // The end of a song, with code 1, run on the window's thread inside
  // whatever wait is current.
  std::function<void(int codice)> on_done;

  const std::filesystem::path& file() const;
  // A song is loaded; the player lets go of an ended song when the device
  // rests.
  bool aperto() const;
  bool in_riproduzione() const;
  // The files of every song started since the player was made, in order.
  const std::vector<std::filesystem::path>& avviati() const { return avviati_; }
  // How long the song of the last Play lasted, from its start to the telling
  // of its end on the window's clock (real in the game, the test's own in
  // tests), once its end has been told; none before.
  std::optional<std::chrono::milliseconds> durata() const { return durata_; }

 private:
  static void fine_sul_mixer();
  static void consegna_fine();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::filesystem::path> avviati_;
  int64_t inizio_ms_ = 0;
  std::optional<std::chrono::milliseconds> durata_;
};

}  // namespace borlanda::media
