/*
 * Registers every panel variable that the frame reads. That is both names of each of the twelve
 * motion rows, then both names of each of the six position channels, then the sync flag, 37 names
 * in all.
 */
#include "var_bridge/bridge_channels.h"

#include "var_bridge/panel_access.h"

namespace bridge {

void RegisterBridgeVariables() {
    for (const auto& row : motionChannels) {
        Panels().register_named_variable(row.control);
        Panels().register_named_variable(row.value);
    }
    for (const auto& channel : positionChannels) {
        Panels().register_named_variable(channel.control);
        Panels().register_named_variable(channel.value);
    }
    Panels().register_named_variable(kUpdateSync);
}

}  // namespace bridge
