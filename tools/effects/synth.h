// Building blocks of the effects: a repeatable noise source, biquad filters and envelopes.
#pragma once

#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<double>;

inline int samples_of_ms(double ms) { return static_cast<int>(ms * kRate / 1000.0 + 0.5); }

// White noise from a fixed seed, so every run writes the same file.
class Noise {
 public:
  explicit Noise(uint64_t seed) : state_(seed ? seed : 1) {}
  double white();  // uniform in [-1, 1)

 private:
  uint64_t state_;
};

// Second-order filter (RBJ cookbook forms); the coefficients may be changed between samples.
class Biquad {
 public:
  void lowpass(double freq, double q);
  void highpass(double freq, double q);
  void bandpass(double freq, double q);  // peak gain 1
  double run(double x);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A smoothly varying random value (noise through a one-pole low-pass), for textures.
class Drift {
 public:
  Drift(uint64_t seed, double rate_hz) : noise_(seed), rate_hz_(rate_hz) {}
  double next();

 private:
  Noise noise_;
  double rate_hz_;
  double a_ = 0, b_ = 0;
};

// Exponential decay with time constant `tau_ms`, after a linear attack of `attack_ms`.
double strike(double t_ms, double attack_ms, double tau_ms);

// Raised-cosine ramp from 0 (at t <= 0) to 1 (at t >= length).
double ramp(double t_ms, double length_ms);

// Scales `b` so that its largest magnitude is `peak`.
void normalise(Buffer& b, double peak);

}  // namespace sfx
