// Scenario scripts: one command a line, '#' starts a comment. Panel thread only.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "host/host.h"

namespace host {

// A command gets the rest of its line (trimmed) and writes what it prints to `out`.
// It throws std::runtime_error when its arguments are wrong.
using ScriptCommand = std::function<void(Host& host, const std::string& args, std::ostream& out)>;

class ScriptCommands {
  public:
    ScriptCommands();  // every command of every area
    void Add(const std::string& name, ScriptCommand command);
    // A kind of `print`: "print WHAT REST" runs the command added for WHAT with the whole
    // argument text ("WHAT REST"). WHAT is the first word, or the part of it up to and
    // including ':' ("L:", "A:").
    void AddPrint(const std::string& what, ScriptCommand command);
    const ScriptCommand* Find(const std::string& name) const;

  private:
    void Print(Host& host, const std::string& args, std::ostream& out) const;

    std::map<std::string, ScriptCommand> commands_;
    std::map<std::string, ScriptCommand> prints_;
};

// Runs every line; throws std::runtime_error naming the line number on the first failure.
void RunScript(Host& host, std::istream& script, std::ostream& out);

// Argument helpers for commands.
std::string Trim(const std::string& text);
double ParseNumber(const std::string& text);
int ParseCount(const std::string& text);

// The areas' command sets.
void AddCoreCommands(ScriptCommands& commands);
void AddVarsCommands(ScriptCommands& commands);
void AddInputCommands(ScriptCommands& commands);
void AddFsuipcCommands(ScriptCommands& commands);
void AddElementCommands(ScriptCommands& commands);
void AddRenderCommands(ScriptCommands& commands);
void AddRecordCommands(ScriptCommands& commands);
void AddTimingCommands(ScriptCommands& commands);

}  // namespace host
