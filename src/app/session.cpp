/*
 * Gathers the stores, audio, renderer, seed and start date into one services object, builds the
 * runtime from it, then boots the game. Booting comes last because the hook gets the runtime with
 * its platform flag and portal already set.
 */
#include "app/session.h"

#include "platform/file_store.h"

namespace veskora {

Session::Session(const LaunchOptions& opts, const GameHooks& hooks, std::shared_ptr<rt::AudioBackend> audio,
                 int64_t defaultDateMs, std::ostream& out, std::ostream& err)
    : renderer_(std::make_shared<render::Renderer>()) {
    rt::Services services;
    services.stores = std::make_shared<platform::FileStoreBackend>(
        platform::dataDirectory(opts.dataDir), err,
        opts.dataDirDisposable ? platform::FileStoreBackend::Writes::Unsynced : platform::FileStoreBackend::Writes::Durable);
    services.audio = std::move(audio);
    services.graphics = renderer_;
    services.seed = opts.seed;
    services.startDateMs = opts.dateMs.value_or(defaultDateMs);
    runtime_ = std::make_unique<rt::Runtime>(std::move(services));
    runtime_->host().android = opts.android;
    if (opts.portal) {
        portal_ = std::make_unique<platform::PrintingPortal>(out);
        // The runtime gets a bare pointer; the session owns the portal, declared before the
        // runtime and so destroyed after it.
        runtime_->portal = portal_.get();
    }
    hooks.boot(*runtime_, opts);
}

Session::~Session() { runtime_->writeAllStores(); }

}  // namespace veskora
