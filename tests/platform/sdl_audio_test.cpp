/*
 * Checks that the SDL mixer library enters the process only when a sound that has a file is first
 * played. The test writes a short WAV, builds the audio object over its directory, and searches
 * the process's memory map before and after each call. The dummy SDL driver keeps real sound
 * hardware out of it.
 */
#include "platform/sdl_audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace veskora::platform {
namespace {

namespace fs = std::filesystem;

bool mixerLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libSDL2_mixer") != std::string::npos;
}

// A tenth of a second of 16-bit stereo silence at 44.1 kHz.
void writeWav(const fs::path& file) {
    const uint32_t samples = 4410, dataBytes = samples * 4;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts what follows it: 4 bytes of "WAVE", 24 of format chunk and 8 of data
    // header, so 36 + 17640 = 17676.
    out << "RIFF", u32(36 + dataBytes), out << "WAVEfmt ", u32(16), u16(1), u16(2), u32(44100), u32(44100 * 4);
    u16(4), u16(16), out << "data", u32(dataBytes);
    out << std::string(dataBytes, '\0');
}

TEST(SdlAudio, LoadsTheMixerForTheFirstSoundThatHasAFile) {
    const fs::path dir = fs::temp_directory_path() / ("veskora-sounds-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeWav(dir / "S_on.wav");
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Holds only while nothing earlier in this process has loaded the library.
    ASSERT_FALSE(mixerLoaded());
    {
        SdlAudio audio({dir});
        EXPECT_FALSE(mixerLoaded());
        int silent = audio.play("S_missing", 0, 0, 1);
        audio.stop(silent);
        EXPECT_FALSE(mixerLoaded());
        int voice = audio.play("S_on", 50, 2, 0.5);  // from a start offset, repeated
        EXPECT_GT(voice, silent);
        EXPECT_TRUE(mixerLoaded());
        audio.stop(voice);
    }
    ::unsetenv("SDL_AUDIODRIVER");
    fs::remove_all(dir);
}

}  // namespace
}  // namespace veskora::platform
