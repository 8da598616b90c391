#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace veskora::rt {

enum class HostKey { Back, Menu };

struct KeyEvent {
    HostKey key;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

// The host application: version string, activate/deactivate, host keys, exit.
class Host {
public:
    bool android = false;
    std::string version() const { return android ? "AND 11,1,0,0" : "LNX 11,1,0,0"; }

    void onActivate(const void* key, std::function<void()> fn);
    void onDeactivate(const void* key, std::function<void()> fn);
    void onKey(const void* key, std::function<void(KeyEvent&)> fn);
    void removeAll(const void* key);

    // Sent by the platform.
    void activate();
    void deactivate();
    void keyDown(HostKey key);

    void exit() { exitRequested = true; }
    bool exitRequested = false;
    void setContextMenu(bool) {}  // no context menu exists here

private:
    template <class F>
    struct Entry {
        const void* key;
        std::shared_ptr<F> fn;  // shared, so a dispatch snapshot calls the registered object
    };
    std::vector<Entry<std::function<void()>>> activate_, deactivate_;
    std::vector<Entry<std::function<void(KeyEvent&)>>> keys_;
};

// The portal's service object, handed in by the host when the game is hosted.
class PortalService {
public:
    virtual ~PortalService() = default;
    virtual void showSort() = 0;
    virtual void showGameList() = 0;
    virtual void showRefer(double total) = 0;
};

}  // namespace veskora::rt
