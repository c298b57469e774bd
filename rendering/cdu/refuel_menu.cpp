// The refuel menu of the control and display unit's FUEL sub-page: the labels beside the unit's
// right column of keys. The three probe entries show the probe's setting; boxes that reach past
// the surface's right edge are clipped by it.
#include <iterator>

#include "rendering/frame/page.h"

namespace {

struct ProbeEntry {
    const wchar_t* selected;
    const wchar_t* unselected;
    Box box;
};

// By ProbeMode.
constexpr ProbeEntry kProbeEntries[] = {
    {L"*PROBE OFF", L"PROBE OFF", {594, 212, 120, 18}},
    {L"*EXTEND", L"EXTEND", {623, 231, 90, 18}},
    {L"*STOW", L"STOW", {641, 249, 70, 18}},
};

struct FixedLabel {
    const wchar_t* text;
    Box box;
};

// Always green. "AERIAL REFUEL" wraps into two lines in its box.
constexpr FixedLabel kLabels[] = {
    {L"AIR", {661, 283, 36, 18}},    {L"HIFR", {652, 300, 58, 18}},
    {L"FCS/", {651, 332, 58, 18}},   {L"AERIAL REFUEL", {632, 351, 72, 36}},
    {L"TOTAL", {628, 393, 60, 18}},  {L"EST FUEL", {615, 410, 96, 18}},
    {L"XXXXXX", {622, 428, 72, 18}},
};

}  // namespace

void DrawRefuelMenu(DisplayCanvas& display) {
    const std::int16_t probe = simValueCache.probeAirRefuel;
    const Gdiplus::Font* font = display.fontArial16.get();
    const Gdiplus::StringFormat* nearFormat = display.formatNear.get();
    for (int i = 0; i < static_cast<int>(std::size(kProbeEntries)); ++i) {
        const ProbeEntry& entry = kProbeEntries[i];
        const bool selected = i == probe;
        DrawLabel(display, selected ? entry.selected : entry.unselected, font, entry.box,
                  nearFormat, SelectionHighlight(display, selected));
    }
    for (const FixedLabel& label : kLabels) {
        DrawLabel(display, label.text, font, label.box, nearFormat, display.greenBrush.get());
    }
}
