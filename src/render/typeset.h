#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "render/raster.h"
#include "runtime/text.h"

typedef struct _TTF_Font TTF_Font;

namespace veskora::render {

struct FontFile {
    std::string path;
    int index = 0;  // face inside a collection
};

// $VESKORA_FONT, else a CJK sans-serif face through fontconfig; throws std::runtime_error
// naming the package to install when there is none.
FontFile findCjkFont();

// Text of one format placed on a line; `baseline` and `x` in the block's space.
struct Piece {
    std::string text;
    int px;
    uint32_t rgb;
    double x, baseline;
};

struct Layout {
    std::vector<Piece> pieces;
    double width = 0, height = 0;
};

struct TextBlock {
    const std::vector<rt::TextRun>* runs;
    uint32_t rgb;      // colour of runs without one
    double size;       // size of runs without one
    double width;      // lines are aligned within it (and wrapped to it when `wrap`)
    bool wrap;
    rt::Align align;
};

// Fonts by pixel size, laid-out blocks and rendered strings, all cached.
class Typesetter {
public:
    explicit Typesetter(const FontFile& font);
    ~Typesetter();
    Typesetter(const Typesetter&) = delete;
    Typesetter& operator=(const Typesetter&) = delete;

    const Layout& layout(const TextBlock& block);
    // Coverage of `text` rendered at `px`, its top at ascent(px) above the baseline.
    const Mask& mask(const std::string& text, int px);
    int ascent(int px);
    int lineSkip(int px);
    int width(const std::string& text, int px);

private:
    struct Metrics {
        int ascent, lineSkip;
    };
    TTF_Font* font(int px);  // a face at `px`
    TTF_Font* open(int px);  // a new face of the file at `px`, or null
    const Metrics& metrics(int px);
    Layout build(const TextBlock& block);

    FontFile file_;
    // The font file mapped into memory, so that a glyph drawn for the first time is read from
    // it without a seek and a read of the file each; null when it cannot be mapped.
    void* mapped_ = nullptr;
    size_t mappedSize_ = 0;
    // A few faces, each resized to the size asked for when the others are not at it: opening
    // another face reads the file's tables again (SDL_ttf copies them out of the mapping), while
    // resizing one only rescales it.
    struct Face {
        TTF_Font* font;
        int px;
        uint64_t lastUse;
    };
    std::vector<Face> faces_;
    uint64_t uses_ = 0;
    std::map<int, Metrics> metrics_;  // kept, so that asking for them does not resize the face
    std::unordered_map<std::string, Layout> layouts_;
    // Widths of words and characters, which recur across blocks: shaping one costs more than
    // looking it up.
    std::unordered_map<std::string, int> widths_;
    std::unordered_map<std::string, Mask> masks_;
    size_t maskBytes_ = 0;
};

int pixelSize(double size);

}  // namespace veskora::render
