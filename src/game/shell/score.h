#pragma once
#include <string>
#include <vector>

#include "game/juqing/line.h"
#include "runtime/value.h"

namespace veskora {

// The score of one play and its grade.
struct PlayScore {
    int score;
    std::string grade;  // "D", "C", "B", "A", "S", "SS" or "SSS"
};

// 120 a whole hour, 2 a whole minute, 1 each half minute begun, 2 each automatic move.
int scorePenalty(int seconds, int autoMoves);
// The grade of a score for an ending of this bonus; the tutorial never grades above "S".
const char* scoreGrade(int score, int bonus, bool tutorial);
// The play's score (at least 100) and grade.
PlayScore scorePlay(int seconds, int autoMoves, int bonus, bool tutorial);

// What the score screen keeps of a play as an ending's best result.
struct BestResult {
    PlayScore play;
    std::string player;
    std::string autoMove;  // as shown
    std::string time;      // "hh：mm：ss"
    int seconds;
};

// Keeps `best` as ending `index`'s best result in the profile when it beats the stored one:
// a higher score, or the same score in fewer seconds. True when it was kept.
bool keepBest(rt::Value& profile, size_t index, const BestResult& best);
// The profile's `total` and `totalTime`: sums of the best scores and seconds over `endings`.
void sumBest(rt::Value& profile, size_t endings);

// Share of the game completed, in percent: 15 for each main-line ending reached, 10 for each
// branch ending, 1 for each other one.
int completion(const rt::Value& endingGot, const std::vector<Line::Ending>& endings);

}  // namespace veskora
