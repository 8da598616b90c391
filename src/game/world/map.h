#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace veskora {
namespace rt {
class Clip;
class Container;
class DisplayObject;
struct Event;
}  // namespace rt
class Aim;
class Door;
class Move_Ai;
class Room;
struct Click;

// The building map: the small map `s_map` on the in-game screen, the big map `map` with its
// floor plans, flags, objective and destination choice, and the visited rooms that others
// read. One object per game; its handlers and its objectives go with it.
class Map {
public:
    static constexpr int kMaxFlags = 20;  // in all, on every floor together

    // Marks the current room visited, makes the objectives and installs the map's handlers on
    // the in-game screen (ahead of the controller's) and on the top clip.
    Map();
    ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    inline static bool drag = false;    // a plan is being dragged; cleared by every mouse-up
    inline static bool bigger = false;  // the big map's plan is zoomed in
    inline static int autoMove = 0;     // walks started in this game; each costs score

    int floor;                     // the floor shown by the last drawing
    bool canshow1 = false;         // plan of floors 1 to 4 revealed (item 5)
    bool canshow2 = false;         // plan below ground revealed (item 6)
    std::unique_ptr<Aim> aim;      // the objectives
    int nowFlag = -1;              // the palette colour selected, -1 for none
    int end = -1;                  // the walk's destination
    std::array<int, 101> room{};   // 1 once room r (1..100) was entered
    // The flags, in parallel: the clip drawn (none while its floor is not shown), plan
    // position, colour (a frame of the flag clip) and floor.
    std::vector<std::shared_ptr<rt::DisplayObject>> flag_mc;
    std::vector<double> flag_x, flag_y;
    std::vector<int> flag_c, flag_f;
    std::unique_ptr<Move_Ai> walk;  // the walk under way or made last

    // Marks room r visited; rooms beyond the covered range have no flag.
    void visit(int r);
    // Draws the small map (`big` false) or the big map into `clip`.
    void mapShow(rt::Clip* clip, Door& door, bool big = false);
    // Opens the big map in free play; closes it while it is open.
    void f_map(rt::Clip* clip, Door& door, Room& room);
    void mapUp(Door& door);
    void mapDown(Door& door);
    void showLine();  // the story line's name
    // Which door icons the shown plan of `clip` shows.
    void doorShow(rt::Clip* clip, Door& door);
    // Room and door information and the preview for a click on the open big map.
    void f_tips(const Click& click, Door& door, Room& room);
    // Destination choice and the `go` button.
    void f_move(const Click& click);

private:
    void bigPress(const rt::Event& e);
    void smallPress(const rt::Event& e);
    void follow(rt::Clip* plan, rt::Container* space);
    void dragEnd();
    void mouseUp(const rt::Event& e);
    void mapBigger();
    void mapReturn();
    void noteZt();
    void diuQi(rt::Clip* clip, double width, double height, double factor);
    void showFlag();
    void hideFlag();
    void s_flag(const Click& click);
    void f_flag(const Click& click);
    void removeFlag(size_t i);
    bool refused() const;
    void page(int step, Door& door);

    std::shared_ptr<rt::Container> screen_, top_;  // where the handlers sit
    double pressX_ = 0, pressY_ = 0, grabX_ = 0, grabY_ = 0;  // the drag, shared by both maps
    double zoomX_ = 0, zoomY_ = 0;                             // the plan before zooming in
    bool following_ = false;  // a press started a drag: one plan follows the pointer
    struct Keys {
        char bigPress, smallPress, mouseUp, dragEnd, follow;
    } keys_{};
};

}  // namespace veskora
