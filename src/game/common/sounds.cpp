#include "game/common/sounds.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/common/game_state.h"
#include "game/common/state_writer.h"
#include "runtime/sound.h"

namespace veskora {
namespace {

constexpr int kEndless = 999999;  // repeats: endless for practical purposes

struct SoundRow {
    std::string_view name;   // what callers ask for
    std::string_view asset;  // the library symbol
    double startMs;          // where in the asset it starts, again at every repeat
    int repeats;             // starts after the first play
};

const std::vector<SoundRow> kMusic = {
    {"m_声明", "S_shengMing", 0, kEndless},  // the notice
    {"m_menu", "S_menu", 0, kEndless},       // the main menu
    {"m_bgm", "S_bgm", 0, kEndless},         // rooms
    {"m_忧伤1", "S_sad1", 0, kEndless},
    {"m_忧伤2", "S_sad2", 0, kEndless},
    {"m_高兴1", "S_happy1", 0, kEndless},
    {"m_高兴2", "S_happy2", 0, kEndless},
    {"m_危险1", "S_weiXian1", 0, kEndless},
    {"m_危险2", "S_weiXian2", 0, kEndless},
    {"m_片尾曲", "S_staff", 0, 0},           // the credits: plays once
};

const std::vector<SoundRow> kAmbience = {
    {"outside", "S_outside", 100, kEndless},
    {"under1", "S_under1", 0, kEndless},
    {"under2", "S_under2", 0, kEndless},
    {"water", "S_water", 400, kEndless},
    {"xiaoxingxing", "S_xxx", 0, 0},  // plays once
};

const std::vector<SoundRow> kEffects = {
    {"on", "S_on", 250, 0},
    {"off", "S_off", 100, 0},
    {"select", "S_select", 200, 0},
    {"door1", "S_door1", 1200, 0},
    {"door2", "S_door2", 2000, 0},
    {"door3", "S_door3", 0, 0},
    {"lock", "S_lock", 0, 0},
    {"unlock", "S_unlock", 100, 0},
    {"lift", "S_lift", 0, 0},
    {"lift_bell", "S_lift_bell", 0, 0},
    {"step1", "S_step1", 0, 0},
    {"step2", "S_step2", 0, 0},
    {"photo", "S_photo", 0, 0},
    {"pool", "S_pool", 0, 0},
    {"wall", "S_wall", 0, 0},
    {"m1", "S_do", 0, 0},  // m1..m7: the seven notes of the scale
    {"m2", "S_re", 0, 0},
    {"m3", "S_mi", 0, 0},
    {"m4", "S_fa", 0, 0},
    {"m5", "S_so", 0, 0},
    {"m6", "S_la", 0, 0},
    {"m7", "S_xi", 0, 0},
    {"nuodong", "S_nuodong", 0, 0},
    {"boom", "S_Boom", 0, 0},
};

// What a room sounds like. The first row holding the room wins; every other room has the
// default.
struct RoomSoundRow {
    const char* sound;
    std::vector<int> rooms;
};

const std::vector<RoomSoundRow> kRoomAmbience = {
    {"outside", {8, 17, 23, 27, 36, 43, 61, 65, 66, 69, 82, 83, 84}},  // open to the outside
    {"under1", {71, 72, 76, 77, 78, 79, 80, 85, 86}},                  // the basements
    {"under2", {73, 74}},
};

const std::vector<RoomSoundRow> kRoomSteps = {
    {"step2", {73, 74}},  // the front corridor and storeroom below ground
};

// While the story line's last node is 13, the rooms round the music room have music of their own.
const std::vector<RoomSoundRow> kLine13Music = {
    {"m_忧伤2", {41, 42, 57}},
    {"clear", {50}},  // the music room itself is silent
};

const char* soundOf(const std::vector<RoomSoundRow>& rows, int room, const char* otherwise) {
    for (const RoomSoundRow& row : rows)
        if (std::find(row.rooms.begin(), row.rooms.end(), room) != row.rooms.end()) return row.sound;
    return otherwise;
}

const SoundRow* findRow(const std::vector<SoundRow>& table, const std::string& name) {
    for (const auto& row : table)
        if (row.name == name) return &row;
    return nullptr;
}

struct Channel {
    std::shared_ptr<rt::SoundChannel> sound;
    std::string name;  // the name asked last (music, ambience) or started last (effects)
    double volume = 0.5;

    void stop() {
        if (sound) sound->stop();
    }
    void start(const SoundRow& row) {
        sound = rt::playSound(std::string(row.asset), row.startMs, row.repeats, volume);
    }
    std::optional<std::string> playing() const {
        if (!sound || sound->stopped()) return std::nullopt;
        return name;
    }
};

Channel music_, ambience_, effects_;

bool isMusic(const std::string& name) { return name.starts_with("m_"); }

}  // namespace

std::shared_ptr<rt::SoundChannel> Sounds::f_bgm(const std::string& name) {
    if (name == "clear" || name == "s_clear") {
        ambience_.stop();
        ambience_.name = name;
        if (name == "clear") {
            music_.stop();
            music_.name = "clear";
        }
    }
    Channel& channel = isMusic(name) ? music_ : ambience_;
    if (name != channel.name) {
        channel.stop();
        channel.name = name;
        if (auto* row = findRow(isMusic(name) ? kMusic : kAmbience, name)) channel.start(*row);
    }
    return ambience_.sound;
}

std::shared_ptr<rt::SoundChannel> Sounds::f_sound(const std::string& name) {
    if (auto* row = findRow(kEffects, name)) {
        effects_.name = name;
        effects_.start(*row);  // the one still playing goes on to its end
    } else if (name == "clear") {
        effects_.stop();
    }
    return effects_.sound;
}

void Sounds::setBgmVol(double volume) { music_.volume = ambience_.volume = volume; }
void Sounds::setBgsVol(double volume) { effects_.volume = volume; }
double Sounds::getBgmVol() { return ambience_.volume; }
double Sounds::getBgsVol() { return effects_.volume; }

void Sounds::reset() { music_ = ambience_ = effects_ = Channel{}; }

std::string Sounds::roomAmbience(int room) { return soundOf(kRoomAmbience, room, "s_clear"); }
std::string Sounds::roomStep(int room) { return soundOf(kRoomSteps, room, "step1"); }
std::string Sounds::roomMusic(int room, int lastNode) {
    return lastNode == 13 ? soundOf(kLine13Music, room, "m_bgm") : "m_bgm";
}

namespace {

// Channels and volumes live for the run: the options dialog's volumes outlast a game.
const bool registered = GameState::add({"Sounds", Lifetime::Run, {}, {[] { Sounds::reset(); }},
                                        [](StateWriter& state) {
                                            state.field("music", Sounds::music());
                                            state.field("ambience", Sounds::ambience());
                                            state.field("effect", Sounds::effect());
                                        }});

}  // namespace

std::optional<std::string> Sounds::music() { return music_.playing(); }
std::optional<std::string> Sounds::ambience() { return ambience_.playing(); }
std::optional<std::string> Sounds::effect() { return effects_.playing(); }

}  // namespace veskora
