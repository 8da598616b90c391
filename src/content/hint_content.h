#pragma once

namespace veskora::rt {
class Library;
}

namespace veskora {

// The hint buttons "MitiTips" and "PlotTips", the tips box "TipsBox" (frame n: the box of
// state n, text field `t`), the new-objective notice "NewMission" and the character card
// "RenWuJianJie" with its portraits.
void buildHintContent(rt::Library& lib);

}  // namespace veskora
