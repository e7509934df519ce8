#pragma once
// The one source of chance: reseeded from the time of day before a shuffle or
// a random pick, as the game does; tests inject a fixed sequence.

#include <cstdint>
#include <random>

namespace borlanda {

class Casuale {
 public:
  virtual ~Casuale() = default;
  // Mixes the time of day into the state. Reseeding twice within one clock
  // tick must not replay the same draws, or a rejected random pick would be
  // drawn again and again until the clock moves on.
  virtual void riseme_da_orologio() = 0;
  // Uniform in [0, 1).
  virtual double rnd() = 0;
};

class CasualeOrologio final : public Casuale {
 public:
  CasualeOrologio();
  void riseme_da_orologio() override;
  double rnd() override;

 private:
  std::mt19937_64 motore_;
};

// Deterministic: reseeding changes nothing, so a seed gives one known sequence.
class CasualeFisso final : public Casuale {
 public:
  explicit CasualeFisso(uint64_t seme) : motore_(seme) {}
  void riseme_da_orologio() override {}
  double rnd() override;

 private:
  std::mt19937_64 motore_;
};

}  // namespace borlanda
