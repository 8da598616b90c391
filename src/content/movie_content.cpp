#include "content/movie_content.h"

#include <string>

#include "content/builders.h"
#include "game/juqing/movie/movie_table.h"
#include "game/world/clip_name.h"
#include "game/world/room_table.h"
#include "runtime/library.h"

namespace veskora {
namespace {

using content::at;
using content::box;

constexpr double kW = 600, kH = 400;  // a cut-scene covers the room view
constexpr double kBandH = 36;         // the caption band at its top; inner clips stand below

// Room 32 as the opening and the teleport show it: frame = view. The sign glyph stands by the
// door of view 1, the four pictures on the wall of view 2, each one alone at views 5 to 8.
void buildView32(rt::Library& lib) {
    rt::SymbolDef& pic = lib.define("Movie_PicturePic");  // frame k: picture k
    for (int k = 1; k <= 4; ++k) pic.frame(k).drawing = {box(0, 0, 80, 100, 0xFF8A6A9A, "画像" + std::to_string(k), 13)};
    pic.stopAt(1);
    rt::SymbolDef& frame = lib.define("Movie_PictureMc");
    frame.place(1, 1, at("pic", "Movie_PicturePic", 0, 0));
    rt::SymbolDef& picture = lib.define("Movie_Picture");
    picture.drawing = {box(0, 0, 100, 120, 0xFF5A4020, "画框", 11)};
    picture.place(1, 1, at("mc", "Movie_PictureMc", 10, 14));

    const RoomInfo* room = roomInfo(32);
    const std::string name = room ? room->name : "教室";
    rt::SymbolDef& view = lib.define("Movie_View32");
    // The title along the top, clear of the pictures below it.
    for (int v = 1; v <= 8; ++v)
        view.frame(v).drawing = {box(0, kBandH + 4, kW, kH - kBandH - 4, 0xFF343C48),
                                 box(0, kBandH + 8, kW, 24, 0x00000000, name + "·视角" + std::to_string(v), 16)};
    view.place(1, 1, at("l9", clipName("Sign", 9), 260, 120));
    for (int k = 1; k <= 4; ++k) view.place(2, 2, at("m13_" + std::to_string(k), "Movie_Picture", 40 + 135.0 * (k - 1), 150));
    for (int v = 5; v <= 8; ++v) {
        rt::Placement big = at("m13_" + std::to_string(v - 4), "Movie_Picture", 200, 90);
        big.scaleX = big.scaleY = 2;
        view.place(v, v, big);
    }
    view.stopAt(1);
}

// An animation inside a scene that a line waits for: it runs once and rests on its last frame.
void buildInner(rt::Library& lib) {
    constexpr int kFrames = 45;
    rt::SymbolDef& inner = lib.define("Movie_Inner");
    for (int f = 1; f <= kFrames; ++f) inner.frame(f).drawing = {box(10 + 11.0 * f, 0, 70, 30, 0xFF3A8A5A, "动画", 13)};
    inner.stopAt(kFrames);
}

// The step that frame `f` belongs to shows the last caption and look given up to it.
struct Shown {
    std::string caption;
    Look look = Look::Picture;
};

void drawFrame(rt::FrameDef& frame, const MovieScene& scene, int f, const Shown& shown) {
    const std::string caption = std::string(scene.title) + "：" + shown.caption;
    if (shown.look == Look::Picture) frame.drawing.push_back(box(0, 0, kW, kH, 0xFF2A2438, shown.caption, 24));
    if (shown.look == Look::Black) frame.drawing.push_back(box(0, 0, kW, kH, 0xFF000000, shown.caption, 18));
    frame.drawing.push_back(box(0, 0, kW, kBandH, 0xDD18181E, caption, 15));
    frame.drawing.push_back(box(0, kBandH - 3, kW * f / scene.frames, 3, 0xFFE0B040));  // how far it has played
}

void buildScene(rt::Library& lib, const MovieScene& scene) {
    rt::SymbolDef& def = lib.define(scene.name);
    def.frame(scene.frames);
    Shown shown;
    size_t next = 0;
    for (int f = 1; f <= scene.frames; ++f) {
        for (; next < scene.steps.size() && scene.steps[next].frame == f; ++next) {
            const MovieStep& step = scene.steps[next];
            if (*step.caption) shown.caption = step.caption;
            if (step.look != Look::Keep) shown.look = step.look;
            if (*step.label) def.label(f, step.label);
        }
        drawFrame(def.frame(f), scene, f, shown);
    }
    for (const MovieChild& child : scene.children) {
        rt::Placement p = *child.symbol ? at(child.name, child.symbol, child.x, child.y)
                                        : content::textAt(child.name, child.x, child.y,
                                                          content::textFormat(56, 24, 13, child.text));
        def.place(child.from, child.to, p);
    }
    for (int f : scene.stops) def.stopAt(f);
}

}  // namespace

void buildMovieContent(rt::Library& lib) {
    buildView32(lib);
    buildInner(lib);
    for (const MovieScene& scene : movieScenes()) buildScene(lib, scene);
}

}  // namespace veskora
