#pragma once
#include "game/juqing/note.h"

namespace veskora {

// The passages of the story events, as data (passage k is passages[k - 1]).
const Script& doorScript();         // 0: the door help and the coin scene
const Script& zhenScript();         // 1: the party formed at the start of a line
const Script& meetXuerScript();     // 2: character 7 joins in classroom 2-4
const Script& cdeScript();          // 3: the scenes of lines 3, 4 and 5
const Script& passwordScript();     // 4: the keypad's digits on the wall
const Script& xingZuoMenScript();   // 5: the question at a door of an unlit sign
const Script& liftScript();         // 6: the first lift hall
const Script& mitiPlotScript();     // 7: the companions' puzzle hints
const Script& manWcScript();        // 8: the first men's toilet
const Script& firstSightScript();   // 9: character 7 seen through the window
const Script& xuerAgainScript();    // 17: character 7 found again
const Script& chuanSongScript();    // 25: the teleport (its cut-scene tells it)
const Script& tipsScript();         // 36: the tutorial's guide
const Script& xinShouXianScript();  // 37: the tutorial
const Script& houRiTanScript();     // 40: the epilogue
const Script& kaiChangBaiScript();  // 41: the opening (its cut-scene tells it)
const Script& screamScript();       // 42: a scream from the lift
const Script& eyesScript();         // 43: the eye socket's hidden compartment

// Event 9's caption, also the label of its picture.
inline constexpr const char* kFirstSightOfXuer = "第一次遇见雪儿";

// Where the zodiac door's question names the sign of the door clicked.
inline constexpr const char* kSignName = "{sign}";

}  // namespace veskora
