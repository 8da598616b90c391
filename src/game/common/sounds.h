#pragma once
#include <memory>
#include <optional>
#include <string>

namespace veskora {
namespace rt {
class SoundChannel;
}

// Every sound of the game, by name: one music, one looping ambience, overlapping effects.
// All class-wide; lives for the whole run.
class Sounds {
public:
    // Music ("m_…"), ambience (any other name), or the stops "clear" (both) and "s_clear"
    // (ambience only). Asking again for the name asked last does nothing. Returns the
    // ambience channel.
    static std::shared_ptr<rt::SoundChannel> f_bgm(const std::string& name);
    // An effect, or "clear" to stop the one started last. Returns the effects channel.
    static std::shared_ptr<rt::SoundChannel> f_sound(const std::string& name);

    static void setBgmVol(double volume = 0.5);  // music and ambience
    static void setBgsVol(double volume = 0.5);  // effects
    static double getBgmVol();
    static double getBgsVol();

    // Back to the start of a run: nothing playing, nothing remembered, volumes 0.5.
    static void reset();

    // The room's own sounds: its ambience ("s_clear" for none), its footstep, and its music
    // for the story line's last node ("clear" for none).
    static std::string roomAmbience(int room);
    static std::string roomStep(int room);
    static std::string roomMusic(int room, int lastNode);

    // For the state snapshot: the music or ambience name now playing, the last effect
    // started while it was not stopped; none otherwise.
    static std::optional<std::string> music();
    static std::optional<std::string> ambience();
    static std::optional<std::string> effect();
};

}  // namespace veskora
