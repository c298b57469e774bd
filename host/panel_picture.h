// The whole panel as the simulator shows it: the last picture of every gauge that has handed one
// over, stretched to its panel entry's box, on a transparent panel. Panel thread only.
#pragma once

#include "host/host.h"
#include "platform/gdiplus/image_pixels.h"

namespace host {

// The panel is as large as its gauges' boxes reach from (0, 0); later gauges of the panel
// configuration lie over earlier ones. Empty (0 x 0) when no gauge has a picture yet.
zel::gdiplus::Image PanelPicture(const Host& host);

}  // namespace host
