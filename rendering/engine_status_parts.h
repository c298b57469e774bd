// The pieces of the ENG sub-page, drawn by DrawEngineStatus in the order the page has them.
// Render thread of the display.
#pragma once

#include "rendering/page.h"

// What the page shows, worked out once a frame from the cache: oil pressures in pounds per
// square inch, temperatures in degrees Celsius, the rest as cached.
struct EngineReadings {
    float pressure1;
    float pressure2;
    float meanPressure;
    float temperature1;
    float temperature2;
    float meanTemperature;
    float level1;
    float level2;
    float flow1;
    float flow2;
    float np1;
    float np2;
    float nr;
    float torque1;
    float torque2;
    float ng1;
    float ng2;
    float mgt1;
    float mgt2;
};
using EngineReading = float EngineReadings::*;

enum class EngineSide { Left, Right };

// The side's engine column with its oil level bar, and the two oil boxes below it.
void DrawEngineSide(DisplayCanvas& display, StatusLayout layout, EngineSide side,
                    const EngineReadings& readings);
// The box between the lower oil boxes, with the means of both engines.
void DrawMeanOilBox(DisplayCanvas& display, StatusLayout layout, const EngineReadings& readings);
// The nine dials with their labels.
void DrawEngineDials(DisplayCanvas& display, StatusLayout layout, const EngineReadings& readings);
// The column separators and the lines between the oil boxes.
void DrawEngineLines(DisplayCanvas& display, StatusLayout layout);
