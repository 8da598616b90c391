#pragma once
#include <string>
#include <vector>

namespace veskora {

// Character numbers 0 (the player) to 12 (a voice not yet named): the speakers, portraits,
// party places and known names.
constexpr int kCharacters = 13;
constexpr int kItems = 76;  // item ids 0..75

// The names by character number; entry 0 stands for the player, whose name the profile holds.
const std::vector<std::string>& characterNames();

// The frame labels of a portrait slot's expression clip.
const std::vector<std::string>& expressionLabels();

// The frame labels of the story picture, one per picture the events show.
const std::vector<std::string>& storyPictureLabels();
constexpr const char* kBlackScreen = "黑屏";
constexpr const char* kWhiteScreen = "白屏";

// The names a movie entry may give, and the cut-scene each starts.
struct MovieRow {
    const char* name;
    const char* cutScene;
};
const std::vector<MovieRow>& movieRows();
const MovieRow* movieRow(const std::string& name);

// Tips-box states a script may open.
constexpr int kFirstTipsState = 1, kLastTipsState = 14;

bool isExpression(const std::string& label);
bool isStoryPicture(const std::string& label);

}  // namespace veskora
