#include "media/players.h"

#include <SDL_mixer.h>

#include <QMetaObject>
#include <QObject>
#include <algorithm>
#include <cstring>
#include <fstream>

#include "table/toolkit/runtime.h"

namespace borlanda::media {

// ---- Wave player ----------------------------------------------------------------

namespace {

// The stretch chunk each mixer channel was last given, and whose recording it
// points into. Stretches do not copy the recording, so it must outlive them.
struct Canale {
  Mix_Chunk* tratto = nullptr;
  const void* registrazione = nullptr;
};
std::vector<Canale> g_canali;

void libera_canale(size_t c) {
  if (c >= g_canali.size()) return;
  if (g_canali[c].tratto) Mix_FreeChunk(g_canali[c].tratto);
  g_canali[c] = {};
}

}  // namespace

Byte tratto_in_byte(int from_ms, int to_ms, FormatoAudio f, size_t lunghezza) {
  if (f.frequenza <= 0 || f.byte_per_frame <= 0) return {};
  const auto bpf = static_cast<size_t>(f.byte_per_frame);
  const int64_t frame_totali = static_cast<int64_t>(lunghezza / bpf);
  auto frame = [&](int ms) {
    return std::clamp<int64_t>(int64_t{ms} * f.frequenza / 1000, 0, frame_totali);
  };
  const int64_t inizio = frame(from_ms), fine = frame(to_ms);
  if (fine <= inizio) return {};
  return {static_cast<size_t>(inizio) * bpf, static_cast<size_t>(fine - inizio) * bpf};
}

struct WavePlayer::Impl {
  Mix_Chunk* registrazione = nullptr;
};

WavePlayer::WavePlayer() : impl_(std::make_unique<Impl>()) {}

WavePlayer::~WavePlayer() { Close(); }

void WavePlayer::Close() {
  if (!impl_->registrazione) return;
  for (size_t c = 0; c < g_canali.size(); ++c) {
    if (g_canali[c].registrazione != impl_->registrazione) continue;
    Mix_HaltChannel(static_cast<int>(c));
    libera_canale(c);
  }
  Mix_FreeChunk(impl_->registrazione);
  impl_->registrazione = nullptr;
}

bool WavePlayer::Open(const std::filesystem::path& file) {
  Close();
  if (!audio_pronto()) return false;
  // Loaded whole and converted to the device format, so stretches are cut on
  // the device's frames.
  impl_->registrazione = Mix_LoadWAV(file.c_str());
  return impl_->registrazione != nullptr;
}

bool WavePlayer::aperto() const { return impl_->registrazione != nullptr; }

void WavePlayer::Play(int from_ms, int to_ms) {
  richieste_.push_back({from_ms, to_ms});
  Mix_Chunk* r = impl_->registrazione;
  if (!r) return;
  const Byte b = tratto_in_byte(from_ms, to_ms, formato_audio(), r->alen);
  if (b.lunghezza == 0) return;
  Mix_Chunk* tratto = Mix_QuickLoad_RAW(r->abuf + b.inizio, static_cast<Uint32>(b.lunghezza));
  if (!tratto) return;
  const int c = Mix_PlayChannel(-1, tratto, 0);
  if (c < 0) {  // every channel busy: this one stays silent
    Mix_FreeChunk(tratto);
    return;
  }
  const auto canale = static_cast<size_t>(c);
  if (canale >= g_canali.size()) g_canali.resize(canale + 1);
  // The channel was free, so the stretch it held before has ended.
  libera_canale(canale);
  g_canali[canale] = {tratto, r};
  ++avviati_;
}

// ---- Song player ----------------------------------------------------------------

struct SongPlayer::Impl {
  Mix_Music* musica = nullptr;
  std::filesystem::path file;
};

namespace {

// Window-thread state: the player whose song the mixer plays now, and the one
// waiting to hear of its end (none when the end is not to be reported).
const SongPlayer* g_in_riproduzione = nullptr;
SongPlayer* g_in_ascolto = nullptr;
// Made on the window's thread; the mixer's thread posts the end of a song to it.
QObject* g_postino = nullptr;
constexpr int kTestaMidi = 14;  // "MThd", its length, format, tracks, division

// On the window's thread. Stale notices (a song stopped, or replaced by the
// next one before the notice arrived) find the music still playing, or no one
// listening, and are dropped; a notice is delivered once.
void consegna_fine_brano() {
  SongPlayer* sp = g_in_ascolto;
  if (!sp || Mix_PlayingMusic()) return;
  g_in_ascolto = nullptr;
  g_in_riproduzione = nullptr;
  if (sp->on_done) tk::Runtime::corrente().esegui_gestore([sp] { sp->on_done(1); });
}

// On the mixer's thread: no mixer call here, only a hand-over.
void fine_brano_sul_mixer() {
  QMetaObject::invokeMethod(g_postino, &consegna_fine_brano, Qt::QueuedConnection);
}

// The mixer takes any file named .mid as a song and "plays" one it cannot
// read by ending it at once; that end would move sequential mode on, and with
// no readable song it would never rest. So a song must at least be a Standard
// MIDI File: its header, then a whole track chunk.
bool file_midi(const std::filesystem::path& file) {
  std::ifstream f(file, std::ios::binary);
  char testa[kTestaMidi];
  if (!f.read(testa, kTestaMidi)) return false;
  auto numero = [&testa](int da) {
    uint32_t n = 0;
    for (int i = da; i < da + 4; ++i) n = n << 8 | static_cast<unsigned char>(testa[i]);
    return n;
  };
  const uint32_t lunghezza_testa = numero(4);
  if (std::memcmp(testa, "MThd", 4) != 0 || lunghezza_testa < 6) return false;
  // The first track chunk follows the header.
  const uint64_t traccia = 8ull + lunghezza_testa;
  if (!f.seekg(static_cast<std::streamoff>(traccia)) || !f.read(testa, 8) ||
      std::memcmp(testa, "MTrk", 4) != 0)
    return false;
  const uint64_t fine_traccia = traccia + 8 + numero(4);
  f.seekg(0, std::ios::end);
  return static_cast<uint64_t>(f.tellg()) >= fine_traccia;
}

}  // namespace

SongPlayer::SongPlayer() : impl_(std::make_unique<Impl>()) {
  if (!g_postino) {
    g_postino = new QObject;  // lives as long as the process
    al_termine_dei_brani(&fine_brano_sul_mixer);
  }
}

SongPlayer::~SongPlayer() { Close(); }

void SongPlayer::Close() {
  if (g_in_ascolto == this) g_in_ascolto = nullptr;
  if (g_in_riproduzione == this) {
    g_in_riproduzione = nullptr;
    Mix_HaltMusic();
  }
  if (impl_->musica) {
    Mix_FreeMusic(impl_->musica);
    impl_->musica = nullptr;
  }
}

bool SongPlayer::Open(const std::filesystem::path& file) {
  Close();
  impl_->file = file;
  if (!audio_pronto() || !file_midi(file)) return false;
  impl_->musica = Mix_LoadMUS(file.c_str());
  return impl_->musica != nullptr;
}

void SongPlayer::Play() {
  const bool avvisa = Notify;
  Notify = true;
  if (!impl_->musica || Mix_PlayMusic(impl_->musica, 0) != 0) return;
  g_in_riproduzione = this;
  g_in_ascolto = avvisa ? this : nullptr;
  avviati_.push_back(impl_->file);
}

const std::filesystem::path& SongPlayer::file() const { return impl_->file; }

bool SongPlayer::aperto() const { return impl_->musica != nullptr; }

bool SongPlayer::in_riproduzione() const { return g_in_riproduzione == this && Mix_PlayingMusic(); }

}  // namespace borlanda::media
