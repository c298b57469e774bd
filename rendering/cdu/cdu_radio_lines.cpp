// The radio, altimeter and transponder lines of the CDU radio page, facing the unit's left and
// right line keys, after the scratchpad line. The left column comes first; its COMM1, COMM2 and
// TACAN CHAN texts are drawn again in the right column straight after themselves. Boxes of the
// right column that reach past the surface's edge are clipped by it.
#include "rendering/frame/page.h"

namespace {

constexpr float kLineHeight = 18;

// A number of a line: its value, its box (x, y, width) and how it is formatted. A line without a
// number has no reading.
struct LineValue {
    float (*read)();
    float x;
    float y;
    float width;
    const wchar_t* format;
    int capacity;
};

struct RadioLine {
    const wchar_t* label;
    float labelX;
    float labelY;
    float labelWidth;
    LineValue value;
    bool shownRight;  // the same text again in the right column, at x kRightValueX
};

constexpr float kRightValueX = 635;

// A three-digit frequency keeps two decimals: capacity 7, where the VOR lines have 8.
constexpr const wchar_t* kMhz = L"%3.3f";
constexpr const wchar_t* kCode = L"%4.0f";

// The lines' values. The unit has no TACAN receiver: its channel always reads 0.
float Com1() {
    return simValueCache.com1ActiveMhz;
}
float Com2() {
    return simValueCache.com2ActiveMhz;
}
float Nav1() {
    return simValueCache.nav1ActiveMhz;
}
float Nav2() {
    return simValueCache.nav2ActiveMhz;
}
float TacanChannel() {
    return 0;
}
float AltimeterMb() {
    return simValueCache.kohlsmanMb;
}
float AltimeterInHg() {
    return simValueCache.kohlsmanInHg;
}
float Squawk() {
    return simValueCache.transponderCode;
}

// clang-format off
constexpr RadioLine kLeftColumn[] = {
    // label, its x y width; the value, its x y width, format and capacity; shown right too
    {L"COMM1",        10,  46,  70, {Com1,          10,  68,  84, kMhz,    7}, true},
    {L"COMM2",        10, 105,  70, {Com2,          10, 127,  84, kMhz,    7}, true},
    {L"VOR-1/ILS",    10, 174, 144, {Nav1,          10, 196,  84, kMhz,    8}, false},
    {L"TACAN CHAN",   10, 234, 120, {TacanChannel,  10, 256,  84, kMhz,    8}, true},
    {L"ALT SET MB",   10, 294, 120, {AltimeterMb,   10, 316,  90, L"%4.1f", 7}, false},
    {L"RAD ALT",      10, 344,  84, {},                                       false},
    {L"MODE 3A CODE", 10, 400, 168, {Squawk,        10, 422,  84, kCode,   5}, false},
};

constexpr RadioLine kRightColumn[] = {
    {L"COMM1",        635,  46,  70, {},                                        false},
    {L"COMM2",        635, 105,  70, {},                                        false},
    {L"VOR-2/ILS",    615, 174, 144, {Nav2,          635, 196, 84, kMhz,    8}, false},
    {L"TACAN CHAN",   590, 234, 120, {},                                        false},
    {L"ALT SET INHG", 580, 294, 150, {AltimeterInHg, 645, 316, 90, L"%3.2f", 6}, false},
    {L"RAD ALT",      627, 344,  84, {},                                        false},
    {L"MODE 3A CODE", 590, 400, 168, {Squawk,        635, 422, 84, kCode,   5}, false},
};
// clang-format on

void DrawNumber(DisplayCanvas& display, const LineValue& value, float number, float x) {
    DrawValue(display, value.format, {number}, value.capacity, display.fontArial16.get(),
              {x, value.y, value.width, kLineHeight}, display.formatNear.get(),
              display.greenBrush.get());
}

void DrawColumn(DisplayCanvas& display, std::span<const RadioLine> lines) {
    for (const RadioLine& line : lines) {
        DrawLabel(display, line.label, display.fontArial16.get(),
                  {line.labelX, line.labelY, line.labelWidth, kLineHeight},
                  display.formatNear.get(), display.greenBrush.get());
        if (line.value.read == nullptr) continue;
        const float number = line.value.read();
        DrawNumber(display, line.value, number, line.value.x);
        if (line.shownRight) DrawNumber(display, line.value, number, kRightValueX);
    }
}

}  // namespace

void DrawCduRadioLines(DisplayCanvas& display) {
    DrawCduScratchpadLine(display);
    DrawColumn(display, kLeftColumn);
    DrawColumn(display, kRightColumn);
}
