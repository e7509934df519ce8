// Writes the songs as Standard MIDI Files into the folder given, each named by its title.
#include <cstdio>
#include <string>

#include "songs.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_songs MUSIC_DIR\n");
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  for (const smf::Song& song : {songs::tarantella(), songs::serenata(), songs::barcarola()}) {
    const std::string path = folder + "/" + song.title + ".mid";
    const bool written = smf::write_smf(path, song);
    std::printf("%-28s %5.1f s  %s\n", (song.title + ".mid").c_str(), smf::duration_seconds(song),
                written ? "written" : "NOT WRITTEN");
    ok &= written;
  }
  return ok ? 0 : 1;
}
