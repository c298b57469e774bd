// The ELEC sub-page of the status pages: the schematic of the electrical system. Four generator
// discs, seven boxes and ten bars joined by wires, lines and dashed lines. The generators follow
// their alternators (GEN 1, GEN 2) or the auxiliary power unit's generator switch (GEN 3, GEN 4),
// the BAT box and its wire the battery voltage; everything else is green. A multi-function
// display shows the schematic 120 pixels further left and 70 pixels lower than the unit.
#include "rendering/drawing/canvas_members.h"
#include "rendering/frame/page.h"

namespace {

// ---- Geometry, in the schematic's own coordinates ----

constexpr float kPfdShiftX = -120;
constexpr float kPfdShiftY = 70;

constexpr float kGeneratorsRunFromN1 = 30;  // percent; exactly 30 runs
constexpr float kBatteryLowBelow = 23.1f;   // volts; exactly 23.1 is normal

enum class Generator { Gen1, Gen2, Gen3, Gen4 };

struct GeneratorShape {
    Generator which;
    Box disc;
    Box labelBackground;
    Box labelBox;
    const wchar_t* label;
};

constexpr GeneratorShape kGenerators[] = {
    {Generator::Gen1, {247, 120, 85, 85}, {262, 151, 60, 18}, {262, 151, 85, 18}, L"GEN 1"},
    {Generator::Gen2, {399, 120, 85, 85}, {412, 151, 60, 18}, {412, 151, 85, 18}, L"GEN 2"},
    {Generator::Gen3, {247, 18, 85, 85}, {262, 51, 60, 18}, {262, 51, 85, 85}, L"GEN 3"},
    {Generator::Gen4, {399, 18, 85, 85}, {412, 51, 60, 18}, {412, 51, 85, 85}, L"GEN 4"},
};

struct LabelledBox {
    Box frame;
    Box labelBox;
    const wchar_t* label;
};

// The PWR RDY label wraps into two lines in its 50-pixel box.
constexpr LabelledBox kGreenBoxes[] = {
    {{187, 20, 61, 30}, {188, 25, 70, 18}, L"PMG 1"},
    {{483, 20, 64, 30}, {484, 25, 70, 18}, L"PMG 2"},
    {{340, 125, 50, 50}, {341, 130, 50, 50}, L"PWR RDY"},
    {{264, 262, 50, 45}, {265, 276, 60, 18}, L"CV 1"},
    {{413, 262, 50, 45}, {414, 276, 50, 18}, L"CV 2"},
    {{522, 262, 50, 45}, {523, 276, 50, 18}, L"CV 3"},
};
constexpr LabelledBox kBatteryBox = {{134, 344, 50, 45}, {139, 357, 50, 18}, L"BAT"};

struct Bar {
    Box bar;
    Box labelBox;
    const wchar_t* label;
};

constexpr Bar kBars[] = {
    {{129, 90, 80, 8}, {130, 100, 90, 18}, L"NAC IPS"},
    {{511, 108, 80, 8}, {515, 118, 90, 18}, L"NAC IPS"},
    {{129, 179, 80, 8}, {135, 190, 80, 18}, L"ENV 1"},
    {{511, 179, 80, 8}, {548, 190, 80, 18}, L"ENV 2"},
    {{240, 223, 103, 8}, {240, 233, 80, 18}, L"AC 1"},
    {{380, 223, 103, 8}, {382, 233, 80, 18}, L"AC 2"},
    {{240, 323, 103, 8}, {240, 335, 80, 18}, L"DC 1"},
    {{380, 323, 103, 8}, {380, 335, 80, 18}, L"DC 2"},
    {{240, 375, 103, 8}, {200, 385, 90, 18}, L"ESS BAT"},
    {{380, 375, 103, 8}, {380, 385, 80, 18}, L"DC 3"},
};

// Two path segments; the path joins the end of the first to the start of the second.
struct Wire {
    IntLine first;
    IntLine second;
};

constexpr Wire kBatteryWire = {{{160, 387}, {160, 410}}, {{546, 410}, {546, 304}}};
constexpr Wire kGreenWires[] = {
    {{{247, 60}, {233, 60}}, {{233, 227}, {240, 227}}},    // GEN 3 to AC 1
    {{{480, 60}, {495, 60}}, {{495, 227}, {482, 227}}},    // GEN 4 to AC 2
    {{{289, 212}, {364, 212}}, {{364, 212}, {364, 173}}},  // GEN 1 to PWR RDY
};

constexpr IntLine kLines[] = {
    {{209, 94}, {234, 94}},   {{209, 182}, {234, 182}}, {{495, 112}, {511, 112}},
    {{495, 182}, {511, 182}}, {{546, 186}, {546, 262}}, {{482, 378}, {546, 378}},
    {{438, 204}, {438, 223}}, {{289, 204}, {289, 223}}, {{438, 230}, {438, 262}},
    {{289, 230}, {289, 262}}, {{438, 305}, {438, 323}}, {{289, 305}, {289, 323}},
    {{289, 380}, {289, 410}},
};

// A dashed line: `count` dashes of 10 pixels, 15 pixels apart, from `first` to the right or
// downwards.
constexpr int kDashLength = 10;
constexpr int kDashPitch = 15;

struct Dashes {
    IntPoint first;
    bool vertical;
    int count;
};

constexpr Dashes kDashedLines[] = {
    {{233, 112}, false, 18},  // top
    {{343, 227}, false, 3},   // AC 1 - AC 2
    {{343, 327}, false, 3},   // DC 1 - DC 2
    {{343, 378}, false, 3},   // ESS BAT - DC 3
    {{289, 330}, true, 3},    // DC 1 - ESS BAT
    {{438, 330}, true, 3},    // DC 2 - DC 3
};

// ---- Colours of the two states of a generator or of the battery ----

struct StateColours {
    BrushMember fill;  // generator disc
    PenMember line;    // disc ring, box frame, battery wire
    BrushMember text;
};

constexpr StateColours kGreen = {&DisplayCanvas::greenBrush, &DisplayCanvas::greenPen1,
                                 &DisplayCanvas::greenBrush};
constexpr StateColours kGeneratorOff = {&DisplayCanvas::blackBrush, &DisplayCanvas::redPen1,
                                        &DisplayCanvas::redBrush};
constexpr StateColours kBatteryLow = {&DisplayCanvas::blackBrush, &DisplayCanvas::yellowPen1,
                                      &DisplayCanvas::amberBrush};

// A value that is not a number is not below its threshold, and an APU generator switch that is
// not a number is not 0.
bool IsRunning(Generator which) {
    switch (which) {
        case Generator::Gen1:
            return simValueCache.eng1Alternator != 0 &&
                   !(simValueCache.eng1N1Pct < kGeneratorsRunFromN1);
        case Generator::Gen2:
            return simValueCache.eng2Alternator != 0 &&
                   !(simValueCache.eng2N1Pct < kGeneratorsRunFromN1);
        case Generator::Gen3:
        case Generator::Gen4:
            return simValueCache.apuGeneratorSwitch != 0;
    }
    return false;
}

const StateColours& BatteryColours() {
    return simValueCache.batteryVoltage < kBatteryLowBelow ? kBatteryLow : kGreen;
}

void DrawGenerator(DisplayCanvas& display, const GeneratorShape& generator) {
    const StateColours& colours = IsRunning(generator.which) ? kGreen : kGeneratorOff;
    Gdiplus::Graphics& g = *display.graphics;
    g.FillEllipse((display.*colours.fill).get(), generator.disc.ToRectF());
    g.DrawEllipse((display.*colours.line).get(), generator.disc.ToRectF());
    g.FillRectangle(display.blackBrush.get(), generator.labelBackground.ToRectF());
    DrawLabel(display, generator.label, display.fontArial18.get(), generator.labelBox,
              display.formatNear.get(), (display.*colours.text).get());
}

void DrawLabelledBox(DisplayCanvas& display, const LabelledBox& box, const StateColours& colours) {
    display.graphics->DrawRectangle((display.*colours.line).get(), box.frame.ToRectF());
    DrawLabel(display, box.label, display.fontArial18.get(), box.labelBox, display.formatNear.get(),
              (display.*colours.text).get());
}

void DrawBar(DisplayCanvas& display, const Bar& bar) {
    display.graphics->FillRectangle(display.greenBrush.get(), bar.bar.ToRectF());
    DrawLabel(display, bar.label, display.fontArial18.get(), bar.labelBox, display.formatNear.get(),
              display.greenBrush.get());
}

void DrawWire(DisplayCanvas& display, const Wire& wire, const Gdiplus::Pen* pen) {
    Gdiplus::GraphicsPath& path = *display.scratchPath;
    for (const IntLine& segment : {wire.first, wire.second}) {
        path.AddLine(segment.from.x, segment.from.y, segment.to.x, segment.to.y);
    }
    display.graphics->DrawPath(pen, &path);
    path.Reset();
}

void DrawDashes(DisplayCanvas& display, const Dashes& dashes) {
    const int dx = dashes.vertical ? 0 : 1;
    const int dy = dashes.vertical ? 1 : 0;
    for (int i = 0; i < dashes.count; ++i) {
        const int x = dashes.first.x + kDashPitch * i * dx;
        const int y = dashes.first.y + kDashPitch * i * dy;
        display.graphics->DrawLine(display.greenPen1.get(), x, y, x + kDashLength * dx,
                                   y + kDashLength * dy);
    }
}

void DrawSchematic(DisplayCanvas& display) {
    for (const GeneratorShape& generator : kGenerators) DrawGenerator(display, generator);
    for (const LabelledBox& box : kGreenBoxes) DrawLabelledBox(display, box, kGreen);
    DrawLabelledBox(display, kBatteryBox, BatteryColours());
    for (const Bar& bar : kBars) DrawBar(display, bar);
    DrawWire(display, kBatteryWire, (display.*BatteryColours().line).get());
    for (const Wire& wire : kGreenWires) DrawWire(display, wire, display.greenPen1.get());
    for (const IntLine& line : kLines) {
        display.graphics->DrawLine(display.greenPen1.get(), line.from.x, line.from.y, line.to.x,
                                   line.to.y);
    }
    for (const Dashes& dashes : kDashedLines) DrawDashes(display, dashes);
}

}  // namespace

// On a multi-function display the move ends before the status page draws its menu over the
// sub-page.
void DrawElectricalStatus(DisplayCanvas& display, StatusLayout layout) {
    if (layout == StatusLayout::Cdu) return DrawSchematic(display);
    display.graphics->TranslateTransform(kPfdShiftX, kPfdShiftY);
    DrawSchematic(display);
    display.graphics->ResetTransform();
}
