// The five status sub-pages, by StatusMode.
#include <iterator>

#include "rendering/frame/page.h"

namespace {

constexpr StatusSubPage kSubPages[] = {
    DrawFuelStatus,        // STATUS_PAGE_FUEL
    DrawFcsStatus,         // STATUS_PAGE_FCS
    DrawEngineStatus,      // STATUS_PAGE_ENG
    DrawIceStatus,         // STATUS_PAGE_ICE
    DrawElectricalStatus,  // STATUS_PAGE_ELEC
};

}  // namespace

StatusSubPage StatusSubPageOf(std::int16_t statusMode) {
    if (statusMode < 0 || statusMode >= static_cast<int>(std::size(kSubPages))) return nullptr;
    return kSubPages[statusMode];
}
