/*
 * Drives the sound functions by name and reads the outcome from a recording audio service, whose
 * log gains an entry for each sound started. Names given to f_bgm select music when they begin
 * with "m_" and ambience otherwise, and the two run side by side; f_sound handles effects. Sounds
 * keeps its current names and volumes class-wide, so the fixture resets it around each test.
 */
#include "game/common/sounds.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/runtime.h"

namespace veskora {
namespace {

class SoundsTest : public ::testing::Test {
protected:
    // The destructor's reset runs before the members are destroyed, while the runtime and its
    // audio still exist.
    SoundsTest() : rt_(services()) { Sounds::reset(); }
    ~SoundsTest() override { Sounds::reset(); }

    rt::Services services() {
        rt::Services s;
        s.audio = audio;
        return s;
    }
    const std::vector<rt::RecordingAudio::Played>& log() const { return audio->log; }

    // Must stay declared above rt_: members are initialised in this order, and services() copies
    // this pointer while rt_ is being built.
    std::shared_ptr<rt::RecordingAudio> audio = std::make_shared<rt::RecordingAudio>();
    rt::Runtime rt_;
};

TEST_F(SoundsTest, AskingForThePlayingMusicAgainStartsNothing) {
    Sounds::f_bgm("m_bgm");
    Sounds::f_bgm("m_bgm");
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].symbol, "S_bgm");
    EXPECT_EQ(log()[0].repeats, 999999);
    EXPECT_EQ(log()[0].volume, 0.5);
}

TEST_F(SoundsTest, ClearThenTheSameNameRestartsIt) {
    Sounds::f_bgm("m_bgm");
    Sounds::f_bgm("clear");
    EXPECT_EQ(Sounds::music(), std::nullopt);
    Sounds::f_bgm("m_bgm");
    ASSERT_EQ(log().size(), 2u);
    EXPECT_TRUE(log()[0].stopped);
    EXPECT_FALSE(log()[1].stopped);
    EXPECT_EQ(Sounds::music(), "m_bgm");
}

// A repeat count of 0 makes no difference to the check for the same name: the piece stays current
// until something stops it.
TEST_F(SoundsTest, MusicThatPlaysOnceIsNotStartedAgainWithoutAStop) {
    Sounds::f_bgm("m_片尾曲");
    Sounds::f_bgm("m_片尾曲");
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].symbol, "S_staff");
    EXPECT_EQ(log()[0].repeats, 0);
}

// "clear" belongs to the music and "s_clear" to the ambience, so the menu music plays on here.
TEST_F(SoundsTest, AmbienceStartsAtItsOffsetAndSClearStopsOnlyIt) {
    Sounds::f_bgm("m_menu");
    Sounds::f_bgm("outside");
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[1].symbol, "S_outside");
    EXPECT_EQ(log()[1].startMs, 100);
    EXPECT_EQ(log()[1].repeats, 999999);
    Sounds::f_bgm("s_clear");
    EXPECT_TRUE(log()[1].stopped);
    EXPECT_FALSE(log()[0].stopped);
    Sounds::f_bgm("water");
    EXPECT_EQ(log().back().symbol, "S_water");
    EXPECT_EQ(log().back().startMs, 400);
}

TEST_F(SoundsTest, AnUnknownAmbienceStopsTheCurrentOneAndPlaysNothing) {
    Sounds::f_bgm("under1");
    Sounds::f_bgm("nowhere");
    ASSERT_EQ(log().size(), 1u);
    EXPECT_TRUE(log()[0].stopped);
    EXPECT_EQ(Sounds::ambience(), std::nullopt);
}

// The prefix alone decides which channel an unknown name stops.
TEST_F(SoundsTest, AnUnknownMusicOnlyStopsTheMusic) {
    Sounds::f_bgm("m_menu");
    Sounds::f_bgm("m_nowhere");
    ASSERT_EQ(log().size(), 1u);
    EXPECT_TRUE(log()[0].stopped);
}

// Only the latest effect can be stopped by name; the first "on" is out of reach once the second
// has started.
TEST_F(SoundsTest, EffectsOverlapAndClearStopsOnlyTheLast) {
    Sounds::f_sound("on");
    Sounds::f_sound("on");
    ASSERT_EQ(log().size(), 2u);
    EXPECT_EQ(log()[0].startMs, 250);
    EXPECT_FALSE(log()[0].stopped);
    Sounds::f_sound("clear");
    EXPECT_FALSE(log()[0].stopped);
    EXPECT_TRUE(log()[1].stopped);
}

// Unlike unknown music or ambience, an unknown effect leaves the current one remembered.
TEST_F(SoundsTest, AnUnknownEffectDoesNothing) {
    Sounds::f_sound("door1");
    Sounds::f_sound("nothing");
    ASSERT_EQ(log().size(), 1u);
    EXPECT_EQ(log()[0].startMs, 1200);
    EXPECT_EQ(Sounds::effect(), "door1");
}

// In f_sound the "m" names are notes and have nothing to do with the music prefix of f_bgm.
TEST_F(SoundsTest, TheNotesOfTheScalePlayInOrder) {
    const char* assets[] = {"S_do", "S_re", "S_mi", "S_fa", "S_so", "S_la", "S_xi"};
    for (int k = 1; k <= 7; ++k) Sounds::f_sound("m" + std::to_string(k));
    ASSERT_EQ(log().size(), 7u);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(log()[i].symbol, assets[i]);
}

// A volume is taken when a sound starts: under2 gets 0, lock gets 0.25, and m_危险1 gets 0.5 because
// setBgmVol() without an argument restores the default.
TEST_F(SoundsTest, VolumesApplyToSoundsStartedAfterwards) {
    Sounds::f_bgm("m_bgm");
    Sounds::setBgmVol(0);
    Sounds::setBgsVol(0.25);
    EXPECT_EQ(Sounds::getBgmVol(), 0);
    EXPECT_EQ(Sounds::getBgsVol(), 0.25);
    Sounds::f_bgm("under2");
    Sounds::f_sound("lock");
    Sounds::setBgmVol();
    Sounds::f_bgm("m_危险1");
    EXPECT_EQ(log()[0].volume, 0.5);  // already playing: unchanged
    EXPECT_EQ(log()[1].volume, 0);    // ambience follows the music volume
    EXPECT_EQ(log()[2].volume, 0.25);
    EXPECT_EQ(log()[3].volume, 0.5);
}

}  // namespace
}  // namespace veskora
