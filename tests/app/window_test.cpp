// The window on SDL's dummy video driver: what is presented, and when.
#include "app/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "content/builders.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {
namespace {

// Fixture for the tests below: refresh() tells whether it presented the stage, and the tests
// compare that answer before and after a change. Members are destroyed in reverse order of
// declaration, so the view goes before the window and the renderer it was handed by reference;
// keep that order when adding one.
class StageViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string why;
        // A failed open ends SetUp here with the reason, and gtest then skips the test body, so no
        // test runs without a view.
        window = platform::SdlWindow::open("test", why);
        ASSERT_TRUE(window) << why;
        view = std::make_unique<StageView>(*window, *renderer);
        auto& lib = runtime.library();
        lib.define("Box").drawing = {content::box(0, 0, 40, 30, 0xFF3366AA, "箱")};
        // Frame 1 of Lamp gets no drawing, so a step to frame 2 changes the picture. The stopAt(1)
        // below keeps the clip from getting there by itself.
        lib.define("Lamp").frame(2).drawing = {content::box(0, 0, 10, 10, 0xFFFFFF00)};
        lib.define("Lamp").stopAt(1);
        // Both frames get the same box, which lets a case change the current frame without
        // changing the picture.
        for (int f = 1; f <= 2; ++f) lib.define("Twins").frame(f).drawing = {content::box(0, 0, 10, 10, 0xFF00FF00)};
        lib.define("Twins").stopAt(1);
        build();
    }
    // A fresh stage: a box, a resting two-frame clip, one whose two frames are drawn alike, a box
    // and a two-frame clip in a hidden container and in a fully transparent one, a text field.
    void build() {
        // Emptying the stage first lets this run again within a test, once for each case, so that
        // no case starts from the change of the one before.
        auto& lib = runtime.library();
        while (runtime.stage().numChildren()) runtime.stage().removeChildAt(0);
        box = lib.create("Box");
        lamp = lib.create<rt::Clip>("Lamp");
        twins = lib.create<rt::Clip>("Twins");
        hidden = std::make_shared<rt::Container>();
        hidden->visible = false;
        faded = std::make_shared<rt::Container>();
        faded->alpha = 0;
        // Both containers get the box at index 0 and the lamp at index 1; the cases below reach
        // them by these indices.
        for (auto& under : {hidden, faded}) {
            under->addChild(lib.create("Box"));
            under->addChild(lib.create("Lamp"));
        }
        field = std::make_shared<rt::TextField>();
        field->setText("门");
        for (const rt::Ptr& o : {box, rt::Ptr(lamp), rt::Ptr(twins), rt::Ptr(hidden), rt::Ptr(faded), rt::Ptr(field)})
            runtime.stage().addChild(o);
    }

    std::shared_ptr<render::Renderer> renderer = std::make_shared<render::Renderer>();
    rt::Runtime runtime{rt::Services{.graphics = renderer}};
    std::unique_ptr<platform::SdlWindow> window;
    std::unique_ptr<StageView> view;
    rt::Ptr box;
    std::shared_ptr<rt::Clip> lamp, twins;
    std::shared_ptr<rt::Container> hidden, faded;
    std::shared_ptr<rt::TextField> field;
};

TEST_F(StageViewTest, AnUnchangedStageIsNotPresentedAgain) {
    EXPECT_TRUE(view->refresh(runtime));
    EXPECT_FALSE(view->refresh(runtime));
    runtime.runFrames(5);  // every clip rests: nothing moves
    EXPECT_FALSE(view->refresh(runtime));
}

TEST_F(StageViewTest, OneChangeIsPresentedOnce) {
    struct Case {
        const char* what;
        // The lambdas reach box, lamp and the others through the fixture when they run, not when
        // the table is made, so they act on the objects of the latest build().
        std::function<void()> change;
        bool shows;
    } cases[] = {
        {"x", [&] { box->x += 1; }, true},
        {"alpha", [&] { box->alpha = 0.5; }, true},
        {"visible", [&] { box->visible = false; }, true},
        {"tint", [&] { box->tint = rt::Tint{0xFF0000, 0.5}; }, true},
        {"brightness", [&] { box->brightness = 0.2; }, true},
        {"scale", [&] { box->scaleX = 2; }, true},
        {"added", [&] { runtime.stage().addChild(runtime.library().create("Box")); }, true},
        {"removed", [&] { runtime.stage().removeChild(box.get()); }, true},
        {"to the top", [&] { runtime.stage().toTop(box.get()); }, true},
        {"frame", [&] { lamp->gotoAndStop(2); }, true},
        {"text", [&] { field->setText("门开了"); }, true},
        {"text colour", [&] { field->textColor = 0xFF0000; }, true},
        {"the same x", [&] { box->x = box->x; }, false},
        {"the same text", [&] { field->setText("门"); }, false},
        {"the same frame", [&] { lamp->gotoAndStop(1); }, false},
        {"a frame drawn as the one before", [&] { twins->gotoAndStop(2); }, false},
        {"a move under a hidden parent", [&] { hidden->childAt(0)->x = 99; }, false},
        {"a move under a transparent parent", [&] { faded->childAt(0)->x = 99; }, false},
        {"a frame under a hidden parent", [&] { std::static_pointer_cast<rt::Clip>(hidden->childAt(1))->gotoAndStop(2); }, false},
        {"a frame under a transparent parent", [&] { std::static_pointer_cast<rt::Clip>(faded->childAt(1))->gotoAndStop(2); }, false},
        {"a child added under a transparent parent", [&] { faded->addChild(runtime.library().create("Box")); }, false},
        {"the transparent parent shown", [&] { faded->alpha = 0.5; }, true},
    };
    // Each case starts from a fresh stage that has been presented once. After the change,
    // refresh() must answer as the table says, and a second call must answer false: a visible
    // change is presented once, an invisible one not at all. The assertion also expects a rebuilt
    // stage to be presented when it looks like the last one, as after "the same x".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        build();
        ASSERT_TRUE(view->refresh(runtime));
        c.change();
        EXPECT_EQ(view->refresh(runtime), c.shows);
        EXPECT_FALSE(view->refresh(runtime));
    }
}

TEST_F(StageViewTest, AWindowThatLostItsPictureShowsItAgain) {
    ASSERT_TRUE(view->refresh(runtime));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    // The event goes through SDL's own queue, so pumpEvents() has to pick it up as it would a real
    // one. The stage itself has not changed: the refresh that follows presents only because of the
    // event.
    SDL_PushEvent(&e);
    ASSERT_TRUE(window->pumpEvents(runtime));
    EXPECT_TRUE(view->refresh(runtime));
    EXPECT_FALSE(view->refresh(runtime));
}

// Where the video driver has cursors (a real display; the dummy driver has none), the window
// shows the system arrow from the start, not whatever the display shows where none is set.
TEST_F(StageViewTest, TheWindowShowsTheArrowFromTheStart) {
    SDL_Cursor* probe = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    if (!probe) GTEST_SKIP() << "no cursors on this video driver";
    // The probe was never made the current cursor, so freeing it does not alter what the check
    // below reads.
    SDL_FreeCursor(probe);
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
}

}  // namespace
}  // namespace veskora
