/*
 * Turns a Song into the bytes of a format 1 Standard MIDI File and writes them out in one go. The
 * header chunk comes first, then a tempo track holding the title, tempo, meter and key, then one
 * track per instrument with its set-up messages and note on/off pairs. Each track is gathered as a
 * list of Events with absolute ticks, sorted, and only then turned into delta times, so notes may
 * be added in any order.
 */
#include "smf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace smf {
namespace {

using Bytes = std::vector<uint8_t>;

// Dividing this by the tempo gives the microseconds per quarter stored by the tempo meta event,
// for example 500000 at 120 quarters per minute.
constexpr double kMicrosPerMinute = 60'000'000.0;
// Status bytes carry the message kind in the high nibble; the channel is ORed into the low nibble.
constexpr uint8_t kNoteOn = 0x90, kNoteOff = 0x80, kControl = 0xB0, kProgram = 0xC0;
constexpr uint8_t kCcVolume = 7, kCcPan = 10, kCcReverb = 91;

// One timed message; data holds the complete message bytes without the delta time, which is added
// when the track is written.
struct Event {
  long tick;
  int order;  // at one tick: set-up first, then note-offs, then note-ons
  Bytes data;
};

// Rounds to the nearest tick, so 0.5 beats gives 240 and 1/3 beat gives 160.
long ticks(double beats) { return std::lround(beats * kTicksPerQuarter); }

// Pushes 7-bit groups low first, then emits them high first with the top bit set on all but the
// last byte, so 480 becomes 0x83 0x60; at most five bytes for 32 bits.
void put_vlq(Bytes& out, uint32_t v) {
  uint8_t stack[5];
  int n = 0;
  stack[n++] = v & 0x7f;
  while (v >>= 7) stack[n++] = 0x80 | (v & 0x7f);
  while (n) out.push_back(stack[--n]);
}

// Writes the low `bytes` bytes of v, most significant first.
void put_be(Bytes& out, uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out.push_back((v >> (8 * i)) & 0xff);
}

// Meta events are 0xFF, the type, the body length as a variable-length quantity, then the body.
Event meta(long tick, uint8_t type, const Bytes& body) {
  Event e{tick, 0, {0xFF, type}};
  put_vlq(e.data, static_cast<uint32_t>(body.size()));
  e.data.insert(e.data.end(), body.begin(), body.end());
  return e;
}

Event text_meta(long tick, uint8_t type, const std::string& text) {
  return meta(tick, type, Bytes(text.begin(), text.end()));
}

// The id must point to at least four characters; the length field counts only the body.
Bytes chunk(const char* id, const Bytes& body) {
  Bytes out(id, id + 4);
  put_be(out, static_cast<uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

Bytes track_chunk(std::vector<Event> events) {
  // Stable, so events with equal tick and order keep the order they were pushed in.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  Bytes body;
  long now = 0;
  for (const Event& e : events) {
    // Sorting makes every delta zero or positive.
    put_vlq(body, static_cast<uint32_t>(e.tick - now));
    body.insert(body.end(), e.data.begin(), e.data.end());
    now = e.tick;
  }
  // Every track must close with the end-of-track meta event.
  put_vlq(body, 0);
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  return chunk("MTrk", body);
}

// MIDI data bytes hold only 0 to 127, so larger values are cut to the range, not wrapped.
uint8_t clamp7(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 127)); }

}  // namespace

double duration_seconds(const Song& song) {
  double end = 0;
  for (const Track& t : song.tracks)
    for (const Note& n : t.notes) end = std::max(end, n.beat + n.length);
  // Beats become seconds through the tempo: 30 beats at 120 give 15 s; a song with no notes gives
  // 0.
  return end * 60.0 / song.quarters_per_minute;
}

bool write_smf(const std::string& path, const Song& song) {
  Bytes file;
  Bytes header;
  put_be(header, 1, 2);  // format 1: a tempo track, then one track per instrument
  // One more than the instrument tracks, for the tempo track.
  put_be(header, static_cast<uint32_t>(song.tracks.size() + 1), 2);
  put_be(header, kTicksPerQuarter, 2);
  file = chunk("MThd", header);

  std::vector<Event> tempo;
  tempo.push_back(text_meta(0, 0x03, song.title));
  Bytes micros;
  put_be(micros, static_cast<uint32_t>(std::lround(kMicrosPerMinute / song.quarters_per_minute)),
         3);
  tempo.push_back(meta(0, 0x51, micros));
  // The time signature stores the denominator as a power of two, so 8 gives 3 and 4 gives 2.
  const uint8_t denominator_power = static_cast<uint8_t>(std::log2(song.meter_denominator));
  // Clocks per metronome click: a dotted quarter in compound time, else a quarter.
  const uint8_t clocks = song.meter_denominator == 8 && song.meter_numerator % 3 == 0 ? 36 : 24;
  tempo.push_back(
      meta(0, 0x58, {static_cast<uint8_t>(song.meter_numerator), denominator_power, clocks, 8}));
  tempo.push_back(meta(0, 0x59,
                       {static_cast<uint8_t>(static_cast<int8_t>(song.key_sharps)),
                        static_cast<uint8_t>(song.minor ? 1 : 0)}));
  Bytes tracks = track_chunk(tempo);

  for (const Track& t : song.tracks) {
    const uint8_t ch = static_cast<uint8_t>(t.channel & 0x0f);
    std::vector<Event> events;
    events.push_back(text_meta(0, 0x03, t.name));
    // No program change is sent on the percussion channel.
    if (t.channel != kDrumChannel)
      events.push_back({0, 0, {static_cast<uint8_t>(kProgram | ch), clamp7(t.program)}});
    events.push_back({0, 0, {static_cast<uint8_t>(kControl | ch), kCcVolume, clamp7(t.volume)}});
    events.push_back({0, 0, {static_cast<uint8_t>(kControl | ch), kCcPan, clamp7(t.pan)}});
    events.push_back({0, 0, {static_cast<uint8_t>(kControl | ch), kCcReverb, clamp7(t.reverb)}});
    for (const Note& n : t.notes) {
      const long on = ticks(n.beat);
      // The off lands at least one tick after the on, so a zero or negative length still gives a
      // sounding note.
      const long off = std::max(on + 1, ticks(n.beat + n.length));
      events.push_back(
          {on, 2, {static_cast<uint8_t>(kNoteOn | ch), clamp7(n.pitch), clamp7(n.velocity)}});
      // Order 1 puts this off before any order-2 on at the same tick, so a repeated pitch is not
      // silenced by the previous note ending.
      events.push_back({off, 1, {static_cast<uint8_t>(kNoteOff | ch), clamp7(n.pitch), 0}});
    }
    const Bytes c = track_chunk(events);
    tracks.insert(tracks.end(), c.begin(), c.end());
  }
  file.insert(file.end(), tracks.begin(), tracks.end());

  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // False if the file could not be opened or the write failed.
  return static_cast<bool>(out);
}

}  // namespace smf
