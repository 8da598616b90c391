/*
 * Each portal request becomes one line on the stream given at construction, flushed at once by
 * std::endl, and nothing else is done or kept.
 */
#include "platform/portal.h"

#include <charconv>

namespace veskora::platform {

void PrintingPortal::showSort() { out_ << "portal showSort" << std::endl; }

void PrintingPortal::showGameList() { out_ << "portal showGameList" << std::endl; }

void PrintingPortal::showRefer(double total) {
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, total).ptr;  // shortest form: 1234, not 1234.0
    out_ << "portal showRefer " << std::string(buf, end) << std::endl;
}

}  // namespace veskora::platform
