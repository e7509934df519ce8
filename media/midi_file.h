#pragma once
// What a song file must hold before the mixer is given it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace borlanda::media {

// Songs are a few kilobytes; the mixer takes about 20 ms a megabyte to load
// one, with the window standing still, so a larger file is not taken for one.
constexpr size_t kMassimoCanzone = size_t{1} << 20;

// A song's file as the mixer is to be given it: a regular file (read without
// blocking) of at most kMassimoCanzone bytes that canzone_suonabile accepts;
// none for anything else.
std::optional<std::string> leggi_canzone(const std::filesystem::path& file);

// A Standard MIDI File (its header, then a whole track chunk) with at least
// one note to sound. The mixer takes any file named .mid as a song; one it
// cannot read, or one with nothing in it, it "plays" by ending at once or
// after a moment of silence, each time loading a synthesizer again.
bool canzone_suonabile(const std::string& dati);
bool canzone_suonabile(const std::filesystem::path& file);

}  // namespace borlanda::media
