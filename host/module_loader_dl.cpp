// Linux: modules are shared libraries. Each load opens a private copy of the file, so that two
// hosts in one process (test cases one after another) never share a module's statics.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <stdexcept>

#include "host/module_loader.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Each call makes its own folder under the temporary directory, named from the process id and a
// serial that rises on every call, so two loads of the same module never share a path; a file
// already there is overwritten.
fs::path PrivateCopy(const std::string& path) {
    static std::atomic<int> serial{0};
    const fs::path dir = fs::temp_directory_path() /
                         ("panelhost-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(dir);
    const fs::path copy = dir / fs::path(path).filename();
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    return copy;
}

class DlModule : public LoadedModule {
  public:
    DlModule(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
        copy_ = PrivateCopy(path_);
        // dlopen hands back the already loaded library when given the same path again, so the
        // private copy is what gives each load its own statics; RTLD_NOW makes unresolved symbols
        // fail here rather than at first call.
        handle_ = dlopen(copy_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) Fail(dlerror());
        import_ = static_cast<GAUGESIMPORT*>(dlsym(handle_, "ImportTable"));
        linkage_ = static_cast<GAUGESLINKAGE*>(dlsym(handle_, "Linkage"));
        // Both exports must be present, or the load fails.
        if (import_ == nullptr || linkage_ == nullptr) Fail("no ImportTable or Linkage");
    }
    // Removes the whole per-load folder that PrivateCopy made, not just the copied file.
    ~DlModule() override {
        if (handle_ != nullptr) dlclose(handle_);
        std::error_code ignored;
        fs::remove_all(copy_.parent_path(), ignored);
    }
    GAUGESIMPORT* importTable() const override { return import_; }
    GAUGESLINKAGE* linkage() const override { return linkage_; }
    const std::string& path() const override { return path_; }
    const std::string& name() const override { return name_; }

  private:
    // The destructor does not run when the constructor throws, so Fail itself closes the library
    // and removes the copy before throwing.
    [[noreturn]] void Fail(const char* why) {
        if (handle_ != nullptr) dlclose(handle_);
        std::error_code ignored;
        fs::remove_all(copy_.parent_path(), ignored);
        throw std::runtime_error("cannot load " + path_ + ": " + why);
    }

    std::string name_;
    std::string path_;
    fs::path copy_;
    void* handle_ = nullptr;
    GAUGESIMPORT* import_ = nullptr;
    GAUGESLINKAGE* linkage_ = nullptr;
};

}  // namespace

// Every call loads a fresh instance, even for a name and path loaded before.
std::unique_ptr<LoadedModule> LoadModuleFile(const std::string& name, const std::string& path) {
    return std::make_unique<DlModule>(name, path);
}

std::string ModuleFileName(const std::string& name) {
    return name + ".so";
}

std::vector<std::string> DefaultModuleDirs() {
    return {ZEL_MODULE_DIR};
}

}  // namespace host
