// Script commands of the simulator's input: key events from other panels, the keyboard through
// SimConnect, and the simulation's start, flight saves and loads.
#include <cctype>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <vector>

#include "host/script.h"

namespace host {
namespace {

// A 32-bit unsigned word, decimal or "0x" hexadecimal.
UINT32 ParseWord(const std::string& text) {
    try {
        std::size_t used = 0;
        const unsigned long long value = std::stoull(text, &used, 0);
        if (used == text.size() && text[0] != '-' && value <= std::numeric_limits<UINT32>::max()) {
            return static_cast<UINT32>(value);
        }
    } catch (const std::logic_error&) {
    }
    throw std::runtime_error("not a 32-bit word: '" + text + "'");
}

// "ID [DATA]": a key event as another panel triggers it.
void SendKey(Host& host, const std::string& args, std::ostream&) {
    const auto space = args.find_first_of(" \t");
    if (args.empty()) throw std::runtime_error("key needs an event id");
    const UINT32 id = ParseWord(args.substr(0, space));
    const UINT32 data = space == std::string::npos ? 0 : ParseWord(Trim(args.substr(space)));
    host.sim().SendKeyEvent(id, data);
}

// The keyboard key that types a character into the CDU scratchpad.
std::string InputNameOf(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (std::isdigit(u)) return std::string(1, c);
    if (std::isalpha(u)) return std::string(1, static_cast<char>(std::toupper(u)));
    switch (c) {
        case ' ':
            return "Space";
        case '.':
            return "VK_DECIMAL";
        case '/':
            return "VK_DIVIDE";
        case '+':
            return "VK_ADD";
        case '-':
            return "VK_SUBTRACT";
        default:
            throw std::runtime_error(std::string("no key types '") + c + "'");
    }
}

// Tab held, each character's key pressed and released, Tab released.
void TypeText(Host& host, const std::string& args, std::ostream&) {
    if (args.empty()) throw std::runtime_error("type needs a text");
    std::vector<std::string> keys;
    for (const char c : args) keys.push_back(InputNameOf(c));
    SimConnectSim& simconnect = host.simconnect();
    simconnect.PressKey("Tab");
    for (const auto& key : keys) {
        simconnect.PressKey(key);
        simconnect.ReleaseKey(key);
    }
    simconnect.ReleaseKey("Tab");
}

std::string Required(const std::string& args, const char* what) {
    if (args.empty()) throw std::runtime_error(std::string(what));
    return args;
}

}  // namespace

void AddInputCommands(ScriptCommands& commands) {
    commands.Add("key", SendKey);
    commands.Add("press", [](Host& host, const std::string& args, std::ostream&) {
        host.simconnect().PressKey(Required(args, "press needs a key name"));
    });
    commands.Add("release", [](Host& host, const std::string& args, std::ostream&) {
        host.simconnect().ReleaseKey(Required(args, "release needs a key name"));
    });
    commands.Add("type", TypeText);
    commands.Add("simstart", [](Host& host, const std::string& args, std::ostream&) {
        if (!args.empty()) throw std::runtime_error("simstart takes no arguments");
        host.simconnect().SimStart();
    });
    commands.Add("saveflight", [](Host& host, const std::string& args, std::ostream&) {
        host.simconnect().SaveFlight(Required(args, "saveflight needs a flight path"));
    });
    commands.Add("loadflight", [](Host& host, const std::string& args, std::ostream&) {
        host.simconnect().LoadFlight(Required(args, "loadflight needs a flight path"));
    });
}

}  // namespace host
