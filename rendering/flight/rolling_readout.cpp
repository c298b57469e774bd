/*
 * Draws a tape readout box in three layers: a black fill, then the drum rolled by frac and the
 * leading digits, both clipped to readout.window, then the green frame.
 */
#include "rendering/frame/page.h"

void DrawRollingReadout(DisplayCanvas& display, const RollingReadout& readout, float frac,
                        double leading) {
    const Gdiplus::Font* font = display.fontArial18.get();
    const Gdiplus::StringFormat* format = display.formatNear.get();
    const Gdiplus::Brush* brush = display.greenBrush.get();
    display.graphics->FillRectangle(display.blackBrush.get(), readout.box.ToRectF());
    ClipToPolygon(display, readout.window, [&] {
        DrawRollingDigits(display, readout.drum, frac, font, format, brush);
        DrawValue(display, readout.leadingFormat, {leading}, readout.leadingCapacity, font,
                  readout.leadingBox, format, brush);
    });
    // The frame is drawn last, after the clip is removed, so it lies over the digits.
    display.graphics->DrawRectangle(display.greenPen1.get(), readout.box.ToRectF());
}
