#include "game/juqing/plot.h"

#include "game/common/game_state.h"
#include "game/common/screen.h"
#include "game/common/states.h"
#include "runtime/text.h"

namespace veskora {

bool Plot::showSelect = false;
bool Plot::auto_ = false;
int Plot::susu_room = 0;
int Plot::now_plot = -1;
double Plot::zt = Story::Idle;
std::vector<int> Plot::arr_man;
std::vector<std::string> Plot::name = {"",     "小琪", "如心", "如意", "珍弓", "佩芝", "素素",
                                       "雪儿", "凌紫", "博士", "胥洋", "探员", "???"};
std::vector<int> Plot::knowName;
std::vector<int> Plot::ranks;

namespace {

// The speakers' names live for the run: the player's own (entry 0) is set when a game is
// started from the menu, before it is built.
const bool registered =
    GameState::add({"Plot", Lifetime::Game,
                    {saved("susu_room", Plot::susu_room), saved("plot_ranks", Plot::ranks),
                     saved("plot_knowName", Plot::knowName)},
                    {transient(Plot::showSelect), transient(Plot::auto_), transient(Plot::now_plot),
                     transient(Plot::zt), transient(Plot::arr_man)},
                    {}}) &&
    GameState::add({"Plot.name", Lifetime::Run, {}, {transient(Plot::name)}, {}});

}  // namespace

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

void Plot::s_mouseClick(const Click& click) {
    if (!showSelect) return;
    for (int k = 1; k <= ui::kChoices; ++k) {
        auto* line = Screen::text(ui::choice(k));
        if (!line || line->text().empty() || !line->hitTestPoint(click.x, click.y, true)) continue;
        showSelect = false;
        zt = Story::WaitsForClick;
        select = k;
        for (int j = 1; j <= ui::kChoices; ++j)
            if (auto* other = Screen::text(ui::choice(j))) other->setText("");
        return;
    }
}

bool Plot::atChoice() const {
    if (num < 0 || size_t(num) >= note.size()) return false;
    const NoteEntry& entry = note[size_t(num)];
    return entry.isArray() && entry[0].asText() == "select";
}

}  // namespace veskora
