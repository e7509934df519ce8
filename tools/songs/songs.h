// The game's songs, each built from its note lists.
#pragma once

#include "smf.h"

namespace songs {

smf::Song tarantella();  // fast, 6/8, A minor with a turn to the major
smf::Song serenata();    // slow, 3/4, F major, mandolin tremolo
smf::Song barcarola();   // rocking, 6/8, G major

}  // namespace songs
