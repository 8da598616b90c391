#include "content/content.h"

#include "content/game_screen_content.h"
#include "content/hint_content.h"
#include "content/item_content.h"
#include "content/lock_parts_content.h"
#include "content/miti_content.h"
#include "content/map_content.h"
#include "content/shell_content.h"
#include "content/movie_content.h"
#include "content/wall_and_board_content.h"
#include "content/world_content.h"
#include "game/clips/frame_scripts.h"

namespace veskora {

void buildLibrary(rt::Library& lib) {
    buildWorldContent(lib);
    buildGameScreenContent(lib);
    buildItemContent(lib);  // after the world's: it adds spots to the view layers
    buildLockParts(lib);    // before the puzzles' outer clips, which are drawn around them
    buildWallAndBoard(lib);  // likewise
    buildMitiContent(lib);  // into the views, beside what they already hold
    fitLockParts(lib);
    buildMapContent(lib);
    buildSaveContent(lib);
    buildCameraContent(lib);
    buildEndContent(lib);
    buildHintContent(lib);
    buildMovieContent(lib);
    // It fills in the screens that no other area built.
    buildTitleContent(lib);
    // After every drawing: a clip's own scripts win over the stops its drawing gave its frames.
    installFrameScripts(lib);
}

}  // namespace veskora
