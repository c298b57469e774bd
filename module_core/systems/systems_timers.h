// The systems logic's timers: seconds of elapsed simulation time, zero at load, kept for the
// module's life. Panel thread only (the systems gauge's calls).
#pragma once

// Rotor spin: the base moves once more than a second has passed.
extern double spinTimerStart;
extern double spinTimerElapsed;

// Blade fold: the fold runs from the last pre-draw with the handle at 0, the unfold from the last
// with the handle set.
extern double bladeFoldStart;
extern double bladeFoldElapsed;
extern double bladeUnfoldStart;
extern double bladeUnfoldElapsed;

// Wing fold: the fold runs from the last pre-draw with the lever at 0, the unfold from the last
// with the lever at 1.
extern double wingFoldStart;
extern double wingFoldElapsed;
extern double wingUnfoldStart;
extern double wingUnfoldElapsed;

// Overspeed: the last time each engine was not in overspeed.
extern double eng1OverspeedStart;
extern double eng2OverspeedStart;
