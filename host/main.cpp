// panelhost: runs a panel of gauge modules through a scenario script.
//   panelhost run PANEL.cfg SCRIPT     (SCRIPT "-" reads standard input)
#include <fstream>
#include <iostream>

#include "host/host.h"
#include "host/script.h"

namespace {

int Usage() {
    std::cerr << "usage: panelhost run PANEL.cfg SCRIPT\n";
    return 2;
}

int Run(const std::string& panel, const std::string& scriptPath) {
    std::ifstream scriptFile;
    if (scriptPath != "-") {
        scriptFile.open(scriptPath);
        if (!scriptFile) {
            std::cerr << "panelhost: cannot read " << scriptPath << "\n";
            return 1;
        }
    }
    std::istream& script = scriptPath == "-" ? std::cin : scriptFile;
    host::Host host;
    host.LoadPanel(panel);
    host.Start();
    host::RunScript(host, script, std::cout);
    host.Stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || std::string(argv[1]) != "run") return Usage();
    try {
        return Run(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "panelhost: " << error.what() << "\n";
        return 1;
    }
}
