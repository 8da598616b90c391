/*
 * Plays the opening cut-scene once the event has started itself, provided a movie service is set.
 */
#include "game/juqing/events/_41_KaiChangBai.h"

#include "game/common/services.h"
#include "game/juqing/events/first_event.h"

namespace veskora {

void _41_KaiChangBai::built() {
    if (opensMode(*this, Mode::MainGame) && Services::movie) Services::movie("KaiChangBai");
}

}  // namespace veskora
