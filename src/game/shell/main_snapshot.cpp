/*
 * Writes the controller's state into the caller's JSON object: input state, on-screen text, clock
 * and catalogue sizes. Whatever is absent becomes null or 0, so the keys are the same with or
 * without a game.
 */
#include <nlohmann/json.hpp>

#include "game/juqing/plot.h"
#include "game/shell/main.h"
#include "game/shell/snapshot.h"
#include "game/shell/time.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {

namespace {

// Null means the screen has no such field; an empty string means the field is there but blank.
nlohmann::json screenText(const std::string& name) {
    auto field = Main::MC ? Main::MC->child<rt::TextField>(name) : nullptr;
    return field ? nlohmann::json(field->text()) : nlohmann::json(nullptr);
}

bool inGame() { return Main::_item != nullptr; }

}  // namespace

void addMainSnapshot(nlohmann::json& state) {
    // The input state is static and holds a number even without a game, hence the null.
    state["input"] = inGame() ? snapshotNumber(Main::zt) : nlohmann::json(nullptr);
    state["begin"] = Main::begin;
    state["message"] = screenText("tt");
    state["dialogue"] = screenText("td");
    nlohmann::json choices = nlohmann::json::array();
    // A missing line still takes its place as null, so s3 is at index 2 whatever the others hold.
    for (int k = 1; k <= 4; ++k) choices.push_back(screenText("s" + std::to_string(k)));
    state["choices"] = choices;
    state["clock"] = Time::s;
    state["waiting"] = Main::waiting != nullptr;
    auto count = [](const auto& array) { return array ? array->size() : size_t(0); };
    state["counts"] = {{"items", count(Main::_item)}, {"puzzles", count(Main::_miti)},
                       {"events", count(Main::_plot)}};
}

}  // namespace veskora
