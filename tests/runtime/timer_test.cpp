#include "runtime/runtime_fixture.h"

namespace veskora::rt::testing {
namespace {

using ::testing::ElementsAre;

class TimerTest : public RuntimeTest {
protected:
    std::vector<int64_t> times;  // virtual time of each firing, in thirds of a ms
    void record(Timer& t, std::string tag = {}) {
        t.onTick = [this, &t, tag] {
            times.push_back(rt.now());
            if (!tag.empty()) log.push_back(tag + std::to_string(t.currentCount()));
        };
    }
};

TEST_F(TimerTest, FiresAtExactVirtualTimesWithASixtiethFloor) {
    struct Case {
        double delayMs;
        double forMs;
        std::vector<int64_t> at;
    };
    const Case cases[] = {
        {100, 250, {300, 600}},
        {1000.0 / 30, 100, {100, 200, 300}},
        {1, 50, {50, 100, 150}},  // never more often than 60 a second
        {0, 34, {50, 100}},
    };
    for (const Case& k : cases) {
        times.clear();
        Timer t(k.delayMs);
        record(t);
        int64_t start = rt.now();
        t.start();
        rt.advanceMs(k.forMs);
        for (auto& at : times) at -= start;
        EXPECT_EQ(times, k.at) << "delay " << k.delayMs;
    }
}

TEST_F(TimerTest, StopThenStartBeginsANewPeriodAndStartWhileRunningChangesNothing) {
    Timer t(100);
    record(t);
    t.start();
    rt.advanceMs(150);  // fired at 100 ms
    t.stop();
    rt.advanceMs(30);
    t.start();  // at 180 ms
    rt.advanceMs(50);
    t.start();  // at 230 ms: running, no change
    rt.advanceMs(200);
    EXPECT_THAT(times, ElementsAre(300, 840, 1140));
}

TEST_F(TimerTest, ChangingTheDelayRestartsTheRunningPeriod) {
    Timer t(100);
    record(t);
    t.start();
    rt.advanceMs(150);
    t.setDelay(50);  // at 150 ms
    rt.advanceMs(100);
    EXPECT_THAT(times, ElementsAre(300, 600, 750));
    Timer idle(100);
    idle.setDelay(20);
    EXPECT_FALSE(idle.running());
}

TEST_F(TimerTest, RepeatCountStopsThenCompletes) {
    Timer t(10, 3);
    record(t, "tick");
    t.onComplete = [&] { log.push_back(t.running() ? "complete, running" : "complete, stopped"); };
    t.start();
    rt.advanceMs(100);
    EXPECT_THAT(log, ElementsAre("tick1", "tick2", "tick3", "complete, stopped"));
    EXPECT_EQ(t.currentCount(), 3);
    t.reset();
    EXPECT_EQ(t.currentCount(), 0);
}

TEST_F(TimerTest, FramesAndTimersInterleaveInTimeOrder) {
    DisplayObject obj;
    obj.addFrameListener(this, [&] { log.push_back("F@" + std::to_string(rt.now())); });
    Timer a(50), b(50);  // due at 150, 300, …
    a.onTick = [&] { log.push_back("a@" + std::to_string(rt.now())); };
    b.onTick = [&] { log.push_back("b@" + std::to_string(rt.now())); };
    b.start();
    a.start();  // same due times as b, started later: fires after b
    rt.runFrames(3);
    // A timer due at a frame's time comes after that frame, and runFrames stops at the frame.
    EXPECT_THAT(log, ElementsAre("F@100", "b@150", "a@150", "F@200", "F@300"));
    log.clear();
    rt.advanceMs(100.0 / 3);
    EXPECT_THAT(log, ElementsAre("b@300", "a@300", "F@400"));
}

TEST_F(TimerTest, ListenerMayStopATimerDueAtTheSameTime) {
    Timer first(100), second(100);
    first.onTick = [&] {
        log.push_back("first");
        second.stop();
    };
    second.onTick = probe("second");
    first.start();
    second.start();
    rt.advanceMs(150);
    EXPECT_THAT(log, ElementsAre("first"));
}

// Each handler still reads what it holds after destroying the timer, and with it the handler.
TEST_F(TimerTest, TimerMayDestroyItselfWhenItFires) {
    auto t = std::make_unique<Timer>(10, 1);
    const std::string after = "tick went on";
    t->onTick = [&, after] {
        t.reset();
        log.push_back(after);
    };
    t->onComplete = probe("complete after destruction");
    t->start();
    rt.advanceMs(50);
    EXPECT_EQ(t, nullptr);
    EXPECT_THAT(log, ElementsAre("tick went on"));

    log.clear();
    t = std::make_unique<Timer>(10, 1);
    t->onComplete = [&, after] {
        t.reset();
        log.push_back(after);
    };
    t->start();
    rt.advanceMs(50);
    EXPECT_EQ(t, nullptr);
    EXPECT_THAT(log, ElementsAre("tick went on"));
}

}  // namespace
}  // namespace veskora::rt::testing
