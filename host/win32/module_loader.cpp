// Windows: modules are DLLs, loaded from their file as the simulator loads its gauges. One host
// runs in a process, so a module's statics start fresh with the process.
#include <filesystem>
#include <stdexcept>

#include "host/module_loader.h"
#include "host/win32/program_folder.h"

namespace host {
namespace {

class DllModule : public LoadedModule {
  public:
    DllModule(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
        // The DLL is loaded from its path; a failure reports GetLastError's code in the exception.
        handle_ = LoadLibraryA(path_.c_str());
        if (handle_ == nullptr) Fail("LoadLibrary error " + std::to_string(GetLastError()));
        // Both exports are required. The pointers point into the loaded DLL and stay usable only
        // while this object holds it.
        import_ = reinterpret_cast<GAUGESIMPORT*>(GetProcAddress(handle_, "ImportTable"));
        linkage_ = reinterpret_cast<GAUGESLINKAGE*>(GetProcAddress(handle_, "Linkage"));
        if (import_ == nullptr || linkage_ == nullptr) Fail("no ImportTable or Linkage");
    }
    ~DllModule() override {
        // After FreeLibrary, the import and linkage pointers no longer point at loaded code.
        if (handle_ != nullptr) FreeLibrary(handle_);
    }
    GAUGESIMPORT* importTable() const override { return import_; }
    GAUGESLINKAGE* linkage() const override { return linkage_; }
    const std::string& path() const override { return path_; }
    const std::string& name() const override { return name_; }

  private:
    [[noreturn]] void Fail(const std::string& why) {
        // A constructor that throws never runs its destructor, so the library is freed here before
        // the exception leaves.
        if (handle_ != nullptr) FreeLibrary(handle_);
        throw std::runtime_error("cannot load " + path_ + ": " + why);
    }

    std::string name_;
    std::string path_;
    HMODULE handle_ = nullptr;
    GAUGESIMPORT* import_ = nullptr;
    GAUGESLINKAGE* linkage_ = nullptr;
};

}  // namespace

std::unique_ptr<LoadedModule> LoadModuleFile(const std::string& name, const std::string& path) {
    return std::make_unique<DllModule>(name, path);
}

std::string ModuleFileName(const std::string& name) {
    return name + ".dll";
}

std::vector<std::string> DefaultModuleDirs() {
    // The result is one folder, named modules, in the parent of the program's folder.
    return {(ProgramFolder().parent_path() / "modules").string()};
}

}  // namespace host
