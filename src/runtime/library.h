#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display.h"

namespace veskora::rt {

class Clip;

enum class Align { Left, Center, Right };

// Authored properties of a text field.
struct TextSpec {
    double width = 100, height = 20;
    double size = 14;
    uint32_t color = 0xFFFFFF;  // RGB
    bool background = false;
    uint32_t backgroundColor = 0x000000;
    Align align = Align::Left;
    bool middle = false;  // the lines stand in the middle of the box's height, not at its top
    bool input = false;
    int maxChars = 0;  // 0: no limit
    bool html = false; // `text` below is markup
    std::string text;
};

// One child placed by a frame of a symbol's timeline.
struct Placement {
    std::string name;    // instance name
    std::string symbol;  // library symbol (ignored when `text` is set)
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    std::optional<TextSpec> text;  // an inline text field
};

struct FrameDef {
    std::string label;
    std::vector<Placement> children;  // authored order, bottom first
    std::vector<Box> drawing;         // drawn on this frame only, above the symbol's drawing
};

using FrameScript = std::function<void(Clip&)>;

enum class SymbolKind { Clip, Text, CheckBox };

struct SymbolDef {
    std::string name;
    SymbolKind kind = SymbolKind::Clip;
    std::vector<FrameDef> frames{1};  // frames[0] is frame 1
    std::vector<Box> drawing;         // drawn on every frame
    std::map<int, FrameScript> scripts;  // by frame number
    std::optional<TextSpec> text;        // SymbolKind::Text
    std::string caption;                 // SymbolKind::CheckBox label

    // Grows the timeline as needed and returns frame n (1-based).
    FrameDef& frame(int n);
    int totalFrames() const { return static_cast<int>(frames.size()); }
    // Places a child on frames [from, to] (one span).
    SymbolDef& place(int from, int to, Placement p);
    SymbolDef& label(int n, std::string text);
    SymbolDef& script(int n, FrameScript fn);
    SymbolDef& stopAt(int n);  // a frame script that stops the clip
};

// Symbols by name: the stand-in for editor content.
class Library {
public:
    SymbolDef& define(const std::string& name);  // new or existing
    const SymbolDef* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    // A fresh instance: a Clip, TextField or CheckBox. Unknown symbols give an empty clip
    // (logged in debug builds), so missing content never crashes the game.
    Ptr create(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> create(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(create(name));
    }
    // Instantiates one placement (used by clips building their frames). With `into`, the
    // object joins it as a timeline child before its frame-1 script runs, so that script
    // already sees its parent.
    Ptr instantiate(const Placement& p, Container* into = nullptr, int depth = 0, int spanStart = 1) const;

private:
    Ptr make(const std::string& name) const;  // like create, frame-1 script not yet run
    std::unordered_map<std::string, std::unique_ptr<SymbolDef>> symbols_;
};

}  // namespace veskora::rt
