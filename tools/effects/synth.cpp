/*
 * Implements the shared sound blocks. Filters and drifts keep their state per object, so each
 * effect creates its own and feeds them one sample at a time.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace sfx {

double Noise::white() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // A xorshift step; the top 53 bits over 2^52 give [0, 2), which is shifted to [-1, 1).
  return static_cast<double>(state_ >> 11) / static_cast<double>(1ULL << 52) - 1.0;
}

void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  // Dividing everything by a0 once here lets run do no division.
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

void Biquad::lowpass(double freq, double q) {
  const double w = 2 * kPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::highpass(double freq, double q) {
  const double w = 2 * kPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::bandpass(double freq, double q) {
  const double w = 2 * kPi * freq / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

double Biquad::run(double x) {
  // Direct form I: the history is kept as raw inputs and outputs, so retuning between samples
  // keeps it.
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

double Drift::next() {
  // For a 45 Hz drift, k is about 0.0064; two such one-pole stages in a row smooth the noise
  // further.
  const double k = 1.0 - std::exp(-2 * kPi * rate_hz_ / kRate);
  a_ += k * (noise_.white() - a_);
  b_ += k * (a_ - b_);
  return b_;
}

double strike(double t_ms, double attack_ms, double tau_ms) {
  if (t_ms < 0) return 0;
  if (t_ms < attack_ms) return t_ms / attack_ms;
  return std::exp(-(t_ms - attack_ms) / tau_ms);
}

double ramp(double t_ms, double length_ms) {
  if (t_ms <= 0) return 0;
  if (t_ms >= length_ms) return 1;
  return 0.5 - 0.5 * std::cos(kPi * t_ms / length_ms);
}

void normalise(Buffer& b, double peak) {
  double top = 0;
  for (double v : b) top = std::max(top, std::abs(v));
  // An all-silent buffer is left as it is rather than divided by zero.
  if (top == 0) return;
  for (double& v : b) v *= peak / top;
}

}  // namespace sfx
