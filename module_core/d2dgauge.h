// The display object of every display gauge of the cockpit module, and the gauge callback that
// creates, feeds and deletes it.
//
// Threads: the panel thread constructs, destroys and calls HandleService; the object's render
// thread (started at post-install) runs RenderThreadProc and RenderDisplay and is the only user
// of the drawing resources while it runs.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

#include "platform/os.h"
#include "platform/panel/gauge_records.h"
#include "platform/panel/service_codes.h"
#include "rendering/layout_types.h"

enum GaugeKind : std::int32_t {
    GAUGE_KIND_NONE = 0,
    GAUGE_KIND_PFD = 1,
    GAUGE_KIND_CDU = 2,
    GAUGE_KIND_BACKUP = 3,
    GAUGE_KIND_RADIO = 4,
    GAUGE_KIND_BATRE = 5,
    GAUGE_KIND_AUTOPILOT = 6,
};

enum RenderState : std::int16_t {
    RENDER_IDLE = 0,       // no frame pending
    RENDER_REQUESTED = 1,  // a frame is wanted or being drawn
    RENDER_DONE = 2,       // a frame was finished and not yet handed to the simulator
};

enum PfdScreenMode : std::int16_t {
    PFD_PAGE_PFD = 0,
    PFD_PAGE_NAV = 1,
    PFD_PAGE_FLIR = 2,
    PFD_PAGE_STAT = 3,
    PFD_PAGE_SYST = 4,
};

enum StatusMode : std::int16_t {
    STATUS_PAGE_FUEL = 0,
    STATUS_PAGE_FCS = 1,
    STATUS_PAGE_ENG = 2,
    STATUS_PAGE_ICE = 3,
    STATUS_PAGE_ELEC = 4,
};

enum SystemMode : std::int16_t {
    SYSTEM_LAYER_OPERATOR = 0,
    SYSTEM_LAYER_MAINT = 11,
};

enum CduScreenMode : std::int16_t {
    CDU_PAGE_DATA = 0,
    CDU_PAGE_INOP1 = 1,
    CDU_PAGE_STAT = 2,
    CDU_PAGE_RADIO = 3,
    CDU_PAGE_INOP4 = 4,
};

class D2DGauge {
  public:
    D2DGauge();
    virtual ~D2DGauge();
    D2DGauge(const D2DGauge&) = delete;
    D2DGauge& operator=(const D2DGauge&) = delete;

    // Panel thread: every service of the gauge but connect and disconnect.
    virtual void HandleService(GAUGEHDR* gau, SINT32 service);

    // Render thread: draws one frame of this display (rendering/).
    void RenderDisplay();

    // Render thread: the page-selection menus, each drawn as part of the page that calls it.
    void DrawScreenModeMenu(std::int16_t page);
    void DrawStatusModeMenu(std::int16_t status);
    void DrawCduStatusModeMenu(std::int16_t mark);

    // Render thread: the drawing conventions every page draws with.
    // Clears the surface to transparent and blacks out (0, 0, width, height).
    void ClearCanvas(int width, int height);
    // Draws `text` whole in `box`: from its top edge, aligned by `format`, wrapped at the box's
    // width and clipped to it.
    void DrawLabel(const wchar_t* text, const Gdiplus::Font* font, const Box& box,
                   const Gdiplus::StringFormat* format, const Gdiplus::Brush* brush);
    // Formats the values with the C-style `format` and draws the text like DrawLabel. With a
    // capacity n the text keeps at most its first n - 1 characters; kWholeText draws it whole.
    static constexpr int kWholeText = 0;
    void DrawValue(const wchar_t* format, std::initializer_list<double> values, int capacity,
                   const Gdiplus::Font* font, const Box& box,
                   const Gdiplus::StringFormat* alignment, const Gdiplus::Brush* brush);
    // The eleven rows of a digit drum, drawn inside a clip that the caller has set.
    void DrawRollingDigits(const RollingDigits& drum, float frac, const Gdiplus::Font* font,
                           const Gdiplus::StringFormat* format, const Gdiplus::Brush* brush);
    // The brush of a list entry: white when it is the selected one, green otherwise.
    const Gdiplus::Brush* SelectionHighlight(bool selected) const;
    // Runs `drawClipped` clipped to the closed polygon through `points`, then removes the clip.
    void ClipToPolygon(std::span<const IntPoint> points, const std::function<void()>& drawClipped);
    // Moves the origin to (cx, cy) and turns the axes by `angle` degrees clockwise, both
    // prepended to the current transform; Graphics::ResetTransform ends the turned drawing.
    void RotateAbout(float cx, float cy, float angle);

