// The story panel: portraits by layout and expression, window portraits, the story picture
// with its cover, the black and white screens, and their fades.
#include <algorithm>
#include <memory>
#include <string>

#include "game/common/screen.h"
#include "game/common/states.h"
#include "game/juqing/common/show_text.h"
#include "game/juqing/plot.h"
#include "game/juqing/story_tables.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

constexpr double kEps = 1e-6;  // alpha steps of 0.1 and 0.05 add up with rounding
constexpr double kPortraitMs = 30, kPortraitStep = 0.1;
constexpr double kPictureMs = 50, kPictureStep = 0.05;
constexpr double kCovered = 1.5;  // a fade that covers the screen runs on to here, then stands at 1

std::string panel(const std::string& part) { return std::string(ui::kStory) + "." + part; }

rt::Clip* picture() { return Screen::clip(panel("pic")); }
std::shared_ptr<rt::DisplayObject> cover() { return Screen::child(panel("pic.black")); }
std::shared_ptr<rt::DisplayObject> screenOverlay() { return Screen::child(panel("black")); }
rt::Clip* window(int k) { return Screen::clip(panel("wrw.mc") + std::to_string(k)); }

bool blank(const NoteEntry& slot) { return !slot.isArray() || slot.size() == 0; }

}  // namespace

std::string Plot::pictureShown() {
    auto overlay = screenOverlay();
    if (overlay && overlay->alpha > kEps)
        return overlay->tint && overlay->tint->rgb == 0xFFFFFF ? kWhiteScreen : kBlackScreen;
    rt::Clip* pic = picture();
    return pic && pic->currentFrame() != 1 ? pic->currentLabel() : "";
}

rt::Clip* Plot::slotClip(int k) {
    const int n = int(arr_man.size());
    return n > 0 ? Screen::clip(panel("rw.rw") + std::to_string(n * k)) : nullptr;
}

void Plot::flashShowMan() {
    for (int k = 1; k <= int(arr_man.size()); ++k)
        if (arr_man[size_t(k) - 1] >= 0)
            if (rt::Clip* slot = slotClip(k)) slot->alpha = 1;
}

void Plot::flashHideMan() {
    for (int k = 1; k <= int(arr_man.size()); ++k)
        if (rt::Clip* slot = slotClip(k)) slot->alpha = 0;
}

void Plot::windowsEmpty() {
    for (int k = 1; k <= window_total; ++k)
        if (rt::Clip* place = window(k)) place->gotoAndStop(1);
}

// A new layout: characters shown before keep showing, the others fade in.
void Plot::showMan(const NoteEntry& layout) {
    const std::vector<int> before = arr_man;
    const int n = int(layout.size());
    arr_man.assign(size_t(n), -1);
    if (auto* layer = Screen::clip(panel("rw"))) layer->gotoAndStop(n);
    for (int k = 1; k <= n; ++k) {
        rt::Clip* slot = slotClip(k);
        const NoteEntry& filled = layout[size_t(k) - 1];
        if (blank(filled)) {
            if (slot) slot->gotoAndStop(1);
            continue;
        }
        const int c = filled[0].asInt();
        if (c == 2)  // character 2 stands before the dark red background
            if (rt::Clip* pic = picture()) {
                pic->gotoAndStop("深红背景");
                if (auto shade = cover()) shade->alpha = 0;
            }
        arr_man[size_t(k) - 1] = c;
        if (!slot) continue;
        slot->gotoAndStop(c + 1);
        if (auto face = slot->child<rt::Clip>("mc")) face->gotoAndStop(filled[1].asText());
        slot->alpha = std::find(before.begin(), before.end(), c) != before.end() ? 1 : 0;
    }
    startFade(kPortraitMs, [this] { return f_time(true); });
}

// One tick of a portrait fade: in, every slot up to 1; out, every slot not kept down to 0.
bool Plot::f_time(bool fadeIn) {
    bool done = true;
    for (int k = 1; k <= int(arr_man.size()); ++k) {
        rt::Clip* slot = slotClip(k);
        if (!slot) continue;
        const bool kept = size_t(k) <= keepMan.size() && keepMan[size_t(k) - 1] == 1;
        if (fadeIn || kept) {
            slot->alpha = fadeIn ? std::min(1.0, slot->alpha + kPortraitStep) : 1;
            if (slot->alpha >= 1 - kEps) slot->alpha = 1;
            done = done && slot->alpha == 1;
        } else {
            slot->alpha = std::max(0.0, slot->alpha - kPortraitStep);
            if (slot->alpha <= kEps) slot->alpha = 0;
            done = done && slot->alpha == 0;
        }
    }
    if (!done) return false;
    if (!fadeIn) {
        // Faded portraits leave the layout, so the next step does not show them again.
        bool anyKept = false;
        for (size_t k = 0; k < arr_man.size(); ++k) {
            if (k < keepMan.size() && keepMan[k] == 1) anyKept = true;
            else arr_man[k] = -1;
        }
        if (!anyKept) arr_man.clear();
        keepMan.clear();
    }
    settle(Activity::Fade);
    endAfterFade();
    return true;
}

// A passage that ends with a layout or a fade-out of portraits ends with the fade.
void Plot::endAfterFade() {
    if (pending_.empty() && now_plot == plot_index && entryKind(entryAt(num + 1)) == EntryKind::End) end();
}

