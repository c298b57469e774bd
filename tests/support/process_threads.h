// How many threads the test process runs now.
#pragma once

#include <filesystem>

namespace testing_support {

inline int ProcessThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

}  // namespace testing_support
