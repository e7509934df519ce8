// The five effects of the recording. Each returns exactly `n` samples: silence, the sound with
// short fades, and silence again, so that playing one stretch never reaches into the next.
#pragma once

#include "synth.h"

namespace sfx {

Buffer card_snap(int n);    // a card put down on the cloth
Buffer card_flung(int n);   // Volo: a card whirled through the air, landing
Buffer table_knock(int n);  // Busso: a knuckle on the wooden table
Buffer card_slide(int n);   // Striscio: a card dragged across the cloth
Buffer again_chime(int n);  // tied dealer draw: two falling notes

}  // namespace sfx
