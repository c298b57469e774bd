// The labels of a compass rose. Any thread.
#pragma once

// The label of compass step `step` (10 degrees each, 0 to 35): every third step has one ("N",
// "3", "6", "E", ...); null for the steps between and outside the rose.
const wchar_t* CompassLabel(int step);
