// The simulated simulator: loads gauge modules, builds the panel's gauges from a panel
// configuration and drives them with the panel services in the simulator's order.
//
// Threads: every member is called on one thread, the panel thread of the simulated simulator.
// The modules' render threads draw into the gauges' surfaces; the host reads a surface only
// when its gauge has handed the picture over.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/gauge_instance.h"
#include "host/module_loader.h"
#include "host/scheduler_module.h"
#include "host/sim.h"
#include "host/simconnect_sim.h"
#include "platform/win32/control_assertions.h"

namespace host {

struct HostOptions {
    // Folders searched for module files after the panel configuration's own folder.
    std::vector<std::string> moduleDirs = DefaultModuleDirs();
    // The scheduler module with its exports, or none when it is not loaded.
    std::optional<SchedulerLayout> scheduler = SchedulerLayout{};
    // Each frame waits for every display's picture before the next display is asked for one,
    // so that no two displays draw at once.
    bool oneDisplayAtATime = false;
};

class Host {
  public:
    explicit Host(HostOptions options = {});
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Adds the gauges of a panel configuration file; module files are looked for beside it
    // first, then in the module folders.
    void LoadPanel(const std::string& path);
    void LoadPanelText(const std::string& text, const std::string& folder = {});
    // Adds one gauge, as a gauge line's value: "Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1".
    GaugeInstance& AddGauge(const std::string& line, const std::string& folder = {});

    // Module init, then per gauge: connect (14), post-install (3), pre-initialise (4).
    void Start();
    // One panel frame: pre-update (6) of every gauge, then pre-draw (10) of every gauge, after
    // which each gauge that handed over a new picture has it taken.
    void Frame();
    void Frames(int count);
    // One frame of `gauge` alone, as the simulator runs a panel whose other windows are closed.
    void FrameOf(GaugeInstance& gauge);
    // Frames until every display gauge shows a picture requested after this call began.
    // False when that did not happen within the time limit.
    bool Settle(double timeoutSeconds = 20.0);
    // Frames until `gauge` hands over its next picture; false when it did not within the time
    // limit. Right after that frame a display gauge is idle: its render thread draws again only
    // when a later frame requests a picture.
    bool WaitForPicture(GaugeInstance& gauge, double timeoutSeconds = 20.0);
    // Per gauge: pre-kill (12), disconnect (15); then module deinit. Idempotent.
    void Stop();

    // Writes the last picture of every gauge that handed one over into `folder`, one PNG each,
    // named by GaugeInstance::SnapshotName.
    void Snapshot(const std::string& folder) const;

    Sim& sim() { return sim_; }
    SimConnectSim& simconnect() { return simconnect_; }
    const std::vector<std::unique_ptr<GaugeInstance>>& gauges() const { return gauges_; }
    // The first gauge of that name (and parameter, when given). Throws when there is none.
    GaugeInstance& gauge(const std::string& name, const std::optional<std::string>& parameter = {});
    LoadedModule& module(const std::string& name);
    std::vector<zel::win32::AssertionReport> TakeAssertionReports();
    bool started() const { return started_; }

  private:
    LoadedModule& LoadModule(const std::string& name, const std::string& folder);
    std::string FindModuleFile(const std::string& name, const std::string& folder) const;
    GaugeInstance& AddEntry(const GaugeEntry& entry, const std::string& folder);
    void StartGauge(GaugeInstance& gauge);
    // The drawing half of a frame for one gauge: generate, pre-draw, draw, its picture.
    void DrawFrame(GaugeInstance& gauge);
    // Frames of the display alone until it hands over a picture.
    void FinishPicture(GaugeInstance& gauge);
    // Frames until `done` holds; false when it did not within the time limit.
    bool FramesUntil(const std::function<bool()>& done, double timeoutSeconds);

    HostOptions options_;
    Sim sim_;
    SimConnectSim simconnect_;
    std::unique_ptr<SchedulerModule> scheduler_;
    std::map<std::string, std::unique_ptr<LoadedModule>> modules_;
    std::vector<LoadedModule*> moduleOrder_;
    std::vector<std::unique_ptr<GaugeInstance>> gauges_;
    bool started_ = false;
    bool stopped_ = false;
};

}  // namespace host
