// panelhost: runs a panel of gauge modules through a scenario script.
//   panelhost run [--one-display-at-a-time] PANEL.cfg SCRIPT     (SCRIPT "-" reads standard input)
// Exits 0 when the script ran to its end, the panel stopped and no module reported a failed
// assertion; 1 when the script failed, 3 when a module reported one (each on standard error).
#include <fstream>
#include <iostream>

#include "host/host.h"
#include "host/script.h"

namespace {

int Usage() {
    std::cerr << "usage: panelhost run [--one-display-at-a-time] PANEL.cfg SCRIPT\n";
    return 2;
}

int Run(const std::string& panel, const std::string& scriptPath, host::HostOptions options) {
    std::ifstream scriptFile;
    if (scriptPath != "-") {
        scriptFile.open(scriptPath);
        if (!scriptFile) {
            std::cerr << "panelhost: cannot read " << scriptPath << "\n";
            return 1;
        }
    }
    std::istream& script = scriptPath == "-" ? std::cin : scriptFile;
    host::Host host(std::move(options));
    host.LoadPanel(panel);
    host.Start();
    host::RunScript(host, script, std::cout);
    host.Stop();
    const auto reports = host.TakeAssertionReports();
    for (const auto& report : reports) {
        std::cerr << "panelhost: assertion failed in a module: " << report.expression << ", file "
                  << report.file << ", line " << report.line << "\n";
    }
    return reports.empty() ? 0 : 3;
}

}  // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    options.oneDisplayAtATime = argc == 5 && std::string(argv[2]) == "--one-display-at-a-time";
    const int first = options.oneDisplayAtATime ? 3 : 2;
    if (argc != first + 2 || std::string(argv[1]) != "run") return Usage();
    try {
        return Run(argv[first], argv[first + 1], std::move(options));
    } catch (const std::exception& error) {
        std::cerr << "panelhost: " << error.what() << "\n";
        return 1;
    }
}
