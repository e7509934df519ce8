#include "players.h"

namespace borlanda::media {

struct WavePlayer::Impl {};
WavePlayer::WavePlayer() = default;
WavePlayer::~WavePlayer() = default;
void WavePlayer::Close() {}
bool WavePlayer::Open(const std::filesystem::path&) { return false; }
void WavePlayer::Play(int, int) {}

struct SongPlayer::Impl {};
SongPlayer::SongPlayer() = default;
SongPlayer::~SongPlayer() = default;
void SongPlayer::Close() {}
bool SongPlayer::Open(const std::filesystem::path&) { return false; }
void SongPlayer::Play() {}

}  // namespace borlanda::media
