/*
 * Gives the runtime tests a common base with a Runtime and a log of their own for each test. The
 * helpers build scripts, placements, boxes and clips from short arguments; scripts and probes
 * append to the log, which tests compare in order.
 */
#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/runtime.h"
#include "runtime/text.h"
#include "runtime/timer.h"

namespace veskora::rt::testing {

// A fresh runtime per test, and a log that probes append to.
class RuntimeTest : public ::testing::Test {
protected:
    // Only one Runtime may exist at a time, so a test that needs its own Services cannot use this
    // fixture.
    Runtime rt;
    std::vector<std::string> log;

    Library& lib() { return rt.library(); }
    std::function<void()> probe(std::string what) {
        // The text is copied, but the log is reached through the fixture, so the callback must not
        // run after the test object is gone.
        return [this, what] { log.push_back(what); };
    }
    FrameScript logScript(std::string what) {
        return [this, what](Clip&) { log.push_back(what); };
    }
    // A clip of `symbol` on the stage.
    std::shared_ptr<Clip> onStage(const std::string& symbol) {
        // Frame 1 has been shown and its script has run by the time this function returns, so the
        // log may already have entries.
        auto clip = lib().create<Clip>(symbol);
        rt.stage().addChild(clip);
        return clip;
    }
    static Placement placed(std::string name, std::string symbol, double x = 0) {
        Placement p;
        p.name = std::move(name);
        p.symbol = std::move(symbol);
        p.x = x;
        return p;
    }
    static Box filled(Rect r, bool outline = false) {
        Box b;
        b.rect = r;
        b.outline = outline;
        return b;
    }
    static TextSpec textSpec(double w, double h, bool input = false, int maxChars = 0) {
        TextSpec t;
        t.width = w, t.height = h, t.input = input, t.maxChars = maxChars;
        return t;
    }
    // A box-drawn container at (x, y), w × h.
    static std::shared_ptr<Container> box(double x, double y, double w, double h, std::string name = {}) {
        auto c = std::make_shared<Container>();
        c->name = std::move(name);
        c->x = x, c->y = y;
        // The rectangle starts at the local origin, so scaling and rotation work from the box's
        // top left corner.
        c->drawing.push_back(filled(Rect::of(0, 0, w, h)));
        return c;
    }
};

}  // namespace veskora::rt::testing
