/*
 * Finds parts of the screen held in Screen::MC by path and reads or changes them, with null as the
 * answer when the screen, the part or the expected type is absent. KeptPart saves repeated lookups
 * by holding a result until its mark on the screen lapses. The last two functions take the screen
 * as an argument instead of using MC.
 */
#include "game/common/screen.h"

#include <utility>

#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {

std::shared_ptr<rt::Clip> Screen::MC;

std::string ui::choice(int k) { return "s" + std::to_string(k); }

std::shared_ptr<rt::DisplayObject> Screen::child(const std::string& path) { return MC ? MC->find(path) : nullptr; }

rt::Clip* Screen::clip(const std::string& path) { return dynamic_cast<rt::Clip*>(child(path).get()); }

rt::DisplayObject* KeptPart::get() {
    // A lookup that found nothing is kept too, so a null part_ is answered without searching
    // again; a part that was found must also still be alive, since found_ does not own it.
    if (mark_.holds(Screen::MC.get()) && (!part_ || !found_.expired())) return part_;
    found_ = Screen::child(path_);
    part_ = found_.lock().get();
    mark_.set(Screen::MC.get());
    return part_;
}

KeptParts::KeptParts(std::vector<std::string> paths) : paths_(std::move(paths)) {
    // Each KeptPart keeps only the character pointer, so it must point into the member paths_,
    // which is const and never copied, not into the moved-from parameter.
    for (const std::string& path : paths_) parts_.emplace_back(path.c_str());
}

KeptParts::KeptParts(const std::string& prefix, int last) : KeptParts([&] {
    std::vector<std::string> paths;
    for (int n = 1; n <= last; ++n) paths.push_back(prefix + std::to_string(n));
    return paths;
}()) {}

rt::Clip* Screen::viewLayer() {
    // Asked about a hundred times a click: the cast is done again only when the part or any
    // child list changed.
    static KeptPart layer(ui::kViewLayer);
    static rt::ChildListMark cast;
    static rt::Clip* clip = nullptr;
    rt::DisplayObject* part = layer.get();
    if (!cast.holds(part)) {
        cast.set(part);
        clip = dynamic_cast<rt::Clip*>(part);
    }
    return clip;
}

rt::TextField* Screen::text(const std::string& path) { return dynamic_cast<rt::TextField*>(child(path).get()); }

bool Screen::hits(const std::string& path, double x, double y, bool shape) {
    auto obj = child(path);
    return obj && obj->hitTestPoint(x, y, shape);
}

void Screen::showMessage(const std::string& html) {
    if (auto* tt = text(ui::kMessage)) tt->setHtmlText(html);
}

void Screen::setText(const std::string& path, const std::string& text) {
    // The qualifier is needed because the parameter `text` hides the member function.
    if (auto* field = Screen::text(path)) field->setText(text);
}

void setText(rt::Container* in, const std::string& name, const std::string& text) {
    if (auto field = in ? in->child<rt::TextField>(name) : nullptr) field->setText(text);
}

void hidePlayPanels() {
    for (const char* part : {ui::kBar, ui::kSmallMap, ui::kRanks})
        if (auto shown = Screen::child(part)) shown->alpha = 0;
}

rt::Clip* viewOf(rt::Container* screen) {
    return screen ? dynamic_cast<rt::Clip*>(screen->child(ui::kView).get()) : nullptr;
}

rt::Clip* viewLayerOf(rt::Container* screen) {
    return screen ? dynamic_cast<rt::Clip*>(screen->find(ui::kViewLayer).get()) : nullptr;
}

}  // namespace veskora
