// The script command that times a display's frames: how long the gauge takes from one picture to
// the next while it alone runs, the simulator's other windows closed.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "host/script.h"
#include "host/script_gauge_file.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kTimeLimit = std::chrono::seconds(300);

// The time of each of `count` pictures after the next one, in milliseconds.
std::vector<double> PictureIntervals(Host& host, GaugeInstance& gauge, int count) {
    std::vector<double> intervals;
    const auto deadline = Clock::now() + kTimeLimit;
    int seen = gauge.pictureCount();
    std::optional<Clock::time_point> last;
    while (static_cast<int>(intervals.size()) < count && Clock::now() < deadline) {
        host.FrameOf(gauge);
        if (gauge.pictureCount() != seen) {
            seen = gauge.pictureCount();
            const auto now = Clock::now();
            if (last)
                intervals.push_back(std::chrono::duration<double, std::milli>(now - *last).count());
            last = now;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (static_cast<int>(intervals.size()) < count)
        throw std::runtime_error("the gauge stopped drawing");
    return intervals;
}

// "print frametime GAUGE[:PARAM] N": the median time between the gauge's pictures over N of them.
void PrintFrameTime(Host& host, const std::string& args, std::ostream& out) {
    const std::string rest = Trim(args.substr(std::string("frametime").size()));
    const GaugeFile target = ParseGaugeFile(host, "print frametime", rest);
    std::vector<double> intervals = PictureIntervals(host, *target.gauge, ParseCount(target.file));
    std::nth_element(intervals.begin(), intervals.begin() + intervals.size() / 2, intervals.end());
    char line[96];
    std::snprintf(line, sizeof line, "frametime %s = %.1f ms\n", target.gaugeRef.c_str(),
                  intervals[intervals.size() / 2]);
    out << line;
}

}  // namespace

void AddTimingCommands(ScriptCommands& commands) {
    commands.AddPrint("frametime", PrintFrameTime);
}

}  // namespace host
