/*
 * Builds each effect sample by sample from seeded noise, filters, sine tones and strike envelopes,
 * with times in milliseconds from the start of the stretch. Each effect then passes through gate,
 * which zeroes everything before its onset and after its end. Each is then normalised to its own
 * peak, so the level is set after the silence is cut.
 */
#include "effects.h"

#include <algorithm>
#include <cmath>

namespace sfx {
namespace {

// Converts a sample index to milliseconds: at 44100 Hz, sample 441 is 10 ms.
double ms_at(int i) { return i * 1000.0 / kRate; }

// Keeps the sound between `from_ms` and `to_ms` of the stretch, fading in and out over the given
// lengths, and silences everything outside.
void gate(Buffer& b, double from_ms, double to_ms, double fade_in_ms, double fade_out_ms) {
  for (int i = 0; i < static_cast<int>(b.size()); ++i) {
    const double t = ms_at(i);
    // The product of the two ramps is zero wherever either side is outside the window, and it is 1
    // only once both fades are complete.
    b[i] *= ramp(t - from_ms, fade_in_ms) * ramp(to_ms - t, fade_out_ms);
  }
}

double tone(double t_ms, double freq) { return std::sin(2 * kPi * freq * t_ms / 1000.0); }

struct Mode {
  double freq, amp, tau_ms;
};

}  // namespace

Buffer card_snap(int n) {
  constexpr double kOnset = 5, kEnd = 138;
  Buffer b(n);
  Noise noise(0x5eed01);
  Biquad hp, bp, dull;
  hp.highpass(1200, 0.7);
  bp.bandpass(3200, 0.9);
  dull.lowpass(900, 0.7);
  for (int i = 0; i < n; ++i) {
    // Shifting by the onset makes the crack start at 5 ms; the slap and the thump begin 5 ms after
    // it.
    const double t = ms_at(i) - kOnset;
    const double x = noise.white();
    const double crack = bp.run(hp.run(x)) * strike(t, 0.4, 8);
    const double slap = dull.run(x) * strike(t - 5, 1.0, 20) * 0.9;
    const double thump = tone(t, 150) * strike(t - 5, 1.5, 24) * 0.22;
    b[i] = crack * 2.2 + slap + thump;
  }
  gate(b, kOnset, kEnd, 0.3, 40);
  normalise(b, 0.85);
  return b;
}

Buffer card_flung(int n) {
  constexpr double kOnset = 8, kFlight = 1450, kLanding = 1530, kEnd = 2110;
  Buffer b(n);
  Noise noise(0x5eed02);
  Biquad air, air2, body, land, slide;
  body.lowpass(500, 0.7);
  land.bandpass(1800, 1.0);
  slide.lowpass(1400, 0.7);
  double spin_phase = 0;
  for (int i = 0; i < n; ++i) {
    const double t = ms_at(i);
    const double x = noise.white();
    double v = 0;
    const double pos = (t - kOnset) / kFlight;
    if (pos > 0 && pos < 1) {
      // Rising and falling pitch of the air as the card passes, and the flutter of its spin.
      const double pass = std::exp(-std::pow((pos - 0.5) / 0.22, 2));
      air.bandpass(550 + 1900 * pass, 1.3);
      air2.bandpass(1100 + 3200 * pass, 2.0);
      const double swell = std::pow(std::sin(kPi * pos), 1.6);
      // The spin slows from 24 to 14 turns a second; flutter dips the level to 0.45 once a turn.
      spin_phase += (24 - 10 * pos) / kRate;
      const double flutter = 1.0 - 0.55 * (0.5 + 0.5 * std::sin(2 * kPi * spin_phase));
      // Only here do air, air2 and body run, so their state holds still outside the flight.
      v = (air.run(x) * 1.2 + air2.run(x) * 0.5 + body.run(x) * 0.35) * swell * flutter;
    }
    const double tl = t - kLanding;
    v += land.run(x) * strike(tl, 0.6, 14) * 0.9;
    v += tone(tl, 125) * strike(tl, 1.5, 30) * 0.18;
    v += slide.run(x) * strike(tl - 8, 25, 140) * 0.3;
    b[i] = v;
  }
  gate(b, kOnset, kEnd, 5, 80);
  normalise(b, 0.7);
  return b;
}

Buffer table_knock(int n) {
  constexpr double kOnset = 5, kEnd = 158;
  // Resonances of a wooden board, each dying away faster than the one below it.
  constexpr Mode kModes[] = {
      {205, 1.0, 40}, {468, 0.65, 22}, {815, 0.4, 13}, {1340, 0.22, 8}, {2280, 0.12, 4}};
  Buffer b(n);
  Noise noise(0x5eed03);
  Biquad click;
  click.lowpass(4000, 0.7);
  for (int i = 0; i < n; ++i) {
    const double t = ms_at(i) - kOnset;
    // The click decays in 1.6 ms, leaving the board's modes to ring.
    double v = click.run(noise.white()) * strike(t, 0.2, 1.6) * 0.9;
    for (const Mode& m : kModes) v += m.amp * tone(t, m.freq) * strike(t, 0.3, m.tau_ms);
    b[i] = v;
  }
  gate(b, kOnset, kEnd, 0.2, 30);
  normalise(b, 0.9);
  return b;
}

Buffer card_slide(int n) {
  constexpr double kOnset = 8, kLength = 600, kEnd = 652;
  Buffer b(n);
  Noise noise(0x5eed04);
  Drift grain(0x5eed05, 45);
  Biquad hp, bp, lp;
  hp.highpass(280, 0.7);
  lp.lowpass(3500, 0.7);
  for (int i = 0; i < n; ++i) {
    const double t = ms_at(i) - kOnset;
    const double pos = t / kLength;
    // The card slows down: the rub drops in pitch and the cloth's grain catches more.
    bp.bandpass(1700 - 900 * std::clamp(pos, 0.0, 1.0), 0.6);
    const double texture = 1.0 + 1.8 * grain.next();
    // Rises over the first 45 ms, holds, then falls from 380 ms to silence at 600 ms.
    const double envelope = ramp(t, 45) * (1.0 - ramp(t - 380, 220));
    b[i] = lp.run(bp.run(hp.run(noise.white()))) * texture * envelope;
  }
  gate(b, kOnset, kEnd, 5, 40);
  normalise(b, 0.55);
  return b;
}

Buffer again_chime(int n) {
  constexpr double kOnset = 6, kEnd = 800;
  constexpr double kFirstHz = 880.0, kSecondHz = 659.26;  // A5 falling to E5
  constexpr double kSecondAt = 240;
  // A soft bell: the partials above the fundamental fade first.
  constexpr Mode kPartials[] = {{1.0, 1.0, 330}, {2.0, 0.32, 160}, {3.0, 0.1, 90}, {5.4, 0.05, 30}};
  Buffer b(n);
  for (int i = 0; i < n; ++i) {
    const double t = ms_at(i) - kOnset;
    double v = 0;
    for (const Mode& m : kPartials) {
      v += m.amp * tone(t, kFirstHz * m.freq) * strike(t, 2, m.tau_ms);
      // strike is zero for negative times, so the second note sounds only from 240 ms; with a
      // factor of 2.0, the second partial of 880 Hz sounds at 1760 Hz.
      v += m.amp * tone(t - kSecondAt, kSecondHz * m.freq) * strike(t - kSecondAt, 2, m.tau_ms);
    }
    b[i] = v;
  }
  gate(b, kOnset, kEnd, 1, 160);
  normalise(b, 0.6);
  return b;
}

}  // namespace sfx
