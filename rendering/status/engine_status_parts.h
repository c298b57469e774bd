// The pieces of the ENG sub-page, drawn by DrawEngineStatus in the order the page has them.
// Render thread of the display.
#pragma once

#include "rendering/frame/page.h"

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

// One engine's column: oil pressure, temperature and level, and fuel flow.
struct EngineColumnValues {
    float pressure;
    float temperature;
    float level;
    float flow;
};

enum class EngineSide { Left, Right };

// The oil temperature's field in the columns and the oil boxes.
struct TemperatureField {
    const wchar_t* format;
    int capacity;
};
TemperatureField OilTemperatureField(StatusLayout layout);

// The green texts of the columns and the oil boxes, in fontArial16.
void DrawEngineLabel(DisplayCanvas& display, const wchar_t* text, const Box& box);
void DrawEngineValue(DisplayCanvas& display, const wchar_t* format, float value, int capacity,
                     const Box& box);
// The oil pressure and temperature with their units.
void DrawOilReadouts(DisplayCanvas& display, StatusLayout layout, float pressure, float temperature,
                     const Box (&boxes)[4]);

// The side's engine column with its oil level bar.
void DrawEngineColumn(DisplayCanvas& display, StatusLayout layout, EngineSide side,
                      const EngineColumnValues& values);
// The lines that part each column's fuel flow from its oil.
void DrawColumnSeparators(DisplayCanvas& display, StatusLayout layout);
// The side's two oil boxes below its column, both with its engine's oil.
void DrawSideOilBoxes(DisplayCanvas& display, StatusLayout layout, EngineSide side, float pressure,
                      float temperature);
// The box between the lower oil boxes, with the means of both engines.
void DrawMeanOilBox(DisplayCanvas& display, StatusLayout layout, float pressure, float temperature);
// The pairs of lines that join the oil boxes.
void DrawOilBoxLinks(DisplayCanvas& display, StatusLayout layout);
// The nine dials with their labels.
void DrawEngineDials(DisplayCanvas& display, StatusLayout layout, const EngineReadings& readings);
