#pragma once
// What a song file must hold before the mixer is given it.

#include <filesystem>

namespace borlanda::media {

// A Standard MIDI File (its header, then a whole track chunk) with at least
// one note to sound. The mixer takes any file named .mid as a song; one it
// cannot read, or one with nothing in it, it "plays" by ending at once or
// after a moment of silence, each time loading a synthesizer again.
bool canzone_suonabile(const std::filesystem::path& file);

}  // namespace borlanda::media