    // Root element of the current frame. Written by the panel thread at every pre-draw, read by
    // the render thread, which draws only while it is set.
    std::atomic<ELEMENT_HEADER*> frameElement{nullptr};

    std::unique_ptr<Gdiplus::Graphics> graphics;

    std::unique_ptr<Gdiplus::SolidBrush> transparentBrush;
    std::unique_ptr<Gdiplus::SolidBrush> blackBrush;
    std::unique_ptr<Gdiplus::SolidBrush> blueBrush;
    std::unique_ptr<Gdiplus::SolidBrush> navyBrush;
    std::unique_ptr<Gdiplus::SolidBrush> greenBrush;
    std::unique_ptr<Gdiplus::SolidBrush> darkGreenBrush;
    std::unique_ptr<Gdiplus::SolidBrush> violetBrush;
    std::unique_ptr<Gdiplus::SolidBrush> magentaBrush;
    std::unique_ptr<Gdiplus::SolidBrush> redBrush;
    std::unique_ptr<Gdiplus::SolidBrush> whiteBrush;
    std::unique_ptr<Gdiplus::SolidBrush> amberBrush;

    std::unique_ptr<Gdiplus::Font> fontArial26Bold;
    std::unique_ptr<Gdiplus::Font> fontArial20Bold;
    std::unique_ptr<Gdiplus::Font> fontArial18;
    std::unique_ptr<Gdiplus::Font> fontArial18Bold;
    std::unique_ptr<Gdiplus::Font> fontArial16;
    std::unique_ptr<Gdiplus::Font> fontArial14;
    std::unique_ptr<Gdiplus::Font> fontArial12;
    std::unique_ptr<Gdiplus::Font> fontArial10;
    std::unique_ptr<Gdiplus::Font> fontQuartz26;

    std::unique_ptr<Gdiplus::Pen> blackPen1;
    std::unique_ptr<Gdiplus::Pen> blackPen3;
    std::unique_ptr<Gdiplus::Pen> greenPen1;
    std::unique_ptr<Gdiplus::Pen> greenPen2;
    std::unique_ptr<Gdiplus::Pen> greenPen4;
    std::unique_ptr<Gdiplus::Pen> greenPen8;
    std::unique_ptr<Gdiplus::Pen> yellowPen1;
    std::unique_ptr<Gdiplus::Pen> redPen1;
    std::unique_ptr<Gdiplus::Pen> redPen4;
    std::unique_ptr<Gdiplus::Pen> redPen8;
    std::unique_ptr<Gdiplus::Pen> whitePen1;
    std::unique_ptr<Gdiplus::Pen> whitePen2;
    std::unique_ptr<Gdiplus::Pen> whitePen4;
    std::unique_ptr<Gdiplus::Pen> greyPen1;

    std::unique_ptr<Gdiplus::GraphicsPath> scratchPath;
    std::unique_ptr<Gdiplus::StringFormat> formatNear;
    std::unique_ptr<Gdiplus::StringFormat> formatCenter;
    std::unique_ptr<Gdiplus::StringFormat> formatFar;

    wchar_t textBuffer[255];
    wchar_t textBuffer2[256];

    // Decimal value of the gauge's parameter. Written by the panel thread at every pre-draw (the
    // same value each time), read by the render thread.
    std::atomic<std::int16_t> displayNumber{0};

    // Page selectors. Written by the panel thread only while renderState is IDLE or DONE; read
    // by the render thread only while it is REQUESTED, so a frame never sees them change.
    std::int16_t screenMode = PFD_PAGE_PFD;
    std::int16_t statusMode = STATUS_PAGE_FUEL;
    std::int16_t systemMode = SYSTEM_LAYER_OPERATOR;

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

    std::int32_t gaugeKind = GAUGE_KIND_NONE;

    // Panel thread only: the root element whose device context carries `graphics`.
    ELEMENT_STATIC_IMAGE* connectedElement = nullptr;

  private:
    // The per-kind sections of a frame, each with its power and brightness gates.
    void RenderPfdDisplay();
    void RenderCduDisplay();
    void RenderBackupDisplay();
    void RenderRadioDisplay();
    void RenderBatteryDisplay();
    void RenderAutopilotDisplay();
    void SetGreenBrightness(float brightness);

    // The pages the sections hand over to, each in a rendering/ file of its own.
    void DrawPfdPage();
    void DrawNavPage();
    void DrawFlirPage();
    void DrawPfdStatusPage();
    void DrawSystemPage();
    void DrawCduDataPage();
    void DrawCduInopPage();
    void DrawCduStatusPage();
    void DrawCduRadioPage();
    void DrawBackupDisplay();
    void DrawRadioPanel();
    void DrawBatteryPanel();
    void DrawAutopilotPanel();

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
