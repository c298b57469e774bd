// The arguments "GAUGE[:PARAM] FILE" of a script command that writes a file about a gauge.
// Panel thread only.
#pragma once

#include <string>

#include "host/host.h"

namespace host {

struct GaugeFile {
    std::string gaugeRef;  // as written, "GAUGE[:PARAM]"
    GaugeInstance* gauge;
    std::string file;
};

// Throws std::runtime_error naming `command` when an argument is missing or names no gauge.
GaugeFile ParseGaugeFile(Host& host, const std::string& command, const std::string& args);

// Makes the folders the file lies in.
void MakeParentFolder(const std::string& file);

}  // namespace host
