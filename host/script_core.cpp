// Script commands of the panel itself: frames, settling, snapshots and the clock.
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "host/script.h"

namespace host {

void AddCoreCommands(ScriptCommands& commands) {
    commands.Add("frames", [](Host& host, const std::string& args, std::ostream&) {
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
        if (args != "events") throw std::runtime_error("print events takes no arguments");
        for (const auto& event : host.sim().TakeSentKeyEvents()) {
            char line[48];
            std::snprintf(line, sizeof line, "EVENT 0x%X %u\n", static_cast<unsigned>(event.id),
                          static_cast<unsigned>(event.data));
            out << line;
        }
    });
    commands.Add("time", [](Host& host, const std::string& args, std::ostream&) {
        const double seconds = ParseNumber(args);
        if (seconds < 0) throw std::runtime_error("time runs forward only");
        host.sim().clock += seconds;
    });
}

}  // namespace host
