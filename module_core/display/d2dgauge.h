// The display object of every display gauge of the cockpit module, and the gauge callback that
// creates, feeds and deletes it.
//
// Threads: the panel thread constructs, destroys and calls HandleService; the object's render
// thread (started at post-install) runs RenderThreadProc and the frame of rendering/ and is the
// only user of the drawing resources while it runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "module_core/canvas/display_canvas.h"
#include "platform/os.h"
#include "platform/panel/gauge_records.h"
#include "platform/panel/service_codes.h"

enum RenderState : std::int16_t {
    RENDER_IDLE = 0,       // no frame pending
    RENDER_REQUESTED = 1,  // a frame is wanted or being drawn
    RENDER_DONE = 2,       // a frame was finished and not yet handed to the simulator
};

class D2DGauge : public DisplayCanvas {
  public:
    D2DGauge() = default;
    // A render thread still running (a disconnect without pre-kill) is stopped before the
    // drawing resources go: it draws with them.
    virtual ~D2DGauge();

    // Panel thread: every service of the gauge but connect and disconnect.
    virtual void HandleService(GAUGEHDR* gau, SINT32 service);

    // Root element of the current frame. Written by the panel thread at every pre-draw, read by
    // the render thread, which draws only while it is set.
    std::atomic<ELEMENT_HEADER*> frameElement{nullptr};

    // The frame hand-off: the panel thread moves IDLE to REQUESTED and DONE to IDLE, the render
    // thread REQUESTED to DONE.
    std::atomic<std::int16_t> renderState{RENDER_IDLE};

    // Panel thread only: started at post-install, stopped and joined at pre-kill.
    std::thread renderThread;
    // Written by the panel thread, read by the render thread once per pass.
    std::atomic<bool> stopRenderThread{false};
    // Wakes the render thread from its pause between passes when it is told to stop, so that
    // stopping never waits out the pause. Written under stopMutex by the panel thread.
    std::mutex stopMutex;
    std::condition_variable stopSignal;

    // Panel thread only: the root element whose device context carries `graphics`.
    ELEMENT_STATIC_IMAGE* connectedElement = nullptr;

  private:
    static DWORD RenderThreadProc(D2DGauge* gauge);
    void StopRenderThread();
    void StartSurface(ELEMENT_STATIC_IMAGE* root);
    void PreDraw(GAUGEHDR* gau, ELEMENT_STATIC_IMAGE* root);
    void ReadPageSelectors();
};

class Pfd : public D2DGauge {
  public:
    Pfd() { gaugeKind = GAUGE_KIND_PFD; }
};

class Tev_Cdu : public D2DGauge {
  public:
    Tev_Cdu() { gaugeKind = GAUGE_KIND_CDU; }
};

class Tev_Backup : public D2DGauge {
  public:
    Tev_Backup() { gaugeKind = GAUGE_KIND_BACKUP; }
};

class Tev_Radio : public D2DGauge {
  public:
    Tev_Radio() { gaugeKind = GAUGE_KIND_RADIO; }
};

class Tev_Batre : public D2DGauge {
  public:
    Tev_Batre() { gaugeKind = GAUGE_KIND_BATRE; }
};

class Autopilot : public D2DGauge {
  public:
    Autopilot() { gaugeKind = GAUGE_KIND_AUTOPILOT; }
};

// The root element of a gauge: the element its elements_list points to.
inline ELEMENT_STATIC_IMAGE* RootElement(GAUGEHDR* gau) {
    return reinterpret_cast<ELEMENT_STATIC_IMAGE*>(gau->elements_list[0]);
}

// Assertion reports name this header and these lines.
constexpr const char* kGaugeCallbackFile = "d2dgauge";
constexpr int kConnectAssertLine = 152;
constexpr int kDisconnectAssertLine = 159;
constexpr int kServiceAssertLine = 167;

// Gauge callback of a display gauge: creates the display object at connect, deletes it at
// disconnect and hands every other service to it. A failed assertion is reported; then a
// second connect keeps the running object, and a service without an object reaches none.
template <typename T>
void FSAPI GaugeCallback(GAUGEHDR* gau, SINT32 service, UINT32) {
    auto* gauge = reinterpret_cast<D2DGauge*>(gau->user_data);
    switch (service) {
        case PANEL_SERVICE_CONNECT_TO_WINDOW: {
            ZEL_ASSERT_AT(gauge == nullptr, "gau->user_data == 0", kGaugeCallbackFile,
                          kConnectAssertLine);
            if (gauge != nullptr) return;
            auto* created = new T();
            gau->user_data = reinterpret_cast<std::uintptr_t>(created);
            created->connectedElement = RootElement(gau);
            return;
        }
        case PANEL_SERVICE_DISCONNECT:
            ZEL_ASSERT_AT(gauge != nullptr, "gau->user_data", kGaugeCallbackFile,
                          kDisconnectAssertLine);
            delete gauge;
            gau->user_data = 0;
            return;
        default:
            ZEL_ASSERT_AT(gauge != nullptr, "gau->user_data", kGaugeCallbackFile,
                          kServiceAssertLine);
            if (gauge != nullptr) gauge->HandleService(gau, service);
            return;
    }
}
