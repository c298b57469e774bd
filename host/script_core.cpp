// Script commands of the panel itself: frames, settling, snapshots, the clock and other script
// files.
#include <cstdio>
#include <fstream>
#include <ostream>
#include <stdexcept>

#include "host/script.h"

namespace host {
namespace {

// Deepest nesting of `run`: a file that runs itself stops here instead of exhausting the stack.
constexpr int kMaxRunDepth = 16;

// Counts the run commands active at once, across all nesting; it is shared by every command table.
int runDepth = 0;

// The destructor undoes the increment on every exit, including when RunScript throws.
struct RunDepthGuard {
    RunDepthGuard() { ++runDepth; }
    ~RunDepthGuard() { --runDepth; }
};

void RunFile(Host& host, const std::string& path, std::ostream& out) {
    if (path.empty()) throw std::runtime_error("run needs a script file");
    // With a limit of 16, the 17th nested run fails before it opens its file.
    if (runDepth >= kMaxRunDepth) throw std::runtime_error("run nested too deep");
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read " + path);
    // The guard is built after the checks, so the depth counts only files that actually run.
    const RunDepthGuard guard;
    try {
        RunScript(host, file, out);
    } catch (const std::exception& error) {
        // Adds the file name to the line prefix from RunScript, so the error shows which file the
        // line is in.
        throw std::runtime_error(path + ": " + error.what());
    }
}

}  // namespace

void AddCoreCommands(ScriptCommands& commands) {
    commands.Add("frames", [](Host& host, const std::string& args, std::ostream&) {
        // ParseCount rejects negative or fractional frame counts.
        host.Frames(ParseCount(args));
    });
    commands.Add("settle", [](Host& host, const std::string& args, std::ostream&) {
        if (!args.empty()) throw std::runtime_error("settle takes no arguments");
        if (!host.Settle()) throw std::runtime_error("the displays did not settle");
    });
    commands.Add("snapshot", [](Host& host, const std::string& args, std::ostream&) {
        if (args.empty()) throw std::runtime_error("snapshot needs a folder");
        host.Snapshot(args);
    });
    commands.AddPrint("events", [](Host& host, const std::string& args, std::ostream& out) {
        // args is the whole print text, so anything after "events" fails.
        if (args != "events") throw std::runtime_error("print events takes no arguments");
        for (const auto& event : host.sim().TakeSentKeyEvents()) {
            char line[48];
            // The id is written in uppercase hex and the data in decimal: id 0x10001 with data 5
            // prints "EVENT 0x10001 5". TakeSentKeyEvents empties the record, so each print shows
            // only the events since the last one.
            std::snprintf(line, sizeof line, "EVENT 0x%X %u\n", static_cast<unsigned>(event.id),
                          static_cast<unsigned>(event.data));
            out << line;
        }
    });
    commands.Add("time", [](Host& host, const std::string& args, std::ostream&) {
        const double seconds = ParseNumber(args);
        // Zero is allowed and leaves the clock unchanged.
        if (seconds < 0) throw std::runtime_error("time runs forward only");
        host.sim().clock += seconds;
    });
    // RunFile already has the ScriptCommand signature; its args is the trimmed path.
    commands.Add("run", RunFile);
}

}  // namespace host
