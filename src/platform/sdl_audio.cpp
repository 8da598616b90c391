#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace veskora::platform {

namespace {
constexpr int kChannels = 32;  // effects overlap freely
}

SdlAudio::SdlAudio(std::vector<std::filesystem::path> soundDirs) : dirs_(std::move(soundDirs)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    frameBytes_ = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    channelVoice_.assign(size_t(Mix_AllocateChannels(kChannels)), -1);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [key, chunk] : tails_) Mix_FreeChunk(chunk);  // they borrow the files' buffers
    for (auto& [name, chunk] : files_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::filesystem::path> SdlAudio::defaultDirs() {
    std::vector<std::filesystem::path> dirs;
#ifdef VESKORA_ASSET_DIR
    dirs.push_back(std::filesystem::path(VESKORA_ASSET_DIR) / "sounds");
#endif
    dirs.push_back(std::filesystem::path("assets") / "sounds");
    return dirs;
}

Mix_Chunk* SdlAudio::load(const std::string& symbol) {
    auto it = files_.find(symbol);
    if (it != files_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    for (const auto& dir : dirs_) {
        for (const char* ext : {".ogg", ".wav"}) {
            auto file = dir / (symbol + ext);
            std::error_code ec;
            if (!chunk && std::filesystem::is_regular_file(file, ec)) chunk = Mix_LoadWAV(file.string().c_str());
        }
    }
    files_[symbol] = chunk;
    return chunk;
}

// Mixer chunks cannot start part-way, so a start offset plays a chunk that borrows the
// file's samples from that point; every repeat then starts there too.
Mix_Chunk* SdlAudio::from(const std::string& symbol, double startMs) {
    Mix_Chunk* whole = load(symbol);
    if (!whole) return nullptr;
    size_t offset = size_t(std::max(0.0, std::floor(startMs * frequency_ / 1000))) * size_t(frameBytes_);
    if (offset == 0) return whole;
    if (offset >= whole->alen) return nullptr;
    auto key = std::make_pair(symbol, offset);
    auto it = tails_.find(key);
    if (it != tails_.end()) return it->second;
    Mix_Chunk* tail = Mix_QuickLoad_RAW(whole->abuf + offset, Uint32(whole->alen - offset));
    if (tail) tails_[key] = tail;
    return tail;
}

int SdlAudio::play(const std::string& symbol, double startMs, int repeats, double volume) {
    int voice = nextVoice_++;
    if (!open_) return voice;
    Mix_Chunk* chunk = from(symbol, startMs);
    if (!chunk) return voice;
    // The volume goes on a free channel before it starts, so no sample plays too loud.
    int channel = 0;
    while (channel < int(channelVoice_.size()) && Mix_Playing(channel)) ++channel;
    if (channel == int(channelVoice_.size())) return voice;
    Mix_Volume(channel, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, chunk, std::max(repeats, 0)) == channel) channelVoice_[size_t(channel)] = voice;
    return voice;
}

void SdlAudio::stop(int voice) {
    if (!open_) return;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return;
    int channel = int(it - channelVoice_.begin());
    *it = -1;
    Mix_HaltChannel(channel);
}

}  // namespace veskora::platform
