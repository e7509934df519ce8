#pragma once
// Points held as whole thirds, so a hand never loses or gains a third before
// its end truncates to whole points.

#include <cstdint>

namespace borlanda {

struct Punti {
  int16_t terzi = 0;

  static constexpr Punti interi(int n) { return Punti{static_cast<int16_t>(n * 3)}; }
  static constexpr Punti di_terzi(int t) { return Punti{static_cast<int16_t>(t)}; }

  // Whole part (points are never negative).
  constexpr int intero() const { return terzi / 3; }
  // Drops the leftover one or two thirds.
  constexpr void tronca() { terzi = static_cast<int16_t>(terzi - terzi % 3); }

  constexpr Punti& operator+=(Punti o) {
    terzi = static_cast<int16_t>(terzi + o.terzi);
    return *this;
  }
  friend constexpr Punti operator+(Punti a, Punti b) { return a += b; }
  friend constexpr bool operator==(Punti a, Punti b) = default;
};

// Card points of a value, in thirds: Ace 3, 2/3/Knave/Horse/King 1, 4..7 none.
constexpr int terzi_del_valore(int v) {
  switch (v) {
    case 1:
      return 3;
    case 2:
    case 3:
    case 8:
    case 9:
    case 10:
      return 1;
    default:
      return 0;
  }
}

}  // namespace borlanda
