// Linux: the slice of the Windows API that the modules call.
#pragma once

#include "platform/win32/types.h"
#include "platform/win32/file_api.h"
#include "platform/win32/module_api.h"
#include "platform/win32/perf_counter_api.h"
#include "platform/win32/window_api.h"
