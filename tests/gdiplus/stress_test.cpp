// Six displays drawing at once, each on its own thread with its own Graphics and resources, give
// the same pixels as one thread drawing alone.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "tests/gdiplus/drawing_kit.h"
#include "tests/gdiplus/reference_frame.h"

namespace zel::gdiplus::testing {
namespace {

constexpr int kThreads = 6;
constexpr int kFrames = 4;

using Pixels = std::vector<std::uint32_t>;

Pixels Capture(HDC dc) {
    Pixels pixels;
    pixels.reserve(static_cast<std::size_t>(Width(dc) * Height(dc)));
    for (int y = 0; y < Height(dc); ++y) {
        for (int x = 0; x < Width(dc); ++x) pixels.push_back(Pixel(dc, x, y));
    }
    return pixels;
}

// Draws frames 0 to kFrames - 1 on a surface of this thread's own, keeping each frame's pixels.
std::vector<Pixels> DrawFrames() {
    DrawingKit kit(kReferenceSize, kReferenceSize);
    ReferenceResources resources;
    std::vector<Pixels> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        DrawReferenceFrame(kit.graphics(), resources, frame);
        frames.push_back(Capture(kit.dc()));
    }
    return frames;
}

TEST(Threads, SixDisplaysDrawingAtOnceMatchOneDrawingAlone) {
    InitFonts();
    const std::vector<Pixels> alone = DrawFrames();
    // Each slot is written by its own thread and read after the join.
    std::vector<std::vector<Pixels>> together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&together, t] { together[t] = DrawFrames(); });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(together[t].size(), alone.size());
        for (int frame = 0; frame < kFrames; ++frame) {
            EXPECT_TRUE(together[t][frame] == alone[frame])
                << "thread " << t << " frame " << frame << " differs";
        }
    }
}

}  // namespace
}  // namespace zel::gdiplus::testing
