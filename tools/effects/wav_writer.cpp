/*
 * Writes a fixed 44-byte RIFF header with every field little-endian, then one 16-bit word per
 * sample.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace sfx {
namespace {

constexpr uint16_t kChannels = 1;
constexpr uint16_t kBits = 16;
constexpr uint32_t kHeaderTail = 36;  // header bytes after the RIFF size field, before the data

void put16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

void put32(std::ofstream& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

bool write_wav(const std::string& path, const Buffer& samples) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  // One channel of 16 bits makes 2-byte frames, so the byte rate is 88200.
  const uint16_t block = kChannels * kBits / 8;
  const uint32_t data_bytes = static_cast<uint32_t>(samples.size()) * block;
  out.write("RIFF", 4);
  put32(out, kHeaderTail + data_bytes);
  out.write("WAVE", 4);
  out.write("fmt ", 4);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, kChannels);
  put32(out, kRate);
  put32(out, kRate * block);
  put16(out, block);
  put16(out, kBits);
  out.write("data", 4);
  put32(out, data_bytes);
  for (double v : samples) {
    // Samples are clamped and scaled by 32767, so -1 and 1 map to -32767 and 32767; the int16_t
    // cast keeps the two's-complement bits of negative values.
    const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
    put16(out, static_cast<uint16_t>(static_cast<int16_t>(s)));
  }
  // The stream state reflects every write before it, so a failure anywhere returns false.
  return static_cast<bool>(out);
}

}  // namespace sfx
