/*
 * Runs the fast-forward button on the top clip. Each frame f() starts or resets its animation
 * according to whether the current passage was seen before, and a click on it sets the shared
 * Plot::auto_. The "end" frame serves as the idle state.
 */
#include "game/juqing/common/kuai_jin.h"

#include "game/common/screen.h"
#include "game/juqing/plot.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

// Without a top clip no handler is registered, so mc stays null and is not touched.
KuaiJin::KuaiJin(std::shared_ptr<rt::Clip> top) : top_(top) {
    if (!top) return;
    mc = rt::Runtime::current().library().create<rt::Clip>("KuaiJin");
    mc->name = "KuaiJin";
    mc->x = kX;
    mc->y = kY;
    mc->gotoAndStop("end");
    top->addChild(mc);
    top->addListener(rt::EventType::MouseUp, this, [this](const rt::Event& e) { mouseUp(e); });
    top->addFrameListener(this, [this] { f(); });
}

KuaiJin::~KuaiJin() { remove(); }

bool KuaiJin::idle() const { return mc->currentLabel() == "end"; }

void KuaiJin::remove() {
    auto top = top_.lock();
    if (!top || !rt::Runtime::exists()) return;
    top->removeListener(rt::EventType::MouseUp, this);
    top->removeFrameListener(this);
    if (mc && mc->parent() == top.get()) top->removeChild(mc.get());
    top_.reset();
}

void KuaiJin::mouseUp(const rt::Event& e) {
    if (!mc->hitTestPoint(e.stageX, e.stageY, true)) return;
    Plot::auto_ = true;
    mc->gotoAndStop("end");
    if (auto marker = Screen::child(ui::kTextEnd)) marker->alpha = 0;
}

void KuaiJin::f() {
    const Plot* running = plot(Plot::now_plot);
    if (running && Plot::seenCount(Plot::now_plot, running->index) >= 1) {
        // Starting only from idle keeps a running animation from restarting every frame.
        if (idle() && !Plot::auto_ && Plot::now_plot != kNoOffer) mc->gotoAndPlay(1);
    } else {
        // Reaching an unseen passage also cancels fast-forward already in progress.
        Plot::auto_ = false;
        mc->gotoAndStop("end");
    }
}

}  // namespace veskora
