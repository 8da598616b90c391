#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/sound.h"

struct Mix_Chunk;

namespace veskora::platform {

struct Mixer;

// Plays <dir>/<symbol>.ogg or .wav through SDL2_mixer, from the first sound directory that
// holds it. Missing files, and a mixer that cannot be loaded or opened, are silent. The mixer
// is loaded and the audio device opened when the first sound that has a file plays, so that a
// run without sounds pays for neither.
class SdlAudio : public rt::AudioBackend {
public:
    explicit SdlAudio(std::vector<std::filesystem::path> soundDirs);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    int play(const std::string& symbol, double startMs, int repeats, double volume) override;
    void stop(int voice) override;

    // The sound folders of this build: the source tree's assets, then ./assets.
    static std::vector<std::filesystem::path> defaultDirs();

private:
    bool open();  // loads the mixer and opens the device, once; whether it is open
    std::optional<std::filesystem::path> fileOf(const std::string& symbol) const;
    Mix_Chunk* load(const std::string& symbol);
    Mix_Chunk* from(const std::string& symbol, double startMs);

    std::unique_ptr<Mixer> mix_;  // null until the first sound with a file
    bool tried_ = false;
    int frequency_ = 0;
    int frameBytes_ = 0;  // bytes per sample frame, all channels
    std::vector<std::filesystem::path> dirs_;
    std::map<std::string, Mix_Chunk*> files_;                   // null: no such file
    std::map<std::pair<std::string, size_t>, Mix_Chunk*> tails_;  // a file from a start offset
    std::vector<int> channelVoice_;                             // the voice each channel last played
    int nextVoice_ = 0;
};

}  // namespace veskora::platform
