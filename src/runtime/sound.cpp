/*
 * Records playback requests by voice id and lets a channel stop its own voice, at most once,
 * through its back end.
 */
#include "runtime/sound.h"

#include "runtime/runtime.h"

namespace veskora::rt {

int RecordingAudio::play(const std::string& symbol, double startMs, int repeats, double volume) {
    log.push_back({symbol, startMs, repeats, volume});
    // The first play returns 0, the index of its log entry.
    return int(log.size()) - 1;
}

void RecordingAudio::stop(int voice) {
    if (voice >= 0 && size_t(voice) < log.size()) log[size_t(voice)].stopped = true;
}

void SoundChannel::stop() {
    if (stopped_) return;
    stopped_ = true;
    out_.stop(voice_);
}

std::shared_ptr<SoundChannel> playSound(const std::string& symbol, double startMs, int repeats, double volume) {
    return Runtime::current().playSound(symbol, startMs, repeats, volume);
}

}  // namespace veskora::rt
