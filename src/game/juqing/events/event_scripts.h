#pragma once
#include "game/juqing/note.h"

namespace veskora {

// The passages of the story events, as data (passage k is passages[k - 1]).
const Script& xingZuoMenScript();   // 5: the question at a door of an unlit sign
const Script& mitiPlotScript();     // 7: the companions' puzzle hints
const Script& liuScript();          // 10: the second earthquake
const Script& lingZiXianScript();   // 12: the sports store and the choice to follow character 8
const Script& xianJingScript();     // 13: the drop trap behind door 45
const Script& muiscRoomScript();    // 14: the piano and the music room
const Script& zhangScript();        // 16: the platform
const Script& xingScript();         // 19: the chest of the secret room
const Script& chuanSongScript();    // 25: the teleport (its cut-scene tells it)
const Script& baoAnShiScript();     // 33: the security room
const Script& diJiaoScript();       // 35: the cellar and the terrace of character 6's line
const Script& tipsScript();         // 36: the tutorial's guide
const Script& xinShouXianScript();  // 37: the tutorial
const Script& diaoXiangScript();    // 38: the statue
const Script& houRiTanScript();     // 40: the epilogue
const Script& kaiChangBaiScript();  // 41: the opening (its cut-scene tells it)
const Script& eyesScript();         // 43: the eye socket's hidden compartment

// Where the zodiac door's question names the sign of the door clicked.
inline constexpr const char* kSignName = "{sign}";

}  // namespace veskora
