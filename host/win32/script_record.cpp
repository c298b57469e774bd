// Windows: the system's GDI+ keeps no record of the drawing calls, so `record` says so.
#include <stdexcept>

#include "host/script.h"

namespace host {

void AddRecordCommands(ScriptCommands& commands) {
    commands.Add("record", [](Host&, const std::string&, std::ostream&) {
        throw std::runtime_error("record: the drawing calls are recorded only by the Linux build");
    });
}

}  // namespace host
