#pragma once
#include <memory>

namespace veskora {
namespace rt {
class Timer;
}

// The double-click window after a click on the bar or the small map.
class ShuangJi {
public:
    static int zt;  // 0 closed, 1 open, 2 a double click was used during this click

    ShuangJi();
    ~ShuangJi();
    ShuangJi(const ShuangJi&) = delete;
    ShuangJi& operator=(const ShuangJi&) = delete;

    static void open();  // a new window, kept alive until its timer stops
    static void use() { zt = 2; }  // this click was a double click: the window is spent
    bool closed() const { return closed_; }

private:
    void tick();
    int count_ = 0;
    bool closed_ = false;
    std::unique_ptr<rt::Timer> timer_;
};

}  // namespace veskora
