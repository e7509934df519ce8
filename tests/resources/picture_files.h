#pragma once
// The bundled pictures and the sizes the game relies on, for the tests that
// read their headers and those that decode them.

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_state.h"

namespace borlanda::prova {

struct FilePicture {
  std::string file;  // under resources/
  uint32_t width, height;
};

inline std::vector<FilePicture> file_pictures() {
  std::vector<FilePicture> all;
  for (int card = 1; card <= kCarte; ++card) {
    char name[32];
    std::snprintf(name, sizeof name, "cards/carta%02d.png", card);
    // Three faces of the deck are one pixel taller than the rest.
    const bool tall = card == 21 || card == 22 || card == 30;
    all.push_back({name, 96, tall ? 154u : 153u});
  }
  all.push_back({"cards/dorsov.png", 96, 154});
  all.push_back({"cards/dorsoo.png", 154, 96});
  all.push_back({"title.png", 434, 186});
  all.push_back({"icon.png", 16, 16});
  return all;
}

inline void PrintTo(const FilePicture& p, std::ostream* os) { *os << p.file; }

}  // namespace borlanda::prova
