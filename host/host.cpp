/*
 * Drives gauge modules through the simulator's panel life cycle, on one thread. Each module is
 * loaded once per name, has its panel-service import pointed at the simulated services, and is
 * kept in load order. Each gauge is built from a configuration entry against the matching header
 * of its module. Start runs module init and each gauge's connect sequence. Frame runs the update
 * half for every gauge before any gauge draws. The waiting helpers repeat frames until picture
 * counts reach their targets. Stop runs the kill sequence once.
 */
#include "host/host.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "host/module_files.h"
#include "host/surfaces.h"
#include "platform/panel/service_codes.h"
#include "rendering/frame/surface_sizes.h"

namespace host {
namespace {

namespace fs = std::filesystem;

SurfaceSize SurfaceFor(const GaugeEntry& entry) {
    for (const auto& size : kDisplaySurfaces) {
        if (entry.gauge == size.gauge) return size;
    }
    // A gauge missing from the display table uses its entry's size, and 512 stands in for any
    // width or height that is not positive.
    return {nullptr, entry.width > 0 ? entry.width : 512, entry.height > 0 ? entry.height : 512};
}

GAUGEHDR* FindHeader(const LoadedModule& module, const std::string& gauge) {
    // The header list ends with a null pointer, and the first name that matches wins.
    for (GAUGEHDR* const* header = module.linkage()->gauge_header_ptr; *header; ++header) {
        if (gauge == (*header)->gauge_name) return *header;
    }
    throw std::runtime_error("module " + module.name() + " has no gauge " + gauge);
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)) {
    StartDrawing();
    if (options_.scheduler) scheduler_ = std::make_unique<SchedulerModule>(*options_.scheduler);
    // Reports gathered before this host are taken here and dropped.
    zel::win32::TakeAssertionReports();
}

Host::~Host() {
    Stop();
    // Gauges go first because they hold references into their modules' headers and module objects.
    gauges_.clear();
    modules_.clear();
}

void Host::LoadPanel(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("cannot read panel configuration " + path);
    std::stringstream text;
    text << file.rdbuf();
    // Passing the configuration's folder lets modules beside it be found first.
    LoadPanelText(text.str(), fs::path(path).parent_path().string());
}

void Host::LoadPanelText(const std::string& text, const std::string& folder) {
    for (const auto& entry : ParsePanelConfig(text)) AddEntry(entry, folder);
}

GaugeInstance& Host::AddGauge(const std::string& line, const std::string& folder) {
    return AddEntry(ParseGaugeLine(line), folder);
}

GaugeInstance& Host::AddEntry(const GaugeEntry& entry, const std::string& folder) {
    LoadedModule& module = LoadModule(entry.module, folder);
    const SurfaceSize size = SurfaceFor(entry);
    gauges_.push_back(std::make_unique<GaugeInstance>(
        entry, module, *FindHeader(module, entry.gauge), size.width, size.height));
    // A gauge added after Start is started at once.
    if (started_) StartGauge(*gauges_.back());
    return *gauges_.back();
}

std::string Host::FindModuleFile(const std::string& name, const std::string& folder) const {
    std::vector<std::string> folders;
    if (!folder.empty()) folders.push_back(folder);
    folders.insert(folders.end(), options_.moduleDirs.begin(), options_.moduleDirs.end());
    for (const auto& dir : folders) {
        const fs::path candidate = fs::path(dir) / ModuleFileName(name);
        if (fs::exists(candidate)) return candidate.string();
    }
    // Throws when no folder holds the file.
    throw std::runtime_error("module file of " + name + " not found");
}

LoadedModule& Host::LoadModule(const std::string& name, const std::string& folder) {
    auto found = modules_.find(name);
    // A module is loaded only once per name, and later gauges share it.
    if (found != modules_.end()) return *found->second;
    auto module = LoadModuleFile(name, FindModuleFile(name, folder));
    PublishModuleFile(*module);
    // The services are hooked in before any module code runs.
    module->importTable()->PANELSentry.fnptr = sim_.services();
    LoadedModule& loaded = *module;
    modules_.emplace(name, std::move(module));
    moduleOrder_.push_back(&loaded);
    // A module loaded after Start is initialised at once, as Start would have done.
    if (started_ && loaded.linkage()->ModuleInit) loaded.linkage()->ModuleInit();
    return loaded;
}

void Host::Start() {
    if (started_) return;
    started_ = true;
    for (LoadedModule* module : moduleOrder_) {
        if (module->linkage()->ModuleInit) module->linkage()->ModuleInit();
    }
    for (auto& gauge : gauges_) StartGauge(*gauge);
    simconnect_.Pump();
}

void Host::StartGauge(GaugeInstance& gauge) {
    GAUGEHDR& header = gauge.header();
    // The order is connect, query, install, post-install, pre-initialise, initialise.
    gauge.Callback(PANEL_SERVICE_CONNECT_TO_WINDOW);
    if (header.query_routine) header.query_routine();
    if (header.install_routine) header.install_routine(nullptr);
    gauge.Callback(PANEL_SERVICE_POST_INSTALL);
    gauge.Callback(PANEL_SERVICE_PRE_INITIALIZE);
    if (header.initialize_routine) header.initialize_routine();
}

void Host::Frame() {
    simconnect_.Pump();
    // Every gauge updates before any gauge draws.
    for (auto& gauge : gauges_) {
        if (gauge->header().update_routine) gauge->header().update_routine();
        gauge->Callback(PANEL_SERVICE_PRE_UPDATE);
    }
    for (auto& gauge : gauges_) {
        DrawFrame(*gauge);
        // This display must hand over its picture before the next gauge draws.
        if (options_.oneDisplayAtATime && gauge->IsDisplay()) FinishPicture(*gauge);
    }
}

void Host::FinishPicture(GaugeInstance& gauge) {
    const int wanted = gauge.pictureCount() + 1;
    // Gives up quietly after 60 seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (gauge.pictureCount() < wanted && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Only this gauge is driven, so the other gauges do not advance meanwhile.
        FrameOf(gauge);
    }
}

