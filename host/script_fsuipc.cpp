// Script commands of FSUIPC: whether its window is there and how it answers, and its offsets.
#include <iomanip>
#include <map>
#include <sstream>
#include <stdexcept>

#include "host/script.h"

namespace host {
namespace {

// Mode names must match exactly and are case-sensitive.
const std::map<std::string, FsuipcMode> kModes = {
    {"on", FsuipcMode::On},
    {"off", FsuipcMode::Off},
    {"old", FsuipcMode::Old},
    {"fail", FsuipcMode::Fail},
};

DWORD ParseOffset(const std::string& text) {
    // Needs a lowercase "0x" and 1 to 4 hex digits: "0x0BC8" parses, while "0X10", "0x12345" and
    // "3000" are rejected.
    if (text.size() > 2 && text.starts_with("0x") &&
        text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos &&
        text.size() <= 2 + 4) {
        return static_cast<DWORD>(std::stoul(text.substr(2), nullptr, 16));
    }
    throw std::runtime_error("not an offset 0x0000 to 0xFFFF: '" + text + "'");
}

// "offset 0xOFFSET SIZE": one line with the bytes in memory order.
void PrintOffset(Host& host, const std::string& args, std::ostream& out) {
    std::istringstream in(args);
    std::string what, offsetText, sizeText, extra;
    in >> what >> offsetText >> sizeText;
    // An empty sizeText means fewer than three words were given. A readable fourth word means too
    // many.
    if (what != "offset" || sizeText.empty() || in >> extra) {
        throw std::runtime_error("usage: print offset 0xOFFSET SIZE");
    }
    const DWORD offset = ParseOffset(offsetText);
    const int size = ParseCount(sizeText);
    // The range may end exactly at kMemorySize but not go past it.
    if (size == 0 || offset + static_cast<std::size_t>(size) > FsuipcPeer::kMemorySize) {
        throw std::runtime_error("size must be 1 to the end of the offsets");
    }
    std::ostringstream line;
    // uppercase, hex and the fill stay set, but setw covers only the next output and is set again
    // for each byte. Offset 0x2A0 holding bytes 1 and 255 prints "OFFSET 0x02A0 = 01 FF".
    line << "OFFSET 0x" << std::uppercase << std::hex << std::setfill('0') << std::setw(4) << offset
         << " =";
    for (const BYTE byte : host.sim().fsuipc().ReadOffsets(offset, size)) {
        line << ' ' << std::setw(2) << static_cast<int>(byte);
    }
    out << line.str() << '\n';
}

}  // namespace

void AddFsuipcCommands(ScriptCommands& commands) {
    commands.Add("fsuipc", [](Host& host, const std::string& args, std::ostream&) {
        const auto mode = kModes.find(args);
        if (mode == kModes.end()) throw std::runtime_error("usage: fsuipc on|off|old|fail");
        host.sim().fsuipc().SetMode(mode->second);
    });
    commands.AddPrint("offset", PrintOffset);
}

}  // namespace host
