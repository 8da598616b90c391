#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/library.h"
#include "runtime/runtime.h"

// Small constructors for placeholder symbols, shared by every content builder.
namespace veskora::content {

inline rt::Box box(double x, double y, double w, double h, uint32_t fill, const std::string& label = {},
                   double size = 14) {
    rt::Box b;
    b.rect = rt::Rect::of(x, y, w, h);
    b.fill = fill;
    b.label = label;
    b.labelSize = size;
    return b;
}

// The shell's palette: a screen's ground, a panel standing on it, and the backdrop with which a
// dialog dims what lies beneath it.
inline constexpr uint32_t kScreenFill = 0xFF1E2430, kPanelFill = 0xFF3A3F4C, kBackdropFill = 0xC0000000;

// A box over the whole stage.
inline rt::Box fullStage(uint32_t fill, const std::string& label = {}) {
    return box(0, 0, rt::kStageWidth, rt::kStageHeight, fill, label, 22);
}

inline rt::Placement at(const std::string& name, const std::string& symbol, double x, double y) {
    rt::Placement p;
    p.name = name;
    p.symbol = symbol;
    p.x = x;
    p.y = y;
    return p;
}

inline rt::TextSpec textFormat(double w, double h, double size, const std::string& text = {}) {
    rt::TextSpec t;
    t.width = w;
    t.height = h;
    t.size = size;
    t.text = text;
    return t;
}

// A text format whose lines stand centred in its box.
inline rt::TextSpec centred(double w, double h, double size, const std::string& text = {}) {
    rt::TextSpec t = textFormat(w, h, size, text);
    t.align = rt::Align::Center;
    return t;
}

inline constexpr uint32_t kButtonFill = 0xFF2F5C8A;

// A text field that reads as a button: filled like one, its label in the middle, its whole box
// takes the click.
inline rt::TextSpec textButton(double w, double h, double size, const std::string& text = {}) {
    rt::TextSpec t = centred(w, h, size, text);
    t.middle = true;
    t.background = true;
    t.backgroundColor = kButtonFill & 0xFFFFFF;
    return t;
}

// A plain resting symbol: one box with a caption.
inline rt::SymbolDef& boxSymbol(rt::Library& lib, const std::string& name, double w, double h, uint32_t fill,
                                const std::string& label = {}, double size = 14) {
    rt::SymbolDef& def = lib.define(name);
    def.drawing = {box(0, 0, w, h, fill, label, size)};
    return def;
}

// A resting symbol whose frames show the given captions on boxes of one size.
inline rt::SymbolDef& framesSymbol(rt::Library& lib, const std::string& name, double w, double h,
                                   const std::vector<std::pair<uint32_t, std::string>>& frames, double size = 14) {
    rt::SymbolDef& def = lib.define(name);
    for (size_t f = 0; f < frames.size(); ++f)
        def.frame(int(f) + 1).drawing = {box(0, 0, w, h, frames[f].first, frames[f].second, size)};
    def.stopAt(1);
    return def;
}

// A button symbol: a box drawing its caption.
inline void button(rt::Library& lib, const std::string& symbol, const std::string& caption, double w, double h,
                   double size = 16) {
    boxSymbol(lib, symbol, w, h, kButtonFill, caption, size);
}

inline rt::Placement textAt(const std::string& name, double x, double y, const rt::TextSpec& format) {
    rt::Placement p = at(name, "", x, y);
    p.text = format;
    return p;
}

}  // namespace veskora::content
