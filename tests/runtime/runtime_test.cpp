/*
 * Checks the services around the stage, from host keys, date and random numbers to stores, sound
 * and bitmaps, and then the child lists and sizes of containers. Tests that can work with default
 * services use the fixture's Runtime. Those that need Services of their own, or a Runtime that
 * ends midway, are plain TESTs that build one themselves, since two cannot exist together.
 * Services are filled in first and then moved into the Runtime.
 */
#include <ctime>
#include <functional>

#include "runtime/runtime_fixture.h"

namespace veskora::rt::testing {
namespace {

using ::testing::ElementsAre;
using RuntimeServicesTest = RuntimeTest;

TEST_F(RuntimeServicesTest, OneRuntimeAtATime) {
    EXPECT_TRUE(Runtime::exists());
    EXPECT_EQ(&Runtime::current(), &rt);
    // The statement runs in a child process whose error output is matched against the text, so the
    // death does not touch this test or its rt.
    EXPECT_DEATH(Runtime second, "one Runtime at a time");
}

// What a lookup by name may keep: it stays good while no child list changes.
TEST_F(RuntimeServicesTest, EveryChangeToAChildListIsCounted) {
    auto holder = box(0, 0, 10, 10), a = box(0, 0, 1, 1), b = box(0, 0, 1, 1);
    // The steps build on one another: b stands at index 1 when it is first moved to 0, so the same
    // call again changes nothing, and the second removal finds a already gone.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool counted;
    } steps[] = {
        {"a child added", [&] { holder->addChild(a); }, true},
        {"another added", [&] { holder->addChild(b); }, true},
        {"a child moved", [&] { holder->setChildIndex(b.get(), 0); }, true},
        {"a child moved where it is", [&] { holder->setChildIndex(b.get(), 0); }, false},
        {"a child removed", [&] { holder->removeChild(a.get()); }, true},
        {"a removal of no child", [&] { holder->removeChild(a.get()); }, false},
        {"a move of a field", [&] { b->x = 5; }, false},
    };
    for (const Step& step : steps) {
        // Only whether the counter differs is checked, so one change may raise it by more than
        // one.
        const uint64_t before = childListChanges();
        step.act();
        EXPECT_EQ(childListChanges() != before, step.counted) << step.what;
    }
}

TEST(RuntimeLifeTest, ObjectsOutlivingTheRuntimeAreSafe) {
    std::shared_ptr<Container> kept;
    {
        Runtime rt;
        kept = std::make_shared<Container>();
        kept->addChild(std::make_shared<Container>());
        rt.stage().addChild(kept);
        // This listener is still registered when the Runtime ends, and kept is destroyed later,
        // when no Runtime exists, so neither step may rely on a current one.
        kept->addFrameListener(&rt, [] {});
    }
    EXPECT_FALSE(Runtime::exists());
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_FALSE(kept->onStage());
}

TEST_F(RuntimeServicesTest, HostListenersAreKeyedAndSnapshotted) {
    int a = 0, b = 0;
    rt.host().onKey(&a, [&](KeyEvent& e) {
        log.push_back(e.key == HostKey::Back ? "a back" : "a menu");
        e.preventDefault();
        // This drops b's key and deactivate listeners together. b was registered when the Back
        // event began, but must not run even for that event.
        rt.host().removeAll(&b);
    });
    // A second handler under the same key and kind is ignored; the first one stays.
    rt.host().onKey(&a, [&](KeyEvent&) { log.push_back("a twice"); });
    rt.host().onKey(&b, [&](KeyEvent&) { log.push_back("b"); });
    rt.host().onDeactivate(&b, probe("deactivate b"));
    rt.host().keyDown(HostKey::Back);
    rt.host().deactivate();
    rt.host().keyDown(HostKey::Menu);
    EXPECT_THAT(log, ElementsAre("a back", "a menu"));
}

TEST(RuntimeDateTest, StartDatePlusVirtualTime) {
    std::tm start{};
    // tm_mon counts from 0, so 1 is February, while DateTime counts months from 1. 2024 is a leap
    // year: 29 February 23:59:59 plus 1500 ms is 1 March 00:00:00.500, which carries through every
    // field but the year.
    start.tm_year = 2024 - 1900, start.tm_mon = 1, start.tm_mday = 29, start.tm_hour = 23, start.tm_min = 59;
    start.tm_sec = 59;
    Services services;
    // timegm reads the fields as UTC, so the machine's time zone does not shift the start.
    services.startDateMs = int64_t(timegm(&start)) * 1000;
    Runtime rt(std::move(services));
    rt.advanceMs(1500);
    DateTime d = rt.date();
    EXPECT_EQ(d.year, 2024);
    EXPECT_EQ(d.month, 3);
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hours, 0);
    EXPECT_EQ(d.minutes, 0);
    EXPECT_EQ(d.seconds, 0);
    EXPECT_EQ(d.milliseconds, 500);
}

TEST(RuntimeRandomTest, SeededAndInRange) {
    auto draw = [](uint64_t seed) {
        Services s;
        s.seed = seed;
        // It ends with the lambda, before the next draw makes its own.
        Runtime rt(std::move(s));
        std::vector<double> out;
        for (int i = 0; i < 1000; ++i) out.push_back(rt.random());
        return out;
    };
    auto first = draw(7);
    EXPECT_EQ(first, draw(7));
    EXPECT_NE(first, draw(8));
    for (double v : first) EXPECT_TRUE(v >= 0 && v < 1) << v;
}

