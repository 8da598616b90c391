#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace veskora::rt {

// An interval timer on virtual time. A running timer fires at start + n × max(delay, 1000/60) ms;
// timers due together fire in the order they were started, after a frame due then.
// Belongs to the current Runtime.
class Timer {
public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    std::function<void()> onTick;      // every firing
    std::function<void()> onComplete;  // after the firing that reaches repeatCount

    void start();  // no change when running; else a whole new period from now
    void stop();
    void reset();  // stop and count from 0
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delayMs_; }
    void setDelay(double ms);  // restarts the period of a running timer
    int repeatCount;           // 0: endless

    // --- runtime bookkeeping ---
    int64_t due() const { return due_; }        // thirds of a millisecond
    uint64_t startOrder() const { return order_; }
    void fire();  // called by the runtime when due

private:
    int64_t period() const;
    double delayMs_;
    bool running_ = false;
    int count_ = 0;
    int64_t due_ = 0;
    uint64_t order_ = 0;
    // Lets fire() notice that onTick destroyed the timer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace veskora::rt
