// The data page of the control and display unit: the date of the simulation in universal time
// under its heading, and a column of fixed headings.
#include "rendering/frame/page.h"
#include "rendering/frame/surface_sizes.h"

namespace {

struct Heading {
    const wchar_t* text;
    Box box;
};

constexpr Heading kDateHeading = {L"DATE", {20, 45, 60, 20}};
constexpr Box kDateBox = {20, 63, 204, 20};

// No value stands under any of these; the last six boxes overlap by five pixels.
constexpr Heading kHeadings[] = {
    {L"SYSTEM TIME", {20, 105, 130, 20}}, {L"ACFT ID#", {20, 175, 90, 20}},
    {L"CREW#", {20, 235, 65, 20}},        {L"ACFT BASIC", {20, 295, 130, 20}},
    {L"KIT WEIGHT/", {20, 335, 140, 20}}, {L"CG/FP AREA", {20, 350, 110, 20}},
    {L"XXX/XXX/XX", {20, 365, 110, 20}},  {L"MENU1", {20, 400, 70, 20}},
    {L"MENU2", {20, 415, 70, 20}},        {L"MENU3", {20, 430, 70, 20}},
};

void DrawHeading(DisplayCanvas& display, const Heading& heading) {
    DrawLabel(display, heading.text, display.fontArial16.get(), heading.box,
              display.formatNear.get(), display.greenBrush.get());
}

}  // namespace

// Day and month take two characters each, the year four: " 5 /  3 / 2026".
void DrawCduDataPage(DisplayCanvas& display) {
    ClearCanvas(display, kCduSurface.width, kCduSurface.height);
    DrawHeading(display, kDateHeading);
    DrawValue(display, L"%2.0f / %2.0f / %4.0f",
              {simValueCache.zuluDay, simValueCache.zuluMonth, simValueCache.zuluYear}, kWholeText,
              display.fontArial16.get(), kDateBox, display.formatNear.get(),
              display.greenBrush.get());
    for (const Heading& heading : kHeadings) DrawHeading(display, heading);
}
