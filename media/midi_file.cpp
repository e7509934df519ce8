/*
 * Checks that bytes form a Standard MIDI file holding a note to sound: canzone_suonabile checks
 * the header and the first track chunk, then walks the chunks and has Traccia::cerca_nota scan
 * each track until a sounding Note On, the track's end or malformed data. leggi_canzone reads a
 * size-bounded file and keeps it only if that check passes.
 */
#include "media/midi_file.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "toolkit/files.h"

namespace borlanda::media {
namespace {

constexpr size_t kTesta = 14;  // "MThd", its length, format, tracks, division
constexpr size_t kTestaBlocco = 8;

// Reads a big-endian 32-bit value at da; callers check that the four bytes are there. Bytes 00 00
// 00 06 give 6.
uint32_t numero(const std::string& d, size_t da) {
  uint32_t n = 0;
  for (size_t i = da; i < da + 4; ++i) n = n << 8 | static_cast<unsigned char>(d[i]);
  return n;
}

// The events of one track, read as a synthesizer reads them.
class Traccia {
 public:
  Traccia(const std::string& d, size_t da, size_t a) : d_(d), p_(da), fine_(a) {}

  enum class Esito { Nota, Nessuna, Guasta };

  Esito cerca_nota() {
    uint8_t in_corso = 0;  // running status
    for (;;) {
      if (p_ == fine_) return Esito::Nessuna;
      uint32_t n = 0;
      uint8_t b = 0;
      if (!variabile(n) || !byte(b)) return Esito::Guasta;
      // A data byte where a status is due reuses the running status; with no status before it, the
      // track is malformed.
      if (b < 0x80) {
        if (in_corso == 0) return Esito::Guasta;
        --p_;  // the first data byte, under the status before
        b = in_corso;
      }
      if (b < 0xF0) {
        in_corso = b;
        uint8_t d1 = 0, d2 = 0;
        if (!dato(d1)) return Esito::Guasta;
        if ((b & 0xE0) == 0xC0) continue;  // program change and channel pressure: one byte
        if (!dato(d2)) return Esito::Guasta;
        // A velocity of 0 acts as a note off, so only a Note On with a nonzero second byte sounds.
        if ((b & 0xF0) == 0x90 && d2 > 0) return Esito::Nota;
        continue;
      }
      // Meta and system-exclusive events cancel running status; any other status from 0xF0 up is
      // malformed.
      in_corso = 0;
      uint8_t tipo = 0;
      if (b == 0xFF && !byte(tipo)) return Esito::Guasta;
      if ((b != 0xFF && b != 0xF0 && b != 0xF7) || !variabile(n) || !salta(n)) return Esito::Guasta;
      if (b == 0xFF && tipo == 0x2F) return Esito::Nessuna;  // end of track
    }
  }

 private:
  bool byte(uint8_t& b) {
    if (p_ == fine_) return false;
    b = static_cast<uint8_t>(d_[p_++]);
    return true;
  }
  bool dato(uint8_t& b) { return byte(b) && b < 0x80; }
  // At most four bytes, seven bits each.
  bool variabile(uint32_t& v) {
    // Bytes 0x81 0x00 give 1 << 7 = 128.
    v = 0;
    for (int i = 0; i < 4; ++i) {
      uint8_t b = 0;
      if (!byte(b)) return false;
      v = v << 7 | (b & 0x7F);
      if (!(b & 0x80)) return true;
    }
    return false;
  }
  bool salta(uint32_t n) {
    // Compared as a difference, so p_ + n cannot wrap.
    if (fine_ - p_ < n) return false;
    p_ += n;
    return true;
  }

  const std::string& d_;
  size_t p_, fine_;
};

}  // namespace

bool canzone_suonabile(const std::string& d) {
  if (d.size() < kTesta || d.compare(0, 4, "MThd") != 0 || numero(d, 4) < 6) return false;
  // The first track chunk follows the header, whole.
  size_t p = kTestaBlocco + numero(d, 4);
  if (p + kTestaBlocco > d.size() || d.compare(p, 4, "MTrk") != 0) return false;
  if (uint64_t{p} + kTestaBlocco + numero(d, p + 4) > d.size()) return false;
  // A chunk running past the data is scanned only up to the data's end; a malformed result there
  // is not final, since the cut may cause it, and the walk stops after it.
  for (; p + kTestaBlocco <= d.size(); p += kTestaBlocco + uint64_t{numero(d, p + 4)}) {
    const uint64_t fine = uint64_t{p} + kTestaBlocco + numero(d, p + 4);
    if (d.compare(p, 4, "MTrk") != 0) continue;  // chunks of other kinds are skipped
    Traccia t(d, p + kTestaBlocco, static_cast<size_t>(std::min<uint64_t>(fine, d.size())));
    const Traccia::Esito e = t.cerca_nota();
    if (e == Traccia::Esito::Nota) return true;
    if (e == Traccia::Esito::Guasta && fine <= d.size()) return false;
    if (fine > d.size()) break;
  }
  return false;
}

std::optional<std::string> leggi_canzone(const std::filesystem::path& file) {
  std::optional<std::string> d = tk::leggi_file_ordinario(file, kMassimoCanzone);
  if (!d || !canzone_suonabile(*d)) return std::nullopt;
  return d;
}

bool canzone_suonabile(const std::filesystem::path& file) {
  return leggi_canzone(file).has_value();
}

}  // namespace borlanda::media