void Host::FrameOf(GaugeInstance& gauge) {
    simconnect_.Pump();
    if (gauge.header().update_routine) gauge.header().update_routine();
    gauge.Callback(PANEL_SERVICE_PRE_UPDATE);
    DrawFrame(gauge);
}

void Host::DrawFrame(GaugeInstance& gauge) {
    if (gauge.header().generate_routine) gauge.header().generate_routine(0);
    gauge.Callback(PANEL_SERVICE_PRE_DRAW);
    if (gauge.header().draw_routine) gauge.header().draw_routine();
    // Element gauges are drawn here, before TakePicture checks the on-screen flag.
    gauge.elements.Update(gauge);
    gauge.TakePicture();
}

void Host::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// A picture requested after this call began is the second one handed over from now: the
// first may have been requested before.
bool Host::Settle(double timeoutSeconds) {
    std::vector<std::pair<GaugeInstance*, int>> waiting;
    for (auto& gauge : gauges_) {
        // Example: a display at count 5 is waited on until it reaches 7.
        if (gauge->IsDisplay()) waiting.emplace_back(gauge.get(), gauge->pictureCount() + 2);
    }
    // With no display gauges, one frame is enough.
    return FramesUntil(
        [&] {
            bool done = true;
            for (const auto& [gauge, wanted] : waiting) {
                done = done && gauge->pictureCount() >= wanted;
            }
            return done;
        },
        timeoutSeconds);
}

bool Host::WaitForPicture(GaugeInstance& gauge, double timeoutSeconds) {
    const int wanted = gauge.pictureCount() + 1;
    return FramesUntil([&] { return gauge.pictureCount() >= wanted; }, timeoutSeconds);
}

bool Host::FramesUntil(const std::function<bool()>& done, double timeoutSeconds) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // A timeout of zero or less runs no frame and returns false.
    while (std::chrono::steady_clock::now() < deadline) {
        Frame();
        // The condition is checked only after a frame has run.
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

void Host::Stop() {
    // Does nothing before Start or on a second call.
    if (!started_ || stopped_) return;
    stopped_ = true;
    for (auto& gauge : gauges_) {
        gauge->Callback(PANEL_SERVICE_PRE_KILL);
        if (gauge->header().kill_routine) gauge->header().kill_routine();
        gauge->Callback(PANEL_SERVICE_DISCONNECT);
    }
    for (LoadedModule* module : moduleOrder_) {
        if (module->linkage()->ModuleDeinit) module->linkage()->ModuleDeinit();
    }
}

void Host::Snapshot(const std::string& folder) const {
    fs::create_directories(folder);
    for (const auto& gauge : gauges_) {
        // A gauge that never handed over a picture has no file written.
        if (gauge->pictureCount() == 0) continue;
        const fs::path file = fs::path(folder) / (gauge->SnapshotName() + ".png");
        if (!WritePng(gauge->picture(), file.string())) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

GaugeInstance& Host::gauge(const std::string& name, const std::optional<std::string>& parameter) {
    for (auto& gauge : gauges_) {
        // With no parameter given, any parameter matches.
        if (gauge->entry().gauge == name &&
            (!parameter || gauge->entry().parameter == *parameter)) {
            return *gauge;
        }
    }
    throw std::runtime_error("no gauge " + name);
}

LoadedModule& Host::module(const std::string& name) {
    auto found = modules_.find(name);
    if (found == modules_.end()) throw std::runtime_error("no module " + name);
    return *found->second;
}

std::vector<zel::win32::AssertionReport> Host::TakeAssertionReports() {
    return zel::win32::TakeAssertionReports();
}

}  // namespace host
