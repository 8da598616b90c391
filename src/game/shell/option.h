#pragma once
#include <memory>

#include "game/shell/dialogs.h"

namespace veskora {

// The options dialog of the in-game screen: saving, loading, the music, effect and tips-box
// switches and the way back to the menu. The clock stands and the input is blocked while it
// is open.
class Option : public Dialog {
public:
    using Dialog::Dialog;
    static std::shared_ptr<Option> open();

private:
    void click(double x, double y) override;
    void toSaveDialog(int mode);
};

// The guide panel (Android): a page of guidance over the in-game screen.
class Ckgl : public Dialog {
public:
    using Dialog::Dialog;
    static std::shared_ptr<Ckgl> open();

private:
    void click(double x, double y) override;
};

}  // namespace veskora
