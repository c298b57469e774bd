// The display object a gauge keeps in its header, for the few states that nothing outside the
// object shows yet.
#pragma once

#include "host/gauge_instance.h"
#include "module_core/display/d2dgauge.h"

namespace testing_support {

inline D2DGauge* DisplayOf(host::GaugeInstance& gauge) {
    return reinterpret_cast<D2DGauge*>(gauge.header().user_data);
}

}  // namespace testing_support
