#include "platform/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace veskora::platform {

namespace {
constexpr int kChannels = 32;  // effects overlap freely
constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";
}  // namespace

// SDL2_mixer's functions, loaded at run time: the headless runner, and a window that plays
// no sound, never load the mixer and the codec libraries it brings.
struct Mixer {
    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;

    // Null when the library or one of its functions is missing.
    static std::unique_ptr<Mixer> load() {
        // Once loaded it stays for the run: the audio libraries it brings keep state of their
        // own (handlers, threads) that unloading would leave dangling.
        void* library = dlopen(kMixerLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!library) return nullptr;
        auto m = std::make_unique<Mixer>();
        bool all = true;
        auto bind = [&](auto& fn, const char* name) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(library, name));
            all = all && fn;
        };
        bind(m->Init, "Mix_Init"), bind(m->Quit, "Mix_Quit"), bind(m->OpenAudio, "Mix_OpenAudio");
        bind(m->CloseAudio, "Mix_CloseAudio"), bind(m->QuerySpec, "Mix_QuerySpec");
        bind(m->AllocateChannels, "Mix_AllocateChannels"), bind(m->LoadWAV_RW, "Mix_LoadWAV_RW");
        bind(m->QuickLoad_RAW, "Mix_QuickLoad_RAW"), bind(m->FreeChunk, "Mix_FreeChunk");
        bind(m->PlayChannelTimed, "Mix_PlayChannelTimed"), bind(m->HaltChannel, "Mix_HaltChannel");
        bind(m->Playing, "Mix_Playing"), bind(m->Volume, "Mix_Volume");
        return all ? std::move(m) : nullptr;
    }
};

SdlAudio::SdlAudio(std::vector<std::filesystem::path> soundDirs) : dirs_(std::move(soundDirs)) {}

bool SdlAudio::open() {
    if (tried_) return mix_ != nullptr;
    tried_ = true;
    auto m = Mixer::load();
    if (!m || SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    m->Init(MIX_INIT_OGG);
    if (m->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        m->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    m->QuerySpec(&frequency_, &format, &channels);
    frameBytes_ = channels * int(SDL_AUDIO_BITSIZE(format) / 8);
    channelVoice_.assign(size_t(m->AllocateChannels(kChannels)), -1);
    mix_ = std::move(m);
    return true;
}

SdlAudio::~SdlAudio() {
    if (!mix_) return;
    mix_->HaltChannel(-1);
    for (auto& [key, chunk] : tails_) mix_->FreeChunk(chunk);  // they borrow the files' buffers
    for (auto& [name, chunk] : files_)
        if (chunk) mix_->FreeChunk(chunk);
    mix_->CloseAudio();
    mix_->Quit();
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

std::optional<std::filesystem::path> SdlAudio::fileOf(const std::string& symbol) const {
    for (const auto& dir : dirs_) {
        for (const char* ext : {".ogg", ".wav"}) {
            auto file = dir / (symbol + ext);
            std::error_code ec;
            if (std::filesystem::is_regular_file(file, ec)) return file;
        }
    }
    return std::nullopt;
}

Mix_Chunk* SdlAudio::load(const std::string& symbol) {
    auto it = files_.find(symbol);
    if (it != files_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto file = fileOf(symbol); file && open())
        chunk = mix_->LoadWAV_RW(SDL_RWFromFile(file->string().c_str(), "rb"), 1);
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
    Mix_Chunk* tail = mix_->QuickLoad_RAW(whole->abuf + offset, Uint32(whole->alen - offset));
    if (tail) tails_[key] = tail;
    return tail;
}

int SdlAudio::play(const std::string& symbol, double startMs, int repeats, double volume) {
    int voice = nextVoice_++;
    Mix_Chunk* chunk = from(symbol, startMs);
    if (!chunk) return voice;
    // The volume goes on a free channel before it starts, so no sample plays too loud.
    int channel = 0;
    while (channel < int(channelVoice_.size()) && mix_->Playing(channel)) ++channel;
    if (channel == int(channelVoice_.size())) return voice;
    mix_->Volume(channel, int(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
    if (mix_->PlayChannelTimed(channel, chunk, std::max(repeats, 0), -1) == channel)
        channelVoice_[size_t(channel)] = voice;
    return voice;
}

void SdlAudio::stop(int voice) {
    if (!mix_) return;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    if (it == channelVoice_.end()) return;
    int channel = int(it - channelVoice_.begin());
    *it = -1;
    mix_->HaltChannel(channel);
}

}  // namespace veskora::platform
