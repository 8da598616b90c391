#pragma once
#include <optional>
#include <string>
#include <vector>

#include "runtime/library.h"

namespace veskora::rt {

// A run of text with one format; "\n" inside `text` is a line break.
struct TextRun {
    std::string text;
    std::optional<uint32_t> color;  // RGB; none: the field's textColor
    std::optional<double> size;     // none: the field's size
    bool operator==(const TextRun&) const = default;
};

// Parses the markup the game writes: <font color='#rrggbb' size='n'>, <br>, <p>,
// entities &lt; &gt; &amp; &quot; &apos;. Unknown tags are dropped, their text kept.
std::vector<TextRun> parseMarkup(const std::string& html);
// Escapes text a player typed so that markup shows it literally.
std::string escapeMarkup(const std::string& plain);
// Length in characters (UTF-8 code points), and the first n characters.
size_t utf8Length(const std::string& s);
std::string utf8Prefix(const std::string& s, size_t chars);

class TextField : public DisplayObject {
public:
    explicit TextField(const TextSpec& format = {});

    double boxWidth, boxHeight;  // the field's box; its shape for hit tests
    double size;
    uint32_t textColor;  // RGB
    bool background;
    uint32_t backgroundColor;  // RGB
    Align align;
    bool middle;
    bool input;
    int maxChars;  // 0: no limit

    std::string text() const;  // plain text of all runs
    void setText(const std::string& plain);
    std::string htmlText() const;  // markup that reproduces the runs (unset formats stay unset)
    void setHtmlText(const std::string& html);
    void appendText(const std::string& plain);
    const std::vector<TextRun>& runs() const { return runs_; }

    // What a player typing does: replaces the content, cut to maxChars characters.
    void typeText(const std::string& typed);

    void ownShapes(std::vector<Rect>& out) const override;
    void hashDrawn(DrawnHash& h) const override;

private:
    void setRuns(std::vector<TextRun> runs);  // a change only when they differ

    std::vector<TextRun> runs_;
};

// The editor's check box: toggles itself on a press and release on itself (Runtime::mouseUp).
class CheckBox : public DisplayObject {
public:
    explicit CheckBox(std::string caption = {});
    bool selected = false;
    std::string caption;
    void ownShapes(std::vector<Rect>& out) const override;
    void hashDrawn(DrawnHash& h) const override;
};

}  // namespace veskora::rt
