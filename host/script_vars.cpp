// Script commands of the simulator's variables: aircraft variables (A:), named panel
// variables (L:) and text variables (T:).
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "host/script.h"

namespace host {
namespace {

struct AircraftRef {
    std::string name;
    SINT32 index = 0;
    bool indexed = false;
    const Unit* unit = nullptr;

    std::string Label() const {
        std::string label = "A:" + name;
        if (indexed) label.append(":").append(std::to_string(index));
        return label.append(" ").append(unit->name);
    }
};

// The text before the last word, and the last word.
std::pair<std::string, std::string> SplitLastWord(const std::string& text) {
    const auto space = text.find_last_of(" \t");
    if (space == std::string::npos) throw std::runtime_error("missing value in '" + text + "'");
    return {Trim(text.substr(0, space)), text.substr(space + 1)};
}

SINT32 ParseIndex(const std::string& text) {
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != text.npos) {
        throw std::runtime_error("not an index: '" + text + "'");
    }
    return static_cast<SINT32>(std::stol(text));
}

// "NAME[:INDEX] UNIT": the unit is the longest known unit name that ends the text.
AircraftRef ParseAircraftRef(const std::string& text) {
    AircraftRef ref;
    for (const Unit& unit : KnownUnits()) {
        const std::string suffix = std::string(" ") + unit.name;
        if (text.size() > suffix.size() && text.ends_with(suffix) &&
            (ref.unit == nullptr || std::strlen(unit.name) > std::strlen(ref.unit->name))) {
            ref.unit = &unit;
        }
    }
    if (ref.unit == nullptr) throw std::runtime_error("no known unit ends '" + text + "'");
    ref.name = Trim(text.substr(0, text.size() - std::strlen(ref.unit->name) - 1));
    const auto colon = ref.name.rfind(':');
    if (colon != std::string::npos && colon + 1 < ref.name.size() &&
        std::isdigit(static_cast<unsigned char>(ref.name[colon + 1]))) {
        ref.index = ParseIndex(ref.name.substr(colon + 1));
        ref.indexed = true;
        ref.name = Trim(ref.name.substr(0, colon));
    }
    if (ref.name.empty()) throw std::runtime_error("no variable name in '" + text + "'");
    return ref;
}

std::string NonEmptyName(const std::string& name) {
    if (name.empty()) throw std::runtime_error("no variable name");
    return name;
}

// TEXT is the last word, or everything between a double quote and the closing one that ends
// the line (spaces kept, "" is the empty text).
std::pair<std::string, std::string> SplitText(const std::string& args) {
    if (args.size() >= 2 && args.back() == '"') {
        const auto open = args.find('"');
        if (open < args.size() - 1) {
            return {Trim(args.substr(0, open)), args.substr(open + 1, args.size() - open - 2)};
        }
    }
    return SplitLastWord(args);
}

std::string Formatted(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

void Set(Host& host, const std::string& args) {
    const std::string rest = args.substr(std::min<std::size_t>(2, args.size()));
    if (args.starts_with("A:")) {
        const auto [target, value] = SplitLastWord(rest);
        const AircraftRef ref = ParseAircraftRef(target);
        host.sim().aircraft().Set(ref.name, ref.index, *ref.unit, ParseNumber(value));
    } else if (args.starts_with("L:")) {
        const auto [name, value] = SplitLastWord(rest);
        host.sim().SetNamedVariable(NonEmptyName(name), ParseNumber(value));
    } else if (args.starts_with("T:")) {
        const auto [name, text] = SplitText(rest);
        host.sim().aircraft().SetText(NonEmptyName(name), text);
    } else {
        throw std::runtime_error("set needs A:, L: or T: before the name");
    }
}

// "A:NAME[:INDEX] UNIT", printed as given with the value in that unit.
void PrintAircraft(Host& host, const std::string& args, std::ostream& out) {
    const AircraftRef ref = ParseAircraftRef(Trim(args.substr(2)));
    const double value = host.sim().aircraft().Get(ref.name, ref.index, *ref.unit);
    out << ref.Label() << " = " << Formatted(value) << "\n";
}

// "L:NAME"; a name never registered prints 0 and stays unregistered.
void PrintNamed(Host& host, const std::string& args, std::ostream& out) {
    const std::string name = NonEmptyName(Trim(args.substr(2)));
    const ID id = host.sim().CheckNamedVariable(name);
    out << "L:" << name << " = " << Formatted(host.sim().NamedVariable(id)) << "\n";
}

}  // namespace

void AddVarsCommands(ScriptCommands& commands) {
    commands.Add("set",
                 [](Host& host, const std::string& args, std::ostream&) { Set(host, args); });
    commands.AddPrint("A:", PrintAircraft);
    commands.AddPrint("L:", PrintNamed);
}

}  // namespace host
