#include "game/juqing/events/_41_KaiChangBai.h"

#include "game/juqing/events/first_event.h"

namespace veskora {

void _41_KaiChangBai::built() {
    if (opensMode(*this, Mode::MainGame) && services.movie) services.movie("KaiChangBai");
}

}  // namespace veskora
