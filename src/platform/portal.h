#pragma once
#include <iostream>
#include <ostream>

#include "runtime/host.h"

namespace veskora::platform {

// The portal of a hosted game, reduced to saying what was asked of it.
class PrintingPortal : public rt::PortalService {
public:
    explicit PrintingPortal(std::ostream& out = std::cout) : out_(out) {}
    void showSort() override;
    void showGameList() override;
    void showRefer(double total) override;

private:
    std::ostream& out_;
};

}  // namespace veskora::platform
