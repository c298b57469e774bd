/*
 * Defines the timers declared in the header, each zero at load, so the first elapsed value of each
 * is measured from time zero.
 */
#include "module_core/systems/systems_timers.h"

double spinTimerStart = 0.0;
double spinTimerElapsed = 0.0;
double bladeFoldStart = 0.0;
double bladeFoldElapsed = 0.0;
double bladeUnfoldStart = 0.0;
double bladeUnfoldElapsed = 0.0;
double wingFoldStart = 0.0;
double wingFoldElapsed = 0.0;
double wingUnfoldStart = 0.0;
double wingUnfoldElapsed = 0.0;
double eng1OverspeedStart = 0.0;
double eng2OverspeedStart = 0.0;
