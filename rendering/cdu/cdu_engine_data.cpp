// The engine block of the CDU radio page: nine dials (gas generator speed NG, gas temperature
// MGT, proprotor gearboxes PRGB, tilt-axis gearboxes TAGB, mid-wing gearbox MWGB), the oil
// temperature and pressure readouts, the three hydraulic pressures, their labels and a separator.
// Colours follow each value as computed, before it is rounded for display; a value that is not
// a number is green.
#include "rendering/frame/page.h"

namespace {

constexpr const wchar_t* kFormat = L"%3.0f";
constexpr int kCapacity = 4;
constexpr const wchar_t* kHydraulicFormat = L"%4.0f";
constexpr int kHydraulicCapacity = 5;

constexpr float kPieSize = 50;
constexpr float kScaleSweep = 220;
constexpr float kReadoutHeight = 20;

// Degrees Celsius of a temperature in Rankine: F = R - 459.67, C = (F - 32) x 0.5556.
float Celsius(float rankine) {
    return (rankine - 459.67f - 32.0f) * 0.5556f;
}

float OilTemp1() {
    return Celsius(simValueCache.eng1OilTempRankine);
}

float OilTemp2() {
    return Celsius(simValueCache.eng2OilTempRankine);
}

// The mean proprotor speed that the mid-wing gearbox turns with.
float MeanPropSpeed() {
    return (simValueCache.prop1RpmScaled + simValueCache.prop2RpmScaled) / 2;
}

constexpr float kPsiPerPsf = 0.006944f;

// ---- Readouts: a number in a frame ----

struct Readout {
    float shown;
    PaletteColor colour;
};

struct SecondaryReadout {
    Readout (*read)();
    Box text;
    Box frame;
};

Readout OilTempLimited(float celsius) {
    return {celsius, LimitColor(celsius, 110, 132)};
}

Readout OilTemp1Limited() {
    return OilTempLimited(OilTemp1());
}

Readout OilTemp2Limited() {
    return OilTempLimited(OilTemp2());
}

Readout OilTemp1Green() {
    return {OilTemp1(), PALETTE_GREEN};
}

Readout OilTemp2Green() {
    return {OilTemp2(), PALETTE_GREEN};
}

Readout MeanOilTemp() {
    const float mean = (OilTemp1() + OilTemp2()) / 2;
    return {mean, LowLimitColor(mean, 30)};
}

// Shown in pounds per square inch, coloured by the pounds per square foot.
Readout OilPressure(float psf) {
    return {psf * kPsiPerPsf, LowLimitColor(psf, 30)};
}

Readout OilPressure1() {
    return OilPressure(simValueCache.eng1OilPressurePsf);
}

Readout OilPressure2() {
    return OilPressure(simValueCache.eng2OilPressurePsf);
}

constexpr SecondaryReadout kOilTemp1Limited = {
    OilTemp1Limited, {375, 78, 60, 20}, {372, 76, 40, 20}};
constexpr SecondaryReadout kOilTemp2Limited = {
    OilTemp2Limited, {505, 78, 60, 20}, {502, 76, 40, 20}};
constexpr SecondaryReadout kOilTemp1 = {OilTemp1Green, {375, 171, 60, 20}, {372, 169, 40, 20}};
constexpr SecondaryReadout kOilTemp2 = {OilTemp2Green, {505, 171, 60, 20}, {502, 169, 40, 20}};
constexpr SecondaryReadout kMeanOilTemp = {MeanOilTemp, {505, 271, 60, 20}, {502, 269, 40, 20}};
constexpr SecondaryReadout kOilPressures[] = {
    {OilPressure1, {183, 143, 60, 20}, {180, 142, 38, 20}},
    {OilPressure2, {279, 143, 60, 20}, {276, 142, 38, 20}},
};

// ---- Dials ----

struct Reading {
    float shown;
    PaletteColor textColour;
    float pieDegrees;
    PaletteColor pieColour;
};

struct Label {
    const wchar_t* text;  // null: none
    Box box;
};

struct Dial {
    Reading (*read)();
    float x;  // the pie box, 50 x 50
    float y;
    float textDx;      // the value text at (x + textDx, y + 7)
    float textWidth;   // W
    float frameWidth;  // F: the readout frame at (x + 25, y + 5)
    Label pieLabel;    // drawn right after the pie
    const SecondaryReadout* secondary;
    bool marksBeforeSecondary;
    Label after[2];  // drawn after the secondary readout and the end marks
};

Reading GasGenerator(float n1) {
    return {n1, LimitColor(n1, 98, 100), n1 * 2.2f, LimitColor(n1, 95, 98)};
}

Reading GasTemperature(float egtRankine) {
    const float mgt = Celsius(egtRankine);
    const PaletteColor colour = LimitColor(mgt, 765, 852);
    return {mgt, colour, mgt * 0.252f, colour};
}

Reading ProprotorGearbox(float speed) {
    const PaletteColor colour = LimitColor(speed, 390, 398);
    return {speed, colour, speed / 1.8f, colour};
}

// Shown scaled, coloured by the unscaled N2.
Reading TiltAxisGearbox(float n2) {
    const PaletteColor colour = LimitColor(n2, 98, 99);
    return {n2 * 6.57f, colour, n2 * 2.2f, colour};
}

Reading MidWingGearbox() {
    const float speed = MeanPropSpeed();
    const PaletteColor colour = LowLimitColor(speed, 180);
    return {speed * 1.7f, colour, speed / 1.8f, colour};
}

constexpr Label kNone = {nullptr, {}};

// clang-format off
constexpr Dial kDials[] = {
    // reading, pie box x y, text dx, W, F, label after the pie, secondary readout, marks before
    // it, labels after it
    {[] { return GasGenerator(simValueCache.eng1N1Pct); },
     175, 10, 30, 60, 38, kNone, nullptr, false, {{L"NG", {240, 53, 32, 18}}, kNone}},
    {[] { return GasGenerator(simValueCache.eng2N1Pct); },
     270, 10, 30, 60, 38, kNone, nullptr, false, {kNone, kNone}},
    {[] { return GasTemperature(simValueCache.eng1EgtRankine); },
     175, 75, 30, 72, 48, kNone, nullptr, false, {{L"MGT", {230, 115, 42, 18}}, kNone}},
    {[] { return GasTemperature(simValueCache.eng2EgtRankine); },
     270, 75, 30, 72, 48, kNone, nullptr, false, {kNone, kNone}},
    {[] { return ProprotorGearbox(simValueCache.prop1RpmScaled); },
     365, 23, 29, 60, 40, {L"PRGB", {435, 10, 56, 18}}, &kOilTemp1Limited, true,
     {{L"PSI", {440, 52, 42, 18}}, {L"C", {460, 78, 18, 18}}}},
    {[] { return ProprotorGearbox(simValueCache.prop2RpmScaled); },
     495, 23, 30, 60, 40, kNone, &kOilTemp2Limited, false, {kNone, kNone}},
    {[] { return TiltAxisGearbox(simValueCache.eng1N2Pct); },
     365, 115, 30, 60, 40, {L"TAGB", {435, 101, 56, 18}}, &kOilTemp1, false,
     {{L"PSI", {440, 148, 42, 18}}, {L"C", {460, 171, 18, 18}}}},
    {[] { return TiltAxisGearbox(simValueCache.eng2N2Pct); },
     495, 115, 30, 60, 40, kNone, &kOilTemp2, false, {kNone, kNone}},
    {MidWingGearbox,
     495, 215, 30, 60, 40, {L"MWGB", {490, 201, 60, 18}}, &kMeanOilTemp, false,
     {{L"PSI", {448, 251, 42, 18}}, {L"C", {460, 271, 18, 18}}}},
};
// clang-format on

// ---- Hydraulics ----

struct HydraulicReadout {
    float (*read)();
    const wchar_t* label;
    Box text;
    Box frame;
    Box labelBox;
};

float Hydraulic1() {
    return simValueCache.hydraulic1PressurePsf;
}

float Hydraulic2() {
    return simValueCache.hydraulic2PressurePsf;
}

float HydraulicMean() {
    return (Hydraulic1() + Hydraulic2()) / 2;
}

// clang-format off
constexpr HydraulicReadout kHydraulics[] = {
    {Hydraulic1,    L"HYD1", {176, 189, 60, 20}, {173, 187, 48, 20}, {175, 211, 60, 18}},
    {Hydraulic2,    L"HYD2", {247, 189, 60, 20}, {244, 187, 48, 20}, {246, 211, 60, 18}},
    {HydraulicMean, L"HYD3", {315, 189, 60, 20}, {312, 187, 48, 20}, {314, 211, 60, 18}},
};
// clang-format on

constexpr Label kOilPressureLabel = {L"OILPSI", {235, 135, 42, 36}};  // wraps in its box
constexpr IntLine kSeparator = {{175, 300}, {555, 300}};

// ---- Drawing ----

void DrawNumber(DisplayCanvas& display, float value, const Box& box, PaletteColor colour) {
    DrawValue(display, kFormat, {value}, kCapacity, display.fontArial16.get(), box,
              display.formatNear.get(), RuleBrush(display, colour));
}

void DrawGreenLabel(DisplayCanvas& display, const Label& label) {
    if (label.text == nullptr) return;
    DrawLabel(display, label.text, display.fontArial16.get(), label.box, display.formatNear.get(),
              display.greenBrush.get());
}

void DrawFrame(DisplayCanvas& display, const Box& frame) {
    display.graphics->DrawRectangle(display.greenPen1.get(), frame.ToRectF());
}

void DrawSecondary(DisplayCanvas& display, const SecondaryReadout& readout) {
    const Readout value = readout.read();
    DrawNumber(display, value.shown, readout.text, value.colour);
    DrawFrame(display, readout.frame);
}

// The white end of the scale and the red limit mark.
void DrawMarks(DisplayCanvas& display, float x, float y) {
    Gdiplus::Graphics& g = *display.graphics;
    g.DrawLine(display.whitePen1.get(), x + 2, y + 6, x + 6, y + 9);
    g.DrawLine(display.redPen1.get(), x + 6, y + 14, x, y + 10);
}

void DrawDial(DisplayCanvas& display, const Dial& dial) {
    const Reading reading = dial.read();
    const float x = dial.x;
    const float y = dial.y;
    const Gdiplus::RectF pie(x, y, kPieSize, kPieSize);
    DrawNumber(display, reading.shown, {x + dial.textDx, y + 7, dial.textWidth, kReadoutHeight},
               reading.textColour);
    display.graphics->FillPie(RuleBrush(display, reading.pieColour), pie, 0, reading.pieDegrees);
    DrawGreenLabel(display, dial.pieLabel);
    DrawFrame(display, {x + 25, y + 5, dial.frameWidth, kReadoutHeight});
    display.graphics->DrawArc(display.whitePen1.get(), pie, 0, kScaleSweep);
    if (dial.marksBeforeSecondary) DrawMarks(display, x, y);
    if (dial.secondary != nullptr) DrawSecondary(display, *dial.secondary);
    if (!dial.marksBeforeSecondary) DrawMarks(display, x, y);
    for (const Label& label : dial.after) DrawGreenLabel(display, label);
}

// Both numbers, then the label, then both frames.
void DrawOilPressures(DisplayCanvas& display) {
    for (const SecondaryReadout& readout : kOilPressures) {
        const Readout value = readout.read();
        DrawNumber(display, value.shown, readout.text, value.colour);
    }
    DrawGreenLabel(display, kOilPressureLabel);
    for (const SecondaryReadout& readout : kOilPressures) DrawFrame(display, readout.frame);
}

// The three numbers, then the three frames, then the three labels.
void DrawHydraulics(DisplayCanvas& display) {
    for (const HydraulicReadout& readout : kHydraulics) {
        DrawValue(display, kHydraulicFormat, {readout.read()}, kHydraulicCapacity,
                  display.fontArial16.get(), readout.text, display.formatNear.get(),
                  display.greenBrush.get());
    }
    for (const HydraulicReadout& readout : kHydraulics) DrawFrame(display, readout.frame);
    for (const HydraulicReadout& readout : kHydraulics) {
        DrawGreenLabel(display, {readout.label, readout.labelBox});
    }
}

}  // namespace

void DrawCduEngineData(DisplayCanvas& display) {
    for (const Dial& dial : kDials) DrawDial(display, dial);
    DrawOilPressures(display);
    DrawHydraulics(display);
    display.graphics->DrawLine(display.greenPen2.get(), kSeparator.from.x, kSeparator.from.y,
                               kSeparator.to.x, kSeparator.to.y);
}
