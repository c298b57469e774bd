// The radio panel: the COM1 radio head, the active and the standby frequency each with its
// channel number, amber on a violet strip. Channel 1 is 118.000 MHz, one channel a 5 kHz step.
#include "rendering/frame/page.h"

namespace {

constexpr Box kStrip = {0, 0, 380, 48};

struct Caption {
    const wchar_t* text;
    Box box;
};

constexpr Caption kHeads[] = {
    {L"ACTIVE", {5, 5, 72, 18}},
    {L"CLR", {102, 5, 45, 18}},
    {L"STBY", {210, 5, 50, 18}},
    {L"SEC", {320, 5, 45, 18}},
};

struct FrequencyLine {
    CachedFloat SimValueCache::*mhz;
    Caption channelCaption;
    Box channelBox;
    Box frequencyBox;
};

// The standby frequency's box reaches past the strip.
constexpr FrequencyLine kLines[] = {
    {&SimValueCache::com1ActiveMhz, {L"CH", {5, 28, 30, 18}}, {40, 28, 40, 18}, {100, 28, 84, 18}},
    {&SimValueCache::com1StandbyMhz,
     {L"CH", {210, 28, 30, 18}},
     {245, 28, 40, 18},
     {305, 28, 84, 18}},
};

constexpr double kFirstChannelMhz = 118;
constexpr double kChannelStepMhz = 0.005;

void DrawCaption(DisplayCanvas& display, const Caption& caption) {
    DrawLabel(display, caption.text, display.fontArial16.get(), caption.box,
              display.formatNear.get(), display.amberBrush.get());
}

// The channel is rounded by its format; four digits do not fit and show their first three.
void DrawFrequencyLine(DisplayCanvas& display, const FrequencyLine& line) {
    const double mhz = simValueCache.*line.mhz;
    const double channel = (mhz - kFirstChannelMhz) / kChannelStepMhz + 1;
    DrawCaption(display, line.channelCaption);
    DrawValue(display, L"%3.0f", {channel}, 4, display.fontArial16.get(), line.channelBox,
              display.formatNear.get(), display.amberBrush.get());
    DrawValue(display, L"%3.3f", {mhz}, 8, display.fontArial16.get(), line.frequencyBox,
              display.formatNear.get(), display.amberBrush.get());
}

}  // namespace

void DrawRadioPanel(DisplayCanvas& display) {
    display.graphics->FillRectangle(display.violetBrush.get(), kStrip.ToRectF());
    for (const Caption& head : kHeads) DrawCaption(display, head);
    for (const FrequencyLine& line : kLines) DrawFrequencyLine(display, line);
}
