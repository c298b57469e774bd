// Windows: the folder of the host program, where its own libraries lie. Any thread.
#pragma once

#include <filesystem>

#include "platform/os.h"

namespace host {

inline std::filesystem::path ProgramFolder() {
    char program[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, program, MAX_PATH);
    return std::filesystem::path(program).parent_path();
}

}  // namespace host
