// General MIDI program numbers (counted from zero) and drum notes the songs use.
#pragma once

namespace gm {

constexpr int kAccordion = 21;
constexpr int kNylonGuitar = 24;
constexpr int kSteelGuitar = 25;  // stands in for the mandolin
constexpr int kAcousticBass = 32;
constexpr int kViolin = 40;
constexpr int kCello = 42;
constexpr int kHarp = 46;
constexpr int kStrings = 48;
constexpr int kOboe = 68;
constexpr int kClarinet = 71;
constexpr int kFlute = 73;

constexpr int kTambourine = 54;

}  // namespace gm
