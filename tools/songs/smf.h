// Standard MIDI Files (format 1) from note lists, for General MIDI players.
#pragma once

#include <string>
#include <vector>

namespace smf {

constexpr int kTicksPerQuarter = 480;
constexpr int kDrumChannel = 9;  // General MIDI percussion, channel 10 counted from one

// Times and lengths are in quarter notes from the start of the song.
struct Note {
  double beat;
  double length;
  int pitch;  // MIDI note number, middle C = 60
  int velocity;
};

struct Track {
  std::string name;
  int channel = 0;
  int program = 0;  // General MIDI program, counted from zero
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  std::vector<Note> notes;
};

struct Song {
  std::string title;
  double quarters_per_minute = 120;
  int meter_numerator = 4;
  int meter_denominator = 4;
  int key_sharps = 0;  // negative for flats
  bool minor = false;
  std::vector<Track> tracks;
};

// Length of the music in seconds, to the end of the last note.
double duration_seconds(const Song& song);

bool write_smf(const std::string& path, const Song& song);

}  // namespace smf
