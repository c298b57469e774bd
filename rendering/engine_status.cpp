// The ENG sub-page of the status pages: for both engines the oil pressure, temperature and
// level and the fuel flow in two side columns, oil pressure and temperature again in the boxes
// below them with the means of both engines in the middle, and the nine dials between the
// columns (NP, NR, TRQ, NG, MGT).
#include "rendering/engine_status_parts.h"
#include "rendering/unit_conversions.h"

namespace {

EngineReadings ReadEngines() {
    EngineReadings r{};
    r.pressure1 = PsiFromPsf(simValueCache.eng1OilPressurePsf);
    r.pressure2 = PsiFromPsf(simValueCache.eng2OilPressurePsf);
    r.meanPressure = (r.pressure1 + r.pressure2) / 2;
    r.temperature1 = CelsiusFromRankine(simValueCache.eng1OilTempRankine);
    r.temperature2 = CelsiusFromRankine(simValueCache.eng2OilTempRankine);
    r.meanTemperature = (r.temperature1 + r.temperature2) / 2;
    r.level1 = simValueCache.eng1OilQuantityPct;
    r.level2 = simValueCache.eng2OilQuantityPct;
    r.flow1 = simValueCache.eng1FuelFlowPph;
    r.flow2 = simValueCache.eng2FuelFlowPph;
    r.np1 = simValueCache.prop1ThrustScaled;
    r.np2 = simValueCache.prop2ThrustScaled;
    r.nr = simValueCache.prop1MaxRpmPct;
    r.torque1 = simValueCache.eng1TorquePct;
    r.torque2 = simValueCache.eng2TorquePct;
    r.ng1 = simValueCache.eng1N1Pct;
    r.ng2 = simValueCache.eng2N1Pct;
    r.mgt1 = CelsiusFromRankine(simValueCache.eng1EgtRankine);
    r.mgt2 = CelsiusFromRankine(simValueCache.eng2EgtRankine);
    return r;
}

}  // namespace

void DrawEngineStatus(DisplayCanvas& display, StatusLayout layout) {
    const EngineReadings readings = ReadEngines();
    DrawEngineSide(display, layout, EngineSide::Left, readings);
    DrawMeanOilBox(display, layout, readings);
    DrawEngineSide(display, layout, EngineSide::Right, readings);
    DrawEngineDials(display, layout, readings);
    DrawEngineLines(display, layout);
}
