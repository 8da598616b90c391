#include "game/shell/snapshot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "game/shell/dialogs.h"
#include "game/shell/game.h"
#include "game/shell/main.h"
#include "game/shell/sounds.h"
#include "game/sl/sl.h"
#include "game/world/world_snapshot.h"
#include "runtime/runtime.h"
#include "runtime/store.h"

namespace veskora {
namespace {

nlohmann::json toJson(const rt::Value& v) {
    switch (v.type()) {
        case rt::Value::Type::Absent:
        case rt::Value::Type::Null: return nullptr;
        case rt::Value::Type::Bool: return v.asBool();
        case rt::Value::Type::Number: return snapshotNumber(v.asNumber());
        case rt::Value::Type::Text: return v.asText();
        case rt::Value::Type::Bytes: return {{"bytes", v.size()}};
        case rt::Value::Type::Array: {
            nlohmann::json out = nlohmann::json::array();
            for (const auto& entry : v.arr()) out.push_back(toJson(entry));
            return out;
        }
        case rt::Value::Type::Record: {
            nlohmann::json out = nlohmann::json::object();
            for (const auto& [key, entry] : v.rec()) out[key] = toJson(entry);
            return out;
        }
    }
    return nullptr;
}

nlohmann::json orNull(const std::optional<std::string>& s) { return s ? nlohmann::json(*s) : nlohmann::json(); }

// The symbol of the title dialog open on the root or the top clip, if any.
nlohmann::json openDialog() {
    const auto& symbols = titleDialogSymbols();
    for (rt::Container* layer : {static_cast<rt::Container*>(Main::ROOT), static_cast<rt::Container*>(Game::MC.get())}) {
        if (!layer) continue;
        for (const auto& obj : layer->children())
            if (std::find(symbols.begin(), symbols.end(), obj->symbol) != symbols.end()) return obj->symbol;
    }
    return nullptr;
}

}  // namespace

nlohmann::json snapshotNumber(double d) {
    if (d == std::trunc(d) && std::abs(d) < 9e15) return static_cast<int64_t>(d);
    return d;
}

nlohmann::json snapshot() {
    const bool live = rt::Runtime::exists();
    nlohmann::json place = {{"floor", nullptr}, {"room", nullptr}, {"cam", nullptr}, {"s_cam", nullptr}};
    nlohmann::json state = {
        {"title", snapshotNumber(Game::zt)},
        {"gameMode", Game::gameMode},
        {"cursor", live && rt::Runtime::current().cursor == rt::Cursor::Button ? "button" : "arrow"},
        {"input", nullptr},
        {"begin", nullptr},
        {"place", place},
        {"message", nullptr},
        {"dialogue", nullptr},
        {"choices", nullptr},
        {"clock", nullptr},
        {"music", orNull(Sounds::music())},
        {"ambience", orNull(Sounds::ambience())},
        {"effect", orNull(Sounds::effect())},
        {"profile", SL::s0 ? toJson(SL::s0->data) : nlohmann::json()},
        {"dialog", openDialog()},
    };
    addWorldSnapshot(state);
    addMainSnapshot(state);
    return state;
}

}  // namespace veskora
