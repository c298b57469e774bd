// Loading a gauge module file as the simulator does. The seam between the host's core and the
// operating system's module loader. Panel thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/panel/gauge_records.h"

namespace host {

class LoadedModule {
  public:
    virtual ~LoadedModule() = default;
    virtual GAUGESIMPORT* importTable() const = 0;
    virtual GAUGESLINKAGE* linkage() const = 0;
    // The file the module was loaded from, and the name the panel configuration gave it.
    virtual const std::string& path() const = 0;
    virtual const std::string& name() const = 0;
};

// Loads a fresh instance of the module file: its static data starts as in a new process.
// Throws std::runtime_error when the file cannot be loaded or lacks ImportTable or Linkage.
std::unique_ptr<LoadedModule> LoadModuleFile(const std::string& name, const std::string& path);

// The file name a module has on this system ("Tev_QX40B" -> "Tev_QX40B.so").
std::string ModuleFileName(const std::string& name);

// Where the build puts the modules: Linux, the build's module folder; Windows, the folder
// "modules" beside the folder of the host program.
std::vector<std::string> DefaultModuleDirs();

}  // namespace host
