#include "game/juqing/movie/movie.h"

#include "game/common/catalogue.h"
#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "game/common/screen.h"
#include "game/common/sounds.h"
#include "game/item/wpl.h"
#include "game/juqing/movie/ending_movies.h"
#include "game/juqing/movie/play_movie_plot.h"
#include "game/juqing/movie/puzzle_movies.h"
#include "game/juqing/movie/story_movies.h"
#include "game/juqing/plot.h"
#include "game/world/room.h"
#include "runtime/clip.h"
#include "runtime/runtime.h"

namespace veskora {
namespace {

// The cut-scene playing: held by its own handlers, known here so that no second one starts.
std::weak_ptr<Movie> g_playing;

using Make = std::shared_ptr<Movie> (*)(const MovieScene&, const MovieArgs&);

template <class T, auto... extra>
std::shared_ptr<Movie> make(const MovieScene& scene, const MovieArgs& args) {
    if constexpr (std::is_constructible_v<T, const MovieScene&, const MovieArgs&, decltype(extra)...>)
        return std::make_shared<T>(scene, args, extra...);
    else
        return std::make_shared<T>(scene, extra...);
}

struct CutSceneRow {
    const char* name;
    Make make;
};

// One row per cut-scene class; a class without behaviour of its own is a plain Movie.
const std::vector<CutSceneRow> kClasses = {
    {"KaiChangBai", make<KaiChangBai>},
    {"ChuanSong", make<ChuanSong>},
    {"DiZhen", make<DiZhen>},
    {"DiZhen2", make<Movie>},  // its cues only change the music
    {"XianJing", make<XianJing>},
    {"Zhang_1", make<Movie>},
    {"Zhang_2", make<Movie>},
    {"Zhang_3", make<Movie>},
    {"HelpLingZi", make<Movie>},
    {"XuerLeave", make<XuerLeave>},
    {"BadEnding", make<EndingMovie, true>},  // true: fast-forward is off for the whole scene
    {"LingZiDie_1", make<EndingMovie, false>},
    {"ZhenGongXian", make<EndingMovie, true>},
    {"LingZiXian", make<EndingMovie, true>},
    {"SuSuXian", make<SuSuXian>},
    {"XinShouXian", make<EndingMovie, true>},
    {"Change", make<Change>},
    {"DoorControlSystem", make<DoorControlSystem>},
    {"LadderDown", make<Ladder>},
    {"LadderUp", make<Ladder>},
    {"WallGo", make<Movie>},
    {"WallBack", make<Movie>},
    {"WaterDown", make<Water>},
    {"WaterUp", make<Water>},
};

// The runner's `movie`: the cut-scene playing, where its clip stands, and the line shown.
void snapshot(StateWriter& state) {
    Movie* movie = Movie::playing();
    state.key("movie");
    if (!movie || !movie->player() || !movie->mc) {
        state.null();
        return;
    }
    const std::string label = movie->mc->currentLabel();
    const auto line = movie->player()->line();
    state.beginObject()
        .field("name", movie->scene.name)
        .field("frame", movie->mc->currentFrame())
        .field("label", label.empty() ? std::nullopt : std::optional(label))
        .field("waiting", movie->player()->waiting())
        .field("line", line)
        .endObject();
}

const bool registered = GameState::add({"Movie", Lifetime::Game, {}, {transient(g_playing)}, snapshot});

}  // namespace

bool Movie::play(const std::string& name, const MovieArgs& args) {
    if (Movie* other = playing()) {
        rt::debugLog("cut-scene " + name + " asked while " + other->scene.name + " plays: not started");
        return false;
    }
    const MovieScene* scene = movieScene(name);
    for (const CutSceneRow& row : kClasses) {
        if (!scene || name != row.name) continue;
        std::shared_ptr<Movie> movie = row.make(*scene, args);
        g_playing = movie;
        movie->create();
        return true;
    }
    rt::debugLog("no cut-scene " + name);
    return false;
}

Movie* Movie::playing() { return g_playing.lock().get(); }

Movie::Movie(const MovieScene& s) : scene(s) {
    if (rt::Runtime::exists()) mc = rt::Runtime::current().library().create<rt::Clip>(scene.name);
}

Movie::~Movie() {
    if (screen_ && rt::Runtime::exists()) screen_->removeFrameListener(this);
}

void Movie::init() { t = movieLines(scene.name); }

// Every cut-scene is made in this order; the player comes last but for what a class does
// after it has started.
void Movie::create() {
    init();
    beforePlayer();
    Wpl::sub_now_item();
    screen_ = Screen::MC;
    // Held by its handler: the cut-scene lives as long as it is looked at or played.
    if (screen_) screen_->addFrameListener(this, [self = shared_from_this()] { self->f(); });
    player_ = std::make_unique<PlayMoviePlot>(t, mc, haveMovie(), [this] { ended(); });
    afterPlayer();
}

void Movie::f() {
    if (!looking || !mc) return;
    const std::string label = mc->currentLabel();
    if (!label.empty())
        for (const Cue& c : scene.cues)
            if (label == c.label) apply(c);
    if (looking) everyFrame();
}

void Movie::apply(const Cue& c) {
    switch (c.act) {
        case CueAct::Music: Sounds::f_bgm(c.text); break;
        case CueAct::Effect: Sounds::f_sound(c.text); break;
        case CueAct::Message: Screen::showMessage(c.text); break;
        case CueAct::Window: window(c.a, c.b); break;
        case CueAct::HideWindows:
            for (int k = 1; k <= c.b; ++k) window(k, 1);
            break;
        case CueAct::FastForwardOff: Plot::auto_ = false; break;
        case CueAct::StopLooking: looking = false; break;
        default: cue(c);
    }
}

void Movie::moveTo(const Place& place) {
    Room::goTo(place.floor, place.room, place.view);
    if (Room* room = gameRoom()) room->turn();
}

// Window portrait k of the clip's own window clip: frame 1 empty, c + 1 character c.
void Movie::window(int k, int frame) {
    auto windows = mc->child<rt::Clip>("wrw");
    if (auto portrait = windows ? windows->child<rt::Clip>("mc" + std::to_string(k)) : nullptr)
        portrait->gotoAndStop(frame);
}

// The player has ended: the cues go with it, and the next cut-scene may start.
void Movie::ended() {
    looking = false;
    if (screen_) screen_->removeFrameListener(this);
    if (g_playing.lock().get() == this) g_playing.reset();
}

}  // namespace veskora
