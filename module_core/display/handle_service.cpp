// The panel services of a display object, and its render thread.
#include <chrono>
#include <cstdlib>

#include "module_core/display/d2dgauge.h"
#include "module_core/values/panels.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/values/value_cache.h"
#include "rendering/frame/render_display.h"

namespace {

// Pause between render-thread passes: a frame requested at pre-draw waits at most this long for a
// pass to see it, while a stop cuts the pause short.
constexpr auto kRenderPollInterval = std::chrono::milliseconds(30);

// Pointers to members of SimVariableIds, so one row names one display's three selector variables
// and ReadPageSelectors reads them from simVariableIds.
struct SelectorIds {
    ID SimVariableIds::*screen;
    ID SimVariableIds::*status;
    ID SimVariableIds::*system;
};

// By display number 1 to 4.
constexpr SelectorIds kSelectorIds[] = {
    {&SimVariableIds::idPfd1ScreenMode, &SimVariableIds::idPfd1StatusMode,
     &SimVariableIds::idPfd1SystemMode},
    {&SimVariableIds::idPfd2ScreenMode, &SimVariableIds::idPfd2StatusMode,
     &SimVariableIds::idPfd2SystemMode},
    {&SimVariableIds::idPfd3ScreenMode, &SimVariableIds::idPfd3StatusMode,
     &SimVariableIds::idPfd3SystemMode},
    {&SimVariableIds::idPfd4ScreenMode, &SimVariableIds::idPfd4StatusMode,
     &SimVariableIds::idPfd4SystemMode},
};

// A selector value as the display keeps it: truncated toward zero, 16 bits. A value with no
// 32-bit integer part (out of range, not a number) gives 0, as the processor's conversion does.
std::int16_t Selector(ID id) {
    const double value = Panels()->get_named_variable_value(id);
    // NaN fails both comparisons and also gives 0. Examples: 3.7 gives 3, -1.5 gives -1, and
    // 70000.0 passes the test and wraps to 4464 in the 16-bit cast.
    if (!(value > -2147483649.0 && value < 2147483648.0)) return 0;
    return static_cast<std::int16_t>(static_cast<std::int32_t>(value));
}

// Decimal value of the gauge parameter: leading whitespace and sign allowed, 0 without a number.
std::int16_t ParseDisplayNumber(const char* parameters) {
    if (parameters == nullptr) return 0;
    // Text after the digits is ignored, so "2 left" gives 2; the 16-bit cast wraps, so "70000"
    // gives 4464.
    return static_cast<std::int16_t>(std::strtol(parameters, nullptr, 10));
}

}  // namespace

void D2DGauge::HandleService(GAUGEHDR* gau, SINT32 service) {
    ELEMENT_STATIC_IMAGE* root = RootElement(gau);
    switch (service) {
        case PANEL_SERVICE_POST_INSTALL:
            // Cleared first, so a root without a device context leaves connectedElement null and
            // every later pre-draw skips PreDraw.
            connectedElement = nullptr;
            if (root->hdc == nullptr) return;
            connectedElement = root;
            StartSurface(root);
            return;
        case PANEL_SERVICE_PRE_INITIALIZE:
            RegisterSimVariables();
            return;
        case PANEL_SERVICE_PRE_DRAW:
            if (connectedElement != nullptr) PreDraw(gau, root);
            return;
        case PANEL_SERVICE_PRE_KILL:
            StopRenderThread();
            return;
        default:
            return;
    }
}

void D2DGauge::StartSurface(ELEMENT_STATIC_IMAGE* root) {
    // Any earlier thread is joined before graphics is replaced, because that thread draws with the
    // Graphics the next lines destroy.
    StopRenderThread();
    // Must follow StopRenderThread, which sets the flag; otherwise the new thread would leave its
    // loop at once.
    stopRenderThread = false;
    graphics = std::make_unique<Gdiplus::Graphics>(root->hdc);
    graphics->SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAlias);
    graphics->SetCompositingMode(Gdiplus::CompositingModeSourceOver);
    graphics->SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    formatNear->SetAlignment(Gdiplus::StringAlignmentNear);
    renderThread = std::thread(RenderThreadProc, this);
}

// Base-class members are destroyed after this body, so the join here comes before the
// DisplayCanvas drawing resources are released.
D2DGauge::~D2DGauge() {
    StopRenderThread();
}

// Leaves stopRenderThread set, so that no frame is drawn until the next post-install.
void D2DGauge::StopRenderThread() {
    {
        // Set under stopMutex so the flag cannot change between the render thread's predicate
        // check and its wait, which would lose the notify.
        std::lock_guard lock(stopMutex);
        stopRenderThread = true;
    }
    stopSignal.notify_all();
    // Not joinable when never started or already joined, so a pre-kill followed by the destructor
    // joins only once.
    if (renderThread.joinable()) renderThread.join();
}

void D2DGauge::PreDraw(GAUGEHDR* gau, ELEMENT_STATIC_IMAGE* root) {
    frameElement = &root->header;
    displayNumber = ParseDisplayNumber(gau->parameters);
    // Read once so both tests see the same state even if the render thread moves REQUESTED to DONE
    // meanwhile. IDLE reads selectors and requests a frame; REQUESTED is left alone; DONE reads
    // selectors, clears IMAGE_ON_SCREEN and returns to IDLE, so the next pre-draw requests again.
    const std::int16_t state = renderState;
    if (state == RENDER_IDLE || state == RENDER_DONE) {
        ReadPageSelectors();
        if (state == RENDER_IDLE) renderState = RENDER_REQUESTED;
    }
    if (state == RENDER_DONE) {
        reinterpret_cast<ELEMENT_STATIC_IMAGE*>(frameElement.load())->image_flags &=
            ~IMAGE_ON_SCREEN;
        renderState = RENDER_IDLE;
    }
}

void D2DGauge::ReadPageSelectors() {
    const std::int16_t display = displayNumber;
    // Numbers outside 1 to 4 keep their selectors; display 3 reads row kSelectorIds[2].
    if (display < 1 || display > 4) return;
    const SelectorIds& ids = kSelectorIds[display - 1];
    screenMode = Selector(simVariableIds.*ids.screen);
    statusMode = Selector(simVariableIds.*ids.status);
    systemMode = Selector(simVariableIds.*ids.system);
    // Only the display numbered 1 calls RefreshSimVariables, and only on pre-draws that read
    // selectors.
    if (display == 1) RefreshSimVariables();
}

DWORD D2DGauge::RenderThreadProc(D2DGauge* gauge) {
    while (!gauge->stopRenderThread) {
        // frameElement stays null until the first pre-draw, so no frame is drawn before one.
        if (gauge->frameElement != nullptr && gauge->renderState == RENDER_REQUESTED) {
            RenderDisplay(*gauge);
            gauge->renderState = RENDER_DONE;
        }
        std::unique_lock lock(gauge->stopMutex);
        // The predicate ends the wait early on a stop and absorbs spurious wakeups; the lock is
        // released at the end of each pass.
        gauge->stopSignal.wait_for(lock, kRenderPollInterval,
                                   [gauge] { return gauge->stopRenderThread.load(); });
    }
    return 0;
}