// The portraits fade out, but those whose slots the mask fills (no mask: none of them).
void Plot::fadeOutMan(const NoteEntry* mask) {
    busy(Activity::Fade, Story::Crossing);
    keepMan.assign(arr_man.size(), 0);
    for (size_t k = 0; mask && k < arr_man.size() && k < mask->size(); ++k) keepMan[k] = blank((*mask)[k]) ? 0 : 1;
    startFade(kPortraitMs, [this] { return f_time(false); });
}

void Plot::showPic(const NoteEntry& entry) {
    flashHideMan();
    arr_man.clear();
    windowsEmpty();
    const NoteEntry& label = entry[1];
    const int mode = entry.size() > 2 ? entry[2].asInt() : 0;
    if (label.isText() && (label.asText() == kBlackScreen || label.asText() == kWhiteScreen))
        return showBlack(label.asText() == kWhiteScreen, mode != 0);
    if (auto overlay = screenOverlay()) overlay->alpha = 0;
    rt::Clip* pic = picture();
    if (pic) {
        if (label.isNumber()) pic->gotoAndStop(label.asInt());
        else pic->gotoAndStop(label.asText());
    }
    if (mode) {
        picMode = mode;
        if (auto shade = cover()) shade->alpha = 0;
        return;
    }
    picMode = 0;
    if (auto shade = cover()) shade->alpha = 1;
    busy(Activity::Fade, Story::Busy);
    auto wait = std::make_shared<AnimationWait>([] { return Screen::child(panel("pic.mc")); });
    startFade(kPictureMs, [wait] {
        if (auto shade = cover()) {
            shade->alpha = std::max(0.0, shade->alpha - kPictureStep);
            if (shade->alpha > kEps) return false;
            shade->alpha = 0;
        }
        if (!wait->settled()) return false;
        settle(Activity::Fade);
        return true;
    });
}

void Plot::hidePic() {
    rt::Clip* pic = picture();
    if (picMode == 1) {
        if (pic) pic->gotoAndStop(1);
        return;
    }
    busy(Activity::Fade, Story::Busy);
    startFade(kPictureMs, [] {
        auto shade = cover();
        if (shade && (shade->alpha += kPictureStep) < kCovered - kEps) return false;
        if (shade) shade->alpha = 1;
        if (rt::Clip* shown = picture()) shown->gotoAndStop(1);
        settle(Activity::Fade);
        return true;
    });
}

void Plot::showBlack(bool white, bool atOnce) {
    auto overlay = screenOverlay();
    if (overlay) overlay->tint = rt::Tint{white ? 0xFFFFFFu : 0x000000u, 1};
    if (atOnce) {
        if (overlay) overlay->alpha = 1;
        return;
    }
    busy(Activity::Fade, Story::Busy);
    if (overlay) overlay->alpha = 0;
    startFade(kPictureMs, [] {
        auto shown = screenOverlay();
        if (shown && (shown->alpha += kPictureStep) < kCovered - kEps) return false;
        if (shown) shown->alpha = 1;
        settle(Activity::Fade);
        return true;
    });
}

void Plot::hideBlack() {
    flashHideMan();
    if (rt::Clip* pic = picture()) pic->gotoAndStop(1);
    auto overlay = screenOverlay();
    if (picMode == 1) {
        if (overlay) overlay->alpha = 0;
        return;
    }
    busy(Activity::Fade, Story::Busy);
    startFade(kPictureMs, [] {
        auto shown = screenOverlay();
        if (shown) {
            shown->alpha = std::max(0.0, shown->alpha - kPictureStep);
            if (shown->alpha > kEps) return false;
            shown->alpha = 0;
        }
        settle(Activity::Fade);
        return true;
    });
}

// The empty entry takes away, first that applies: the screen, the picture, or the portraits
// (before a new layout: at once when it fills every slot, else it is a mask of those that stay).
void Plot::clear() {
    zt = Story::Busy;
    if (auto* tt = Screen::text(ui::kMessage)) tt->setText("");
    windowsEmpty();
    auto overlay = screenOverlay();
    rt::Clip* pic = picture();
    if (overlay && overlay->alpha >= 1 - kEps) {
        hideBlack();
    } else if (pic && pic->currentFrame() != 1) {
        hidePic();
    } else if (const NoteEntry& next = entryAt(num + 1); entryKind(next) == EntryKind::Layout) {
        ++num;
        const bool mask = std::any_of(next.arr().begin(), next.arr().end(), blank);
        if (mask) return fadeOutMan(&next);
        flashHideMan();
        busy(Activity::Fade, Story::Busy);
        showMan(next);
    } else {
        fadeOutMan(nullptr);
    }
    if (pending_.empty()) zt = Story::WaitsForClick;  // taken away at once
}

void Plot::showWindowMan(const NoteEntry& entry) {
    for (int k = 1; k < int(entry.size()) && k <= window_total; ++k) {
        const NoteEntry& c = entry[size_t(k)];
        if (c.isText() && c.asText().empty()) continue;
        if (rt::Clip* place = window(k)) place->gotoAndStop(c.asInt() + 1);
    }
}

}  // namespace veskora
