// The one header through which module code reaches Windows and GDI+: the real headers on
// Windows, our stand-ins on Linux.
#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#else
#include "platform/win32/win32_api.h"
#include "platform/gdiplus/gdiplus.h"
#endif

#include "platform/export.h"
#include "platform/debug_report.h"
