#pragma once
#include <string>

namespace veskora {

// Instance names such as "d14", "h3", "l7", "f2".
inline std::string clipName(const char* prefix, int n) {
    std::string name = prefix;
    name += std::to_string(n);
    return name;
}

}  // namespace veskora
