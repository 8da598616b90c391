#pragma once
#include <memory>
#include <string>
#include <vector>

namespace veskora::rt {

// What the platform plays: SDL2_mixer in the window, a recorder headless.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `symbol` at startMs (again at every repeat); returns a voice id.
    virtual int play(const std::string& symbol, double startMs, int repeats, double volume) = 0;
    virtual void stop(int voice) = 0;
};

// Records what plays; the headless back end and tests use it.
class RecordingAudio : public AudioBackend {
public:
    struct Played {
        std::string symbol;
        double startMs;
        int repeats;
        double volume;
        bool stopped = false;
    };
    int play(const std::string& symbol, double startMs, int repeats, double volume) override;
    void stop(int voice) override;
    std::vector<Played> log;  // index = voice id
};

class SoundChannel {
public:
    SoundChannel(AudioBackend& out, int voice, std::string symbol)
        : out_(out), voice_(voice), symbol(std::move(symbol)) {}
    void stop();
    bool stopped() const { return stopped_; }

private:
    AudioBackend& out_;
    int voice_;
    bool stopped_ = false;

public:
    const std::string symbol;
};

// Plays the library sound `symbol` (the game's S_ names) through the current Runtime.
std::shared_ptr<SoundChannel> playSound(const std::string& symbol, double startMs = 0, int repeats = 0,
                                        double volume = 1);

}  // namespace veskora::rt
