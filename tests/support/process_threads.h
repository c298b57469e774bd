// How many threads the test process runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <thread>

namespace testing_support {

inline int ProcessThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// A joined thread may stay listed by the kernel for a moment after the join returned: the count
// once it reaches `expected`, or the last count seen within a few seconds.
inline int ProcessThreadCountSettlingAt(int expected) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int count = ProcessThreadCount();
    while (count != expected && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        count = ProcessThreadCount();
    }
    return count;
}

}  // namespace testing_support
