#pragma once
// The two players the table uses: a wave-audio player that plays a stretch of
// one recording given in milliseconds, and a song player for MIDI files that
// reports the end of a song.

#include <filesystem>
#include <functional>
#include <memory>

namespace borlanda::media {

class WavePlayer {
 public:
  WavePlayer();
  ~WavePlayer();
  WavePlayer(const WavePlayer&) = delete;
  WavePlayer& operator=(const WavePlayer&) = delete;

  void Close();
  // Opens the recording; false when it cannot be read (the game goes on silent).
  bool Open(const std::filesystem::path& file);
  // Plays From..To in milliseconds and returns at once; a new stretch may start
  // while another still sounds.
  void Play(int from_ms, int to_ms);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class SongPlayer {
 public:
  SongPlayer();
  ~SongPlayer();
  SongPlayer(const SongPlayer&) = delete;
  SongPlayer& operator=(const SongPlayer&) = delete;

  void Close();
  bool Open(const std::filesystem::path& file);
  void Play();
  // The end of a song, with code 1, run on the window's thread inside
  // whatever wait is current.
  std::function<void(int codice)> on_done;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace borlanda::media
