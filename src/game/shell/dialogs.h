#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {

// A dialog clip from the library symbol of its class's name; it takes its own clicks with
// point hit tests, and a closed dialog never acts again.
class Dialog : public rt::Clip {
public:
    using rt::Clip::Clip;
    ~Dialog() override;

    // A new dialog of class T from the library symbol `symbol`, not shown yet.
    template <class T>
    static std::shared_ptr<T> make(const char* symbol) {
        auto dialog = std::make_shared<T>(rt::Runtime::current().library().find(symbol));
        dialog->name = dialog->symbol = symbol;
        dialog->init();
        return dialog;
    }

protected:
    // Shows the dialog on top of `parent`, taking the mouse-ups that reach `listenOn`.
    void show(rt::Container& parent, rt::DisplayObject& listenOn);
    // Stops listening and leaves the screen.
    void close();
    bool hit(const std::string& child, double x, double y, bool shape) const;
    virtual void click(double x, double y) = 0;

private:
    std::weak_ptr<rt::DisplayObject> listenOn_;
};

// The symbols of the dialogs that stand over title screens (the save/load dialog also over
// the in-game screen), for the state snapshot.
const std::vector<std::string>& titleDialogSymbols();

// Proposes the tutorial on a first play; sits on the top clip.
class FirstTime : public Dialog {
public:
    using Dialog::Dialog;
    static std::shared_ptr<FirstTime> open();

private:
    void click(double x, double y) override;
    void choose(int gameMode);
};

// Asks for the player's name (at most 10 characters); sits on the top clip.
class ID : public Dialog {
public:
    static constexpr int kMaxChars = 10;
    using Dialog::Dialog;
    static std::shared_ptr<ID> open();

private:
    void click(double x, double y) override;
};

// Tells why the epilogue cannot start yet; sits on the top clip.
class TipsForHouRiTan : public Dialog {
public:
    using Dialog::Dialog;
    static std::shared_ptr<TipsForHouRiTan> open();

private:
    void click(double x, double y) override;
};

// Frame 1 leaves the running game for the menu; frame 2 (the Android back key) quits the
// application. Sits on the root and listens on itself.
class ExitGame : public Dialog {
public:
    using Dialog::Dialog;
    static std::shared_ptr<ExitGame> open(int frame = 1);
    void f_back();  // as its back button

private:
    void click(double x, double y) override;
    std::optional<double> keptTitle_;  // the title state it found, outside play on frame 2
};

}  // namespace veskora
