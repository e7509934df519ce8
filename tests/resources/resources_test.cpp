// The bundled pictures, effects recording and songs, checked from their bytes: the game relies on
// their sizes, on the recording's format and length, and on the effect boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "tests/resources/picture_files.h"

namespace borlanda {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// The pictures, recording and songs as they lie in the source tree, not the copies compiled into
// the program.
const fs::path kResources = fs::path(BORLANDA_SOURCE_DIR) / "resources";

// The whole file as bytes; a file that cannot be opened gives an empty vector, which each test's
// size check then reports.
Bytes read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Four bytes from `at`, most significant first, as PNG and MIDI store numbers: 00 00 00 0D gives
// 13. No bounds check, so callers check the size first.
uint32_t big_endian32(const Bytes& b, size_t at) {
  return uint32_t{b[at]} << 24 | uint32_t{b[at + 1]} << 16 | uint32_t{b[at + 2]} << 8 | b[at + 3];
}
// Two bytes, least significant first, as WAV stores them: 44 AC gives 0xAC44, which is 44100.
uint16_t little_endian16(const Bytes& b, size_t at) {
  return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
uint32_t little_endian32(const Bytes& b, size_t at) {
  return little_endian16(b, at) | uint32_t{little_endian16(b, at + 2)} << 16;
}
// False on a file too short for the tag, so a truncated file fails the check instead of being read
// past its end.
bool tag_at(const Bytes& b, size_t at, const std::string& tag) {
  return b.size() >= at + tag.size() && std::equal(tag.begin(), tag.end(), b.begin() + at);
}

// ---- Pictures: width and height from the PNG header's IHDR chunk (the window
// tests decode them whole).

using Picture = prova::FilePicture;

class PictureFile : public testing::TestWithParam<Picture> {};

TEST_P(PictureFile, HeaderGivesItsSize) {
  const Picture& want = GetParam();
  const Bytes png = read_all(kResources / want.file);
  const Bytes signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes cover the 8-byte signature, the chunk length, the "IHDR" type, the width and the
  // height, so every read below stays in bounds; a missing file reads as empty and stops here.
  ASSERT_GE(png.size(), 24u) << want.file << " is missing or truncated";
  ASSERT_TRUE(std::equal(signature.begin(), signature.end(), png.begin())) << want.file;
  ASSERT_EQ(big_endian32(png, 8), 13u) << "IHDR length";
  ASSERT_TRUE(tag_at(png, 12, "IHDR")) << "the first chunk must be IHDR";
  EXPECT_EQ(big_endian32(png, 16), want.width) << want.file;
  EXPECT_EQ(big_endian32(png, 20), want.height) << want.file;
}

INSTANTIATE_TEST_SUITE_P(resources, PictureFile, testing::ValuesIn(prova::file_pictures()),
                         [](const testing::TestParamInfo<Picture>& info) {
                           return fs::path(info.param.file).stem().string();
                         });

// ---- The effects recording.

constexpr uint32_t kSampleRate = 44100;
constexpr uint16_t kBitsPerSample = 16;
// 12 bytes of RIFF header, 24 for a 16-byte fmt chunk with its tag and length, and 8 for the data
// tag and length.
constexpr size_t kCanonicalHeader = 44;
constexpr int kEffects = 5;

struct Recording {
  uint16_t channels = 0;
  uint32_t byte_rate = 0;
  std::vector<int16_t> samples;  // interleaved
};

// Reads the canonical layout: "fmt " at byte 12, "data" at byte 36, samples from byte 44.
Recording read_recording(const Bytes& wav) {
  // No tag is checked here, since the format test does that. The loop stops at the data size or
  // the file's end, whichever comes first, and drops an odd last byte: 10 data bytes give 5
  // samples from bytes 44 to 53.
  Recording r;
  r.channels = little_endian16(wav, 22);
  r.byte_rate = little_endian32(wav, 28);
  const uint32_t data_bytes = little_endian32(wav, 40);
  for (size_t at = kCanonicalHeader; at + 1 < kCanonicalHeader + data_bytes && at + 1 < wav.size();
       at += 2)
    r.samples.push_back(static_cast<int16_t>(little_endian16(wav, at)));
  return r;
}

const fs::path kRecording = kResources / "sounds" / "complessivo.wav";

TEST(resources, RecordingIsFourSecondsOfCanonical16BitPcm) {
  const Bytes wav = read_all(kRecording);
  ASSERT_GE(wav.size(), kCanonicalHeader) << kRecording;
  ASSERT_TRUE(tag_at(wav, 0, "RIFF") && tag_at(wav, 8, "WAVE"));
  EXPECT_EQ(little_endian32(wav, 4), wav.size() - 8) << "RIFF size";
  ASSERT_TRUE(tag_at(wav, 12, "fmt ")) << "fmt chunk right after the RIFF header";
  EXPECT_EQ(little_endian32(wav, 16), 16u) << "plain PCM fmt chunk";
  EXPECT_EQ(little_endian16(wav, 20), 1u) << "PCM";
  const uint16_t channels = little_endian16(wav, 22);
  EXPECT_TRUE(channels == 1 || channels == 2) << channels;
  EXPECT_EQ(little_endian32(wav, 24), kSampleRate);
  // Bytes per frame: 2 for mono and 4 for stereo, so a stereo byte rate is 44100 × 4 = 176400.
  const uint16_t block = static_cast<uint16_t>(channels * kBitsPerSample / 8);
  EXPECT_EQ(little_endian32(wav, 28), kSampleRate * block) << "byte rate";
  EXPECT_EQ(little_endian16(wav, 32), block) << "block align";
  EXPECT_EQ(little_endian16(wav, 34), kBitsPerSample);
  ASSERT_TRUE(tag_at(wav, 36, "data")) << "data chunk right after fmt";
  const uint32_t data_bytes = little_endian32(wav, 40);
  EXPECT_EQ(wav.size(), kCanonicalHeader + data_bytes) << "nothing after the samples";

  // Exactly as long as the last effect boundary the game plays to.
  GameState s;
  riempi_tabelle_costanti(s);
  const uint64_t ms = s.tempi_suoni[kEffects];
  ASSERT_EQ(ms, 4000u);
  // Compared as integers, widened to 64 bits so neither product can wrap: mono over 4000 ms needs
  // 4000 × 44100 × 2 / 1000 = 352800 data bytes.
  EXPECT_EQ(uint64_t{data_bytes} * 1000, ms * kSampleRate * block) << data_bytes << " bytes";
}

// Each stretch the game plays must hold clearly audible sound, and be silent where it meets
// its neighbours, so that playing one never sounds a piece of the next.
class EffectStretch : public testing::TestWithParam<int> {};

constexpr int kAudible = 32768 / 10;  // a peak of at least -20 dBFS
constexpr int kSilent = 16;           // at or below -66 dBFS
constexpr int kEdgeMs = 5;

TEST_P(EffectStretch, SoundsAndIsSilentAtItsBoundaries) {
  GameState s;
  riempi_tabelle_costanti(s);
  const int effect = GetParam();
  const Recording r = read_recording(read_all(kRecording));
  ASSERT_TRUE(r.channels == 1 || r.channels == 2);
  const size_t frames = r.samples.size() / r.channels;
  // Milliseconds to a frame index, rounding down: 5 ms gives 220 frames, and 4000 ms gives 176400.
  auto frame_at = [](int ms) { return static_cast<size_t>(ms) * kSampleRate / 1000; };
  const size_t from = frame_at(s.tempi_suoni[effect]);
  const size_t to = frame_at(s.tempi_suoni[effect + 1]);
  const size_t edge = frame_at(kEdgeMs);
  ASSERT_LE(to, frames);

  // The largest absolute sample over frames [a, b) across every channel; each sample is widened to
  // int before abs, so -32768 gives 32768.
  auto peak = [&](size_t a, size_t b) {
    int top = 0;
    for (size_t i = a * r.channels; i < b * r.channels; ++i)
      top = std::max(top, std::abs(static_cast<int>(r.samples[i])));
    return top;
  };
  EXPECT_GE(peak(from, to), kAudible) << "effect " << effect << " is too quiet";
  // The first and last 5 ms of the stretch, 220 frames each, must stay at or below kSilent.
  EXPECT_LE(peak(from, from + edge), kSilent) << "effect " << effect << " starts abruptly";
  EXPECT_LE(peak(to - edge, to), kSilent) << "effect " << effect << " runs into the next";
}

std::string effect_name(const testing::TestParamInfo<int>& info) {
  static const char* const names[kEffects] = {"Card", "Volo", "Busso", "Striscio", "TiedDraw"};
  return names[info.param];
}

INSTANTIATE_TEST_SUITE_P(resources, EffectStretch, testing::Range(0, kEffects), effect_name);

// ---- Songs: the game lists the music folder and stops at the first name without ".mid".

TEST(resources, MusicFolderHoldsOnlyStandardMidiSongs) {
  const fs::path folder = kResources / "music";
  int songs = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(entry.is_regular_file()) << name;
    // The first ".mid" must be the last four characters, so "song.midi" and "a.mid.mid" both fail.
    EXPECT_EQ(name.find(".mid"), name.size() - 4) << name << ": one \".mid\", at the end";
    EXPECT_EQ(name.find('&'), std::string::npos) << name << ": '&' would mark a menu key";
    const Bytes midi = read_all(entry.path());
    // 14 bytes hold the MThd header: its tag, a length of 6, then the format, track count and
    // timing, 2 bytes each.
    ASSERT_GE(midi.size(), 14u) << name;
    EXPECT_TRUE(tag_at(midi, 0, "MThd") && big_endian32(midi, 4) == 6) << name;
    EXPECT_LE(midi[8] << 8 | midi[9], 1) << name << ": format 0 or 1";
    EXPECT_TRUE(tag_at(midi, 14, "MTrk")) << name;
    ++songs;
  }
  // An empty folder passes every check in the loop, so at least one song is required here.
  EXPECT_GE(songs, 1);
}

}  // namespace
}  // namespace borlanda
