// The mouse over a gauge, as the panel system works the gauge's mouse rectangles: clicks on its
// child areas and the tooltips of its groups. Boxes are in gauge pixels; a box of size 0 holds
// no point. Panel thread only.
#pragma once

#include <optional>
#include <string>

#include "host/gauge_instance.h"
#include "platform/panel/element_records.h"

namespace host {

// The first child area in list order that holds (x, y) and takes `flags` gets the click, with
// the point relative to its box. False when no area takes it.
bool Click(GaugeInstance& gauge, int x, int y, FLAGS32 flags = MOUSE_LEFTSINGLE);

// The tooltip of the first group in list order whose box holds (x, y) and that has one, with
// its arguments put in ("%1!s!" or "%1" for argument 1, "%%" for a percent sign). None when no
// tooltip shows there.
std::optional<std::string> Tooltip(GaugeInstance& gauge, int x, int y);

}  // namespace host
