#include "game/miti/ascii_note.h"

namespace veskora {

const std::vector<AsciiRow>& asciiNote() {
    static const std::vector<AsciiRow> rows = {
        {"1!", "816590"},  // Q A Z
        {"2@", "878388"},  // W S X
        {"4$", "827086"},  // R F V
        {"5%", "847166"},  // T G B
        {"6^", "897278"},  // Y H N
        {"7&", "857477"},  // U J M
    };
    return rows;
}

}  // namespace veskora
