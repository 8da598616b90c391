#include "game/common/autosave.h"

#include <utility>

namespace veskora {
namespace {

std::function<void()>& writer() {
    static std::function<void()> w;
    return w;
}

}  // namespace

void takeAutoSave() {
    if (writer()) writer()();
}

void setAutoSaveWriter(std::function<void()> w) { writer() = std::move(w); }

}  // namespace veskora
