#pragma once
#include <string_view>

// The portal's service identifiers come with the portal build, e.g.
//   cmake -DCMAKE_CXX_FLAGS='-DVESKORA_TAVRIX_SCORE_ID=\"…\"' …
// Other builds carry none (empty texts). The game only publishes them for the host.
#ifndef VESKORA_TAVRIX_SCORE_ID
#define VESKORA_TAVRIX_SCORE_ID ""
#endif
#ifndef VESKORA_TAVRIX_GAMELIST_ID
#define VESKORA_TAVRIX_GAMELIST_ID ""
#endif
#ifndef VESKORA_TAVRIX_STORE_ID
#define VESKORA_TAVRIX_STORE_ID ""
#endif

namespace veskora::portal_settings {

// Empty, or exactly `digits` lowercase hexadecimal digits.
constexpr bool isServiceId(std::string_view id, size_t digits) {
    if (id.empty()) return true;
    if (id.size() != digits) return false;
    for (char c : id)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

constexpr std::string_view kScoreId = VESKORA_TAVRIX_SCORE_ID;        // the score service
constexpr std::string_view kGameListId = VESKORA_TAVRIX_GAMELIST_ID;  // the game-list service
constexpr std::string_view kStoreId = VESKORA_TAVRIX_STORE_ID;        // the store service

static_assert(isServiceId(kScoreId, 35), "the score service id is 35 lowercase hexadecimal digits");
static_assert(isServiceId(kGameListId, 32), "the game-list service id is 32 lowercase hexadecimal digits");
static_assert(isServiceId(kStoreId, 32), "the store service id is 32 lowercase hexadecimal digits");

}  // namespace veskora::portal_settings
