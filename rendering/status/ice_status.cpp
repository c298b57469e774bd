// The ICE sub-page of the status pages: the aircraft seen from the front with every heated part
// red while its heater is on, the three-bladed proprotors, the anti-ice mode and override
// labels beside the unit's right keys, the outside air temperature and the blade heat. Drawn in
// the unit's coordinates; the multi-function display shifts the picture, turns the blades about
// the shifted hubs and places the label column on its own.
#include <iterator>

#include "rendering/status/ice_status_parts.h"
#include "rendering/status/unit_conversions.h"

namespace {

constexpr float kPfdShiftX = -100;
constexpr float kPfdShiftY = 30;

// The hubs the blades turn about, on the surface itself.
struct BladeLayout {
    float hubX[2];
    float hubY;
};
constexpr BladeLayout kPfdBlades = {{75, 365}, 231};
constexpr BladeLayout kCduBlades = {{175, 465}, 201};

// Three blades a proprotor, 120 degrees apart; proprotor 1 points right at 0, proprotor 2 left.
constexpr int kBlades = 3;
constexpr float kBladeStep = 120;
constexpr Box kBladeRoots[] = {{10, -8, 35, 15}, {-45, -8, 35, 15}};
constexpr Box kHeatedBlades[] = {{33, -8, 94, 26}, {-127, -8, 94, 26}};
constexpr CachedFloat SimValueCache::*kBladeHeaters[] = {&SimValueCache::prop1DeiceSwitch,
                                                         &SimValueCache::prop2DeiceSwitch};

bool Both(CachedFloat SimValueCache::*first, CachedFloat SimValueCache::*second) {
    return SwitchOn(simValueCache.*first) && SwitchOn(simValueCache.*second);
}

// The column beside the unit's right keys: the anti-ice modes, then each override with the
// heater it switches. An entry is white while what it names is selected or on.
struct ColumnEntry {
    const wchar_t* text;
    bool (*selected)();
};
constexpr ColumnEntry kColumn[] = {
    {L"ALL MODES", [] { return simValueCache.antiIceAuto == ANTI_ICE_ALL_MODES; }},
    {L"AUTO OFF ON", [] { return simValueCache.antiIceAuto == ANTI_ICE_AUTO; }},
    {L"MANUAL", [] { return simValueCache.antiIceAuto == ANTI_ICE_MANUAL; }},
    {L"PRTR",
     [] { return Both(&SimValueCache::prop1DeiceSwitch, &SimValueCache::prop2DeiceSwitch); }},
    {L"OVERIDE", [] { return false; }},
    {L"WING", [] { return SwitchOn(simValueCache.structuralDeiceSwitch); }},
    {L"OVERIDE", [] { return false; }},
    {L"PITOT", [] { return SwitchOn(simValueCache.pitotHeat); }},
    {L"OVERIDE", [] { return false; }},
    {L"ENGINE", [] { return Both(&SimValueCache::eng1AntiIce, &SimValueCache::eng2AntiIce); }},
    {L"OVERIDE", [] { return false; }},
};
constexpr int kColumnEntries = static_cast<int>(std::size(kColumn));

// Within the shifted picture on the multi-function display.
constexpr Box kPfdColumn[kColumnEntries] = {
    {510, 140, 110, 16}, {495, 156, 130, 16}, {540, 172, 80, 16},  {560, 205, 60, 16},
    {533, 221, 90, 16},  {560, 261, 60, 16},  {533, 277, 90, 16},  {558, 316, 100, 16},
    {534, 332, 150, 16}, {545, 368, 100, 16}, {534, 384, 150, 16},
};
constexpr Box kCduColumn[kColumnEntries] = {
    {602, 160, 110, 16}, {582, 176, 130, 16}, {626, 192, 80, 16},  {650, 225, 60, 16},
    {618, 241, 90, 16},  {649, 282, 60, 16},  {617, 298, 90, 16},  {643, 339, 100, 16},
    {619, 355, 150, 16}, {630, 404, 100, 16}, {619, 420, 150, 16},
};

constexpr PlacedText kOatLabel = {L"OAT", {160, 365, 70, 18}};
constexpr Box kOatValue = {175, 383, 60, 18};
constexpr PlacedText kBladeHeatLabels[] = {{L"BLADE", {420, 365, 80, 18}},
                                           {L"HEAT", {425, 383, 70, 18}}};
constexpr Box kBladeHeatState = {425, 401, 70, 18};

void DrawBlades(DisplayCanvas& display, const BladeLayout& layout) {
    for (int k = 0; k < kBlades; ++k) {
        for (int rotor = 0; rotor < 2; ++rotor) {
            RotateAbout(display, layout.hubX[rotor], layout.hubY, kBladeStep * k);
            display.graphics->FillRectangle(display.greenBrush.get(), kBladeRoots[rotor].ToRectF());
            display.graphics->FillRectangle(
                HeaterBrush(display, simValueCache.*kBladeHeaters[rotor]),
                kHeatedBlades[rotor].ToRectF());
            display.graphics->ResetTransform();
        }
    }
}

void DrawColumn(DisplayCanvas& display, const Box (&boxes)[kColumnEntries]) {
    for (int i = 0; i < kColumnEntries; ++i) {
        DrawLabel(display, kColumn[i].text, display.fontArial16.get(), boxes[i],
                  display.formatNear.get(), SelectionHighlight(display, kColumn[i].selected()));
    }
}

void Label18(DisplayCanvas& display, const PlacedText& label) {
    DrawLabel(display, label.text, display.fontArial18.get(), label.box, display.formatNear.get(),
              display.greenBrush.get());
}

void DrawReadouts(DisplayCanvas& display) {
    Label18(display, kOatLabel);
    DrawValue(display, L"%2.0f", {CelsiusFromRankine(simValueCache.standardAtmTempRankine)}, 3,
              display.fontArial18.get(), kOatValue, display.formatNear.get(),
              display.greenBrush.get());
    for (const PlacedText& label : kBladeHeatLabels) Label18(display, label);
    const bool bladeHeat = Both(&SimValueCache::prop1DeiceSwitch, &SimValueCache::prop2DeiceSwitch);
    Label18(display, {bladeHeat ? L"ON" : L"OFF", kBladeHeatState});
}

void Shift(DisplayCanvas& display, StatusLayout layout) {
    if (layout == StatusLayout::Pfd) display.graphics->TranslateTransform(kPfdShiftX, kPfdShiftY);
}

void Unshift(DisplayCanvas& display, StatusLayout layout) {
    if (layout == StatusLayout::Pfd) display.graphics->ResetTransform();
}

}  // namespace

void DrawIceStatus(DisplayCanvas& display, StatusLayout layout) {
    const bool pfd = layout == StatusLayout::Pfd;
    Shift(display, layout);
    DrawIceAirframe(display);
    Unshift(display, layout);
    DrawBlades(display, pfd ? kPfdBlades : kCduBlades);
    Shift(display, layout);
    DrawIceNose(display);
    DrawColumn(display, pfd ? kPfdColumn : kCduColumn);
    DrawReadouts(display);
    Unshift(display, layout);
}
