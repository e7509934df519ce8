#include "media/players.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "media/midi_file.h"
#include "media/sdl_library.h"
#include "toolkit/runtime.h"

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
  if (g_canali[c].tratto) sdl().Mix_FreeChunk(g_canali[c].tratto);
  g_canali[c] = {};
}

// Stretches exist only while the device is open: a resting device has none.
void libera_canali_di(const void* registrazione, bool ferma) {
  for (size_t c = 0; c < g_canali.size(); ++c) {
    if (g_canali[c].registrazione != registrazione) continue;
    if (ferma) sdl().Mix_HaltChannel(static_cast<int>(c));
    libera_canale(c);
  }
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
  // Already in the device format, which every opening of the device keeps.
  std::vector<uint8_t> registrazione;
};

WavePlayer::WavePlayer() : impl_(std::make_unique<Impl>()) {
  prima_del_riposo(this, [this] { libera_canali_di(impl_->registrazione.data(), false); });
}

WavePlayer::~WavePlayer() {
  Close();
  togli_congedo(this);
}

void WavePlayer::Close() {
  if (impl_->registrazione.empty()) return;
  if (audio_aperto()) libera_canali_di(impl_->registrazione.data(), true);
  impl_->registrazione = {};
}

bool WavePlayer::Open(const std::filesystem::path& file) {
  Close();
  impl_->registrazione = carica_registrazione(file);
  return !impl_->registrazione.empty();
}

bool WavePlayer::aperto() const { return !impl_->registrazione.empty(); }

void WavePlayer::Play(int from_ms, int to_ms) {
  richieste_.push_back({from_ms, to_ms});
  std::vector<uint8_t>& r = impl_->registrazione;
  const Byte b = tratto_in_byte(from_ms, to_ms, formato_audio(), r.size());
  if (b.lunghezza == 0 || !audio_pronto()) return;
  Mix_Chunk* tratto =
      sdl().Mix_QuickLoad_RAW(r.data() + b.inizio, static_cast<Uint32>(b.lunghezza));
  if (!tratto) return;
  const int c = sdl().Mix_PlayChannel(-1, tratto, 0);
  if (c < 0) {  // every channel busy: this one stays silent
    sdl().Mix_FreeChunk(tratto);
    return;
  }
  const auto canale = static_cast<size_t>(c);
  if (canale >= g_canali.size()) g_canali.resize(canale + 1);
  // The channel was free, so the stretch it held before has ended.
  libera_canale(canale);
  g_canali[canale] = {tratto, r.data()};
  ++avviati_;
}

// ---- Song player ----------------------------------------------------------------

struct SongPlayer::Impl {
  Mix_Music* musica = nullptr;
  // The song as read, once: the mixer gets these very bytes, never the file
  // again, and may read them for as long as it holds the song.
  std::string dati;
  std::filesystem::path file;

  void libera() {
    if (musica) sdl().Mix_FreeMusic(musica);
    musica = nullptr;
    dati = {};
  }
};

namespace {

// Window-thread state: the player whose song the mixer plays now, and the one
// waiting to hear of its end (none when the end is not to be reported).
const SongPlayer* g_in_riproduzione = nullptr;
SongPlayer* g_in_ascolto = nullptr;

}  // namespace

// On the mixer's thread: no mixer call here, only a hand-over.
void SongPlayer::fine_sul_mixer() { alla_finestra(&SongPlayer::consegna_fine); }

// On the window's thread. Stale notices (a song stopped, or replaced by the
// next one before the notice arrived) find the music still playing, or no one
// listening, and are dropped; a notice is delivered once.
void SongPlayer::consegna_fine() {
  SongPlayer* sp = g_in_ascolto;
  if (!sp || brano_in_corso()) return;
  g_in_ascolto = nullptr;
  g_in_riproduzione = nullptr;
  tk::Runtime& rt = tk::Runtime::corrente();
  sp->durata_ = std::chrono::milliseconds(rt.adesso_ms() - sp->inizio_ms_);
  if (sp->on_done) rt.esegui_gestore([sp] { sp->on_done(1); });
}

SongPlayer::SongPlayer() : impl_(std::make_unique<Impl>()) {
  al_termine_dei_brani(&SongPlayer::fine_sul_mixer);
  // Nothing sounds when the device rests, so an ended song is let go.
  prima_del_riposo(this, [this] {
    if (g_in_riproduzione == this) g_in_riproduzione = nullptr;
    impl_->libera();
  });
}

SongPlayer::~SongPlayer() {
  Close();
  togli_congedo(this);
}

void SongPlayer::Close() {
  if (g_in_ascolto == this) g_in_ascolto = nullptr;
  if (g_in_riproduzione == this) {
    g_in_riproduzione = nullptr;
    if (audio_aperto()) sdl().Mix_HaltMusic();
  }
  // A loaded song means an open device: the device lets it go before it rests.
  impl_->libera();
}

bool SongPlayer::Open(const std::filesystem::path& file) {
  Close();
  impl_->file = file;
  std::optional<std::string> dati = leggi_canzone(file);
  if (!dati || !audio_pronto()) return false;
  impl_->dati = std::move(*dati);
  impl_->musica = sdl().Mix_LoadMUS_RW(
      sdl().SDL_RWFromConstMem(impl_->dati.data(), static_cast<int>(impl_->dati.size())), 1);
  if (!impl_->musica) impl_->libera();
  return impl_->musica != nullptr;
}

void SongPlayer::Play() {
  const bool avvisa = Notify;
  Notify = true;
  if (!impl_->musica || !audio_pronto() || sdl().Mix_PlayMusic(impl_->musica, 0) != 0) return;
  inizio_ms_ = tk::Runtime::corrente().adesso_ms();
  durata_.reset();
  g_in_riproduzione = this;
  g_in_ascolto = avvisa ? this : nullptr;
  avviati_.push_back(impl_->file);
}

const std::filesystem::path& SongPlayer::file() const { return impl_->file; }

bool SongPlayer::aperto() const { return impl_->musica != nullptr; }

bool SongPlayer::in_riproduzione() const { return g_in_riproduzione == this && brano_in_corso(); }

}  // namespace borlanda::media
