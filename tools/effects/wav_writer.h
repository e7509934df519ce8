// Writes 16-bit PCM mono WAV files with the canonical 44-byte header.
#pragma once

#include <string>

#include "synth.h"

namespace sfx {

// Samples are clamped to [-1, 1]; returns false when the file cannot be written.
bool write_wav(const std::string& path, const Buffer& samples);

}  // namespace sfx
