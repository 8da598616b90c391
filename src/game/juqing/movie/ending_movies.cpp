#include "game/juqing/movie/ending_movies.h"

#include "game/common/screen.h"
#include "game/juqing/line.h"
#include "game/juqing/plot.h"
#include "game/sl/sl.h"
#include "runtime/display.h"

namespace veskora {

EndingMovie::EndingMovie(const MovieScene& s, bool fastForwardOff) : Movie(s), fastForwardOff_(fastForwardOff) {}

void EndingMovie::init() {
    f_end();
    Movie::init();
    if (const int n = endingLine(scene.name); n > 0 && size_t(n) < t.size()) t[size_t(n)] = endingText_;
    if (fastForwardOff_) Plot::auto_ = false;
}

// The first row whose node is the story line's last: its count goes up by one, and the
// profile is written at once, so that the ending survives a crash. A path whose last node is
// no ending's records nothing, and the line names the first row's ending.
void EndingMovie::f_end() {
    const int last = Line::last();
    for (size_t row = 0; row < Line::ending.size(); ++row) {
        if (Line::ending[row].node != last) continue;
        rt::Value& count = SL::profile()["endingGot"][row];
        count = count.asInt() + 1;
        a = int(row);
        SL::saveProfile();
        break;
    }
    const std::string name = size_t(a) < Line::ending.size() ? Line::ending[size_t(a)].name : "";
    endingText_ = "“" + name + "”达成！";
}

void SuSuXian::beforePlayer() { hidePlayPanels(); }

}  // namespace veskora