TEST(RuntimeStoreTest, LoadsOnFirstUseAndWritesAllAtExit) {
    auto backend = std::make_shared<MemoryStoreBackend>();
    Value saved = Value::record();
    saved["best"] = 42;
    // Put in before the Runtime exists, this stands for data saved by an earlier run.
    backend->saved["profile"] = saved;
    Services s;
    s.stores = backend;
    Runtime rt(std::move(s));
    Store& profile = rt.store("profile");
    EXPECT_EQ(profile.data["best"].asInt(), 42);
    EXPECT_EQ(&Store::local("profile"), &profile);
    profile.data["best"] = 43;
    // The back end has nothing under this name; the store still takes fields at once and is
    // written with the others.
    rt.store("slot1").data["room"] = "门";
    rt.writeAllStores();
    EXPECT_EQ(backend->saved["profile"]["best"].asInt(), 43);
    EXPECT_EQ(backend->saved["slot1"]["room"].asText(), "门");
}

TEST_F(RuntimeServicesTest, SoundsAreRecordedAndStoppable) {
    auto channel = playSound("S_door", 120, 2, 0.5);
    // The cast relies on the default Services recording sounds instead of playing them. The
    // reference is to the live log, so the stop below shows in the same entry.
    auto& played = static_cast<RecordingAudio&>(rt.audio()).log;
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].symbol, "S_door");
    EXPECT_EQ(played[0].startMs, 120);
    EXPECT_EQ(played[0].repeats, 2);
    EXPECT_EQ(played[0].volume, 0.5);
    channel->stop();
    EXPECT_TRUE(channel->stopped());
    EXPECT_TRUE(played[0].stopped);
}

TEST_F(RuntimeServicesTest, BitmapsStayBlankWithoutGraphics) {
    Bitmap bmp(4, 3, 0xFF112233);
    Container source;
    source.drawing.push_back(filled(Rect::of(0, 0, 4, 3)));
    bmp.draw(source);
    // Nothing is drawn, so the fill colour stays. Encoding gives no bytes and decoding gives no
    // bitmap, instead of an error.
    EXPECT_EQ(bmp.at(1, 1), 0xFF112233u);
    EXPECT_TRUE(bmp.encodeJpeg().empty());
    EXPECT_FALSE(Bitmap::decodeJpeg({1, 2, 3}));
}

using ContainerTest = RuntimeTest;

TEST_F(ContainerTest, ChildrenByNameIndexAndPath) {
    auto a = box(0, 0, 1, 1, "a"), b = box(0, 0, 1, 1, "b"), twin = box(0, 0, 1, 1, "b");
    auto c = box(0, 0, 1, 1, "c");
    rt.stage().addChild(a);
    a->addChild(b);
    a->addChild(twin);
    b->addChild(c);
    EXPECT_EQ(a->child("b"), b);  // the first in child order
    EXPECT_EQ(rt.stage().find("a.b.c"), c);
    EXPECT_EQ(rt.stage().find("a.x.c"), nullptr);
    EXPECT_TRUE(c->onStage());
    // b goes behind its twin, from 0 to 1. Adding it again at 0 then moves it and does not list it
    // twice, as the count of 1 further down confirms.
    a->toTop(b.get());
    EXPECT_EQ(a->childIndex(b.get()), 1);
    a->addChildAt(b, 0);
    EXPECT_EQ(a->childAt(0), b);
    // An index past the end gives null.
    EXPECT_EQ(a->childAt(5), nullptr);
    rt.stage().addChild(b);  // moving takes it from its old parent
    EXPECT_EQ(a->numChildren(), 1u);
    EXPECT_TRUE(rt.stage().contains(c.get()));
    // c hangs under b, so it leaves the stage with it.
    rt.stage().removeChild(b.get());
    EXPECT_FALSE(c->onStage());
}

TEST_F(ContainerTest, SizeFromBoundsAndThroughScale) {
    auto outer = box(100, 100, 40, 20);
    auto inner = box(30, 10, 20, 20);
    outer->addChild(inner);
    outer->scaleX = 2;
    rt.stage().addChild(outer);
    EXPECT_DOUBLE_EQ(outer->width(), 100);  // 0..50, doubled
    // inner ends at 10 + 20 = 30, below outer's own 20, and only x is scaled.
    EXPECT_DOUBLE_EQ(outer->height(), 30);
    Rect r = inner->bounds();
    // inner's x goes through the parent's scale: 100 + 30 × 2.
    EXPECT_DOUBLE_EQ(r.x, 160);
    EXPECT_DOUBLE_EQ(r.y, 110);
    // The width is set through the scale: 50 over an unscaled width of 50 gives 1.
    outer->setWidth(50);
    EXPECT_DOUBLE_EQ(outer->scaleX, 1);
    Point local = inner->globalToLocal({140, 115});  // inner now starts at x 130
    EXPECT_DOUBLE_EQ(local.x, 10);
    EXPECT_DOUBLE_EQ(local.y, 5);
}

}  // namespace
}  // namespace veskora::rt::testing
