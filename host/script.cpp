/*
 * Builds a table of named script commands and runs a script against it one line at a time. The
 * constructor registers "print" first and then lets each area add its commands. "print" picks its
 * handler by its first word from a second table filled through AddPrint. RunScript drops comments
 * and surrounding whitespace, splits off the command name and looks it up. It rewraps any failure
 * with the line number. ParseNumber and ParseCount are the strict argument parsers the commands
 * share.
 */
#include "host/script.h"

#include <istream>
#include <stdexcept>

namespace host {

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    // Example: "  ab \r" gives first 2 and last 3, so substr(2, 2) yields "ab".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

ScriptCommands::ScriptCommands() {
    Add("print",
        [this](Host& host, const std::string& args, std::ostream& out) { Print(host, args, out); });
    // Add and AddPrint assign by key, so an area that reuses a name replaces the earlier command.
    AddCoreCommands(*this);
    AddVarsCommands(*this);
    AddInputCommands(*this);
    AddFsuipcCommands(*this);
    AddElementCommands(*this);
    AddRenderCommands(*this);
    AddRecordCommands(*this);
    AddTimingCommands(*this);
}

void ScriptCommands::AddPrint(const std::string& what, ScriptCommand command) {
    prints_[what] = std::move(command);
}

void ScriptCommands::Print(Host& host, const std::string& args, std::ostream& out) const {
    const std::string word = args.substr(0, args.find_first_of(" \t"));
    auto found = prints_.find(word);
    // Fallback to the prefix up to the colon: "A:PLANE ALTITUDE feet" has the first word
    // "A:PLANE", which is not registered, so "A:" is looked up. A word without a colon gives npos
    // + 1 = 0 and looks up the empty key.
    if (found == prints_.end()) found = prints_.find(word.substr(0, word.find(':') + 1));
    // A bare "print" has an empty word and fails here.
    if (word.empty() || found == prints_.end()) {
        throw std::runtime_error("nothing to print as '" + word + "'");
    }
    // The handler gets the whole argument text, its own first word included, and checks that word
    // itself.
    found->second(host, args, out);
}

void ScriptCommands::Add(const std::string& name, ScriptCommand command) {
    commands_[name] = std::move(command);
}

const ScriptCommand* ScriptCommands::Find(const std::string& name) const {
    auto found = commands_.find(name);
    // The pointer stays valid while the map lives, because std::map nodes never move.
    return found == commands_.end() ? nullptr : &found->second;
}

double ParseNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // stod stops at the first character it cannot use, so "12abc" parses 2 characters and is
        // rejected here. Overflow and bad text throw logic_error subclasses, which are caught
        // below.
        if (used == text.size()) return value;
    } catch (const std::logic_error&) {
    }
    throw std::runtime_error("not a number: '" + text + "'");
}

int ParseCount(const std::string& text) {
    const double value = ParseNumber(text);
    // Rejects negatives and fractions: "2.5" differs from its int cast 2.
    if (value < 0 || value != static_cast<int>(value)) {
        throw std::runtime_error("not a count: '" + text + "'");
    }
    return static_cast<int>(value);
}

void RunScript(Host& host, std::istream& script, std::ostream& out) {
    // Each call builds its own table, nested runs included.
    const ScriptCommands commands;
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // A '#' anywhere cuts the rest of the line, even inside quoted text.
        line = Trim(line.substr(0, line.find('#')));
        if (line.empty()) continue;
        const auto space = line.find_first_of(" \t");
        const std::string name = line.substr(0, space);
        const std::string args = space == std::string::npos ? "" : Trim(line.substr(space));
        const ScriptCommand* command = commands.Find(name);
        try {
            // This throws inside the try, so unknown commands also get the line prefix.
            if (command == nullptr) throw std::runtime_error("unknown command '" + name + "'");
            (*command)(host, args, out);
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

}  // namespace host
