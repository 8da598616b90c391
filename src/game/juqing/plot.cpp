#include "game/juqing/plot.h"

#include "game/shell/main.h"
#include "runtime/clip.h"
#include "runtime/text.h"

namespace veskora {


bool Plot::showSelect = false;
bool Plot::auto_ = false;
int Plot::susu_room = 0;
int Plot::now_plot = -1;
double Plot::zt = 0;
std::vector<int> Plot::arr_man;
std::vector<std::string> Plot::name = {"",     "小琪", "如心", "如意", "珍弓", "佩芝", "素素",
                                       "雪儿", "凌紫", "博士", "胥洋", "探员", "???"};
std::vector<int> Plot::knowName;
std::vector<int> Plot::ranks;

int Plot::inParty(int character) {
    return character >= 0 && size_t(character) < ranks.size() ? ranks[size_t(character)] : 0;
}

bool Plot::knowsName(int character) {
    return character >= 0 && size_t(character) < knowName.size() && knowName[size_t(character)] == 1;
}

int Plot::doneCount(int k) const { return k >= 0 && size_t(k) < done.size() ? done[size_t(k)] : 0; }

void Plot::initDone(int total) {
    m_total = total;
    done.assign(size_t(total) + 1, 0);
}

void Plot::showRanks() {
    // The portraits' drawing belongs with the character profiles.
}

void Plot::s_mouseClick(double x, double y) {
    if (!showSelect || !Main::MC) return;
    for (int k = 1; k <= 4; ++k) {
        auto line = Main::MC->child<rt::TextField>("s" + std::to_string(k));
        if (!line || line->text().empty() || !line->hitTestPoint(x, y, true)) continue;
        showSelect = false;
        zt = 1;
        select = k;
        for (int j = 1; j <= 4; ++j)
            if (auto other = Main::MC->child<rt::TextField>("s" + std::to_string(j))) other->setText("");
        return;
    }
}

bool Plot::atChoice() const {
    const rt::Value& entry = note[num];
    return entry.isArray() && entry[0].asText() == "select";
}

}  // namespace veskora
