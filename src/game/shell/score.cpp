/*
 * Turns a play's time, automatic moves and ending bonus into a score and grade, and keeps the best
 * results in the profile. scorePlay combines the penalty and the grade; keepBest stores a winning
 * result by ending index, and sumBest then derives the totals from those stored rows.
 */
#include "game/shell/score.h"

#include <algorithm>
#include <utility>

namespace veskora {

// For example, 3725 seconds and 3 automatic moves cost 120 + 4 + 1 + 6 = 131; adding 29 rounds the
// 5 odd seconds up to one half minute.
int scorePenalty(int seconds, int autoMoves) {
    const int h = seconds / 3600, m = (seconds / 60) % 60, s = seconds % 60;
    return 120 * h + 2 * m + (s + 29) / 30 + 2 * autoMoves;
}

// With bonus 50, n is 100 and base 1100: "S" starts at 1000, "SS" at 1020 and "SSS" at 1040. The
// lower limits ignore the bonus.
const char* scoreGrade(int score, int bonus, bool tutorial) {
    const int n = 2 * bonus, base = 1000 + n;
    if (score < 400) return "D";
    if (score < 700) return "C";
    if (score < 900) return "B";
    if (score < base - n) return "A";
    if (score < base - (8 * n) / 10 || tutorial) return "S";
    if (score < base - (6 * n) / 10) return "SS";
    return "SSS";
}

PlayScore scorePlay(int seconds, int autoMoves, int bonus, bool tutorial) {
    const int score = std::max(1000 + 2 * bonus - scorePenalty(seconds, autoMoves), 100);
    return {score, scoreGrade(score, bonus, tutorial)};
}

bool keepBest(rt::Value& profile, size_t index, const BestResult& best) {
    const rt::Value& read = std::as_const(profile);
    const int stored = read["score"][index].asInt();
    const bool better =
        best.play.score > stored || (best.play.score == stored && best.seconds < read["time_s"][index].asInt());
    if (!better) return false;
    profile["score"][index] = best.play.score;
    profile["player"][index] = best.player;
    profile["level"][index] = best.play.grade;
    profile["autoMove"][index] = best.autoMove;
    profile["time"][index] = best.time;
    profile["time_s"][index] = best.seconds;
    return true;
}

// Sums from zero, so calling it again does not count a result twice.
void sumBest(rt::Value& profile, size_t endings) {
    const rt::Value& read = std::as_const(profile);
    int total = 0, totalTime = 0;
    for (size_t i = 0; i < endings; ++i) {
        total += read["score"][i].asInt();
        totalTime += read["time_s"][i].asInt();
    }
    profile["total"] = total;
    profile["totalTime"] = totalTime;
}

int completion(const rt::Value& endingGot, const std::vector<Line::Ending>& endings) {
    int percent = 0;
    for (size_t i = 0; i < endings.size(); ++i) {
        if (endingGot[i].asNumber() <= 0) continue;
        percent += endings[i].kind == 1 ? 15 : endings[i].kind == 2 ? 10 : 1;
    }
    return percent;
}

}  // namespace veskora
