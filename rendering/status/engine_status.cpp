// The ENG sub-page of the status pages: for both engines the oil pressure, temperature and
// level and the fuel flow in two side columns, oil pressure and temperature again in the boxes
// below them with the means of both engines in the middle, and the nine dials between the
// columns (NP, NR, TRQ, NG, MGT).
#include "rendering/status/engine_status_parts.h"
#include "rendering/status/unit_conversions.h"

namespace {

// The two layouts differ only in the oil temperature's field: three digits on the multi-function
// display, two on the unit. Each capacity is one more than its format's width, as with the
// pressure's %3.0f and 4.
constexpr TemperatureField kPfdTemperature = {L"%3.0f", 4};
constexpr TemperatureField kCduTemperature = {L"%2.0f", 3};
constexpr const wchar_t* kPressureFormat = L"%3.0f";
constexpr int kPressureCapacity = 4;

// Reads every value from simValueCache once, so all parts of one frame draw the same snapshot. Oil
// pressures go from pounds per square foot to pounds per square inch, and the oil and MGT
// temperatures go from Rankine to Celsius; the rest is copied unchanged.
EngineReadings ReadEngines() {
    EngineReadings r{};
    r.pressure1 = PsiFromPsf(simValueCache.eng1OilPressurePsf);
    r.pressure2 = PsiFromPsf(simValueCache.eng2OilPressurePsf);
    // The means are taken after conversion, e.g. 60 and 80 psi give 70.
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

// Any layout other than Pfd gets the unit's field.
TemperatureField OilTemperatureField(StatusLayout layout) {
    return layout == StatusLayout::Pfd ? kPfdTemperature : kCduTemperature;
}

void DrawEngineLabel(DisplayCanvas& display, const wchar_t* text, const Box& box) {
    DrawLabel(display, text, display.fontArial16.get(), box, display.formatNear.get(),
              display.greenBrush.get());
}

void DrawEngineValue(DisplayCanvas& display, const wchar_t* format, float value, int capacity,
                     const Box& box) {
    DrawValue(display, format, {value}, capacity, display.fontArial16.get(), box,
              display.formatNear.get(), display.greenBrush.get());
}

// Boxes: pressure, "PSI", temperature, "°C".
void DrawOilReadouts(DisplayCanvas& display, StatusLayout layout, float pressure, float temperature,
                     const Box (&boxes)[4]) {
    // Only the temperature's format changes with the layout; the pressure uses the same field in
    // both.
    const TemperatureField field = OilTemperatureField(layout);
    DrawEngineValue(display, kPressureFormat, pressure, kPressureCapacity, boxes[0]);
    DrawEngineLabel(display, L"PSI", boxes[1]);
    DrawEngineValue(display, field.format, temperature, field.capacity, boxes[2]);
    DrawEngineLabel(display, L"\u00B0C", boxes[3]);
}

// Later draws lie over earlier ones, so the separators and oil box links, drawn last, sit on top
// of anything drawn before them.
void DrawEngineStatus(DisplayCanvas& display, StatusLayout layout) {
    const EngineReadings r = ReadEngines();
    DrawEngineColumn(display, layout, EngineSide::Left,
                     {r.pressure1, r.temperature1, r.level1, r.flow1});
    DrawSideOilBoxes(display, layout, EngineSide::Left, r.pressure1, r.temperature1);
    DrawMeanOilBox(display, layout, r.meanPressure, r.meanTemperature);
    DrawEngineColumn(display, layout, EngineSide::Right,
                     {r.pressure2, r.temperature2, r.level2, r.flow2});
    DrawSideOilBoxes(display, layout, EngineSide::Right, r.pressure2, r.temperature2);
    DrawEngineDials(display, layout, r);
    DrawColumnSeparators(display, layout);
    DrawOilBoxLinks(display, layout);
}
