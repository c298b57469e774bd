// Marks the data a module exports to the panel system; everything else stays hidden.
#pragma once

#ifdef _WIN32
#define ZEL_MODULE_EXPORT __declspec(dllexport)
#else
#define ZEL_MODULE_EXPORT __attribute__((visibility("default")))
#endif
