#pragma once
#include <memory>
#include <ostream>

#include "app/game_hooks.h"
#include "app/launch.h"
#include "platform/portal.h"
#include "render/renderer.h"
#include "runtime/runtime.h"

namespace veskora {

// One run of the game: a runtime wired to its services as the options say, booted.
// Every store is written when the session ends, however the run ends.
class Session {
public:
    Session(const LaunchOptions& opts, const GameHooks& hooks, std::shared_ptr<rt::AudioBackend> audio,
            int64_t defaultDateMs, std::ostream& out, std::ostream& err);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    rt::Runtime& runtime() { return *runtime_; }
    render::Renderer& renderer() { return *renderer_; }

private:
    std::shared_ptr<render::Renderer> renderer_;
    std::unique_ptr<platform::PrintingPortal> portal_;
    std::unique_ptr<rt::Runtime> runtime_;
};

}  // namespace veskora
