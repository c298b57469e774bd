/*
 * Runs the bridge's frame on the panel thread. At each pre-update it connects if it is not yet
 * connected, queues the position channels that are switched on and sends them, advances the frame
 * clock, then handles the twelve motion rows and sends those. A position control of 1 sends once
 * and is cleared, and any other non-zero value sends every frame. Motion modes are 1 for send
 * once, 2 for every frame, and 3 for altitude extrapolation, which acts on the vertical-velocity
 * row only. All state is kept across frames in one BridgeState.
 */
#include "var_bridge/bridge_frame.h"

#include "platform/panel/service_codes.h"
#include "var_bridge/bridge_channels.h"
#include "var_bridge/fixed_point.h"
#include "var_bridge/fsuipc_client.h"
#include "var_bridge/panel_access.h"

namespace bridge {
namespace {

// The simulator's module variable whose value is a running time in seconds.
constexpr ID kClockModuleVarId = 604;
constexpr DWORD kRequestBufferSize = 300;

// Module-wide state, written and read on the panel thread only.
struct BridgeState {
    bool fsuipcConnected = false;
    bool writesPending = false;
    BYTE requestBuffer[kRequestBufferSize] = {};
    MODULE_VAR clockModuleVar{kClockModuleVarId, nullptr, 0, 0.0, 0.0};
    double clockNow = 0.0;
    double clockPrevious = 0.0;
    double frameInterval = 0.0;
    double syncElapsed = 0.0;
};

BridgeState state;

// The results of the writes are not acted on: a refused write still counts as pending.
template <typename T>
void QueueWrite(DWORD offset, const T& value) {
    // The result is ignored. A write refused for a full block is dropped without notice.
    DWORD result;
    FsuipcWrite(offset, sizeof value, &value, &result);
    state.writesPending = true;
}

void ConnectIfNeeded() {
    if (state.fsuipcConnected) return;
    DWORD openResult;
    FsuipcOpen(0, &openResult, state.requestBuffer, kRequestBufferSize);
    DWORD processResult;
    FsuipcProcess(&processResult);
    // A failed open leaves this false, so the next pre-update tries again.
    state.fsuipcConnected = openResult == FSUIPC_RESULT_OK;
}

void ProcessPendingWrites() {
    if (!state.writesPending) return;
    DWORD result;
    // Clearing the flag even when the process fails means a failed block is not sent again.
    FsuipcProcess(&result);
    state.writesPending = false;
}

void QueueAltitude(double metres) {
    const AltitudeWords words = AltitudeUnits(metres);
    QueueWrite(FSUIPC_ALTITUDE_METRES, words.metres);
    QueueWrite(FSUIPC_ALTITUDE_FRACTION, words.fraction);
}

void QueuePosition(const PositionChannel& channel, double value) {
    switch (channel.encoding) {
        case PositionEncoding::Latitude:
            return QueueWrite(channel.offset, LatitudeUnits(value));
        case PositionEncoding::Longitude:
            return QueueWrite(channel.offset, LongitudeUnits(value));
        case PositionEncoding::Altitude:
            // The altitude channel holds feet. It becomes two writes, the whole metres and the
            // fraction.
            return QueueAltitude(FeetToMetres(value));
        case PositionEncoding::Angle:
            return QueueWrite(channel.offset, AngleUnits(value));
    }
}

void SendPositionChannel(const PositionChannel& channel) {
    const NamedValue control = ReadNamedVariable(channel.control);
    // A control of 0 means off, and nothing is read or queued.
    if (control.value == 0.0) return;
    QueuePosition(channel, ReadNamedVariable(channel.value).value);
    // Only exactly 1.0 is cleared. Values like 2 or 0.5 keep sending every frame.
    if (control.value == 1.0) SetNamedVariable(control.id, 0.0);
}

void AdvanceClock() {
    Panels().lookup_var(&state.clockModuleVar);
    state.clockPrevious = state.clockNow;
    state.clockNow = state.clockModuleVar.var_value;
    // A clock that stands still or goes back gives 0, so the extrapolated altitude never steps
    // backward in time.
    state.frameInterval =
        state.clockNow > state.clockPrevious ? state.clockNow - state.clockPrevious : 0.0;
}

void ExtrapolateAltitude() {
    const NamedValue sync = ReadNamedVariable(kUpdateSync);
    // Sync 1 restarts the extrapolation from the base and clears the flag. Nothing is queued this
    // frame.
    if (sync.value == 1.0) {
        SetNamedVariable(sync.id, 0.0);
        state.syncElapsed = 0.0;
        return;
    }
    const double base =
        FeetToMetres(ReadNamedVariable(positionChannels[kAltitudeChannel].value).value);
    const double velocity = ReadNamedVariable(motionChannels[kVerticalVelocityRow].value).value;
    state.syncElapsed += state.frameInterval;
    // For example, base 1000 ft is 304.8 m. With a velocity of 10 and 0.5 s elapsed, 0.5 × 10 ×
    // 0.3048 = 1.524, which gives about 306.32 m.
    QueueAltitude(state.syncElapsed * velocity * 12.0 / 39.37 + base);
}

void SendMotionChannel(std::size_t row) {
    const MotionChannel& channel = motionChannels[row];
    const NamedValue control = ReadNamedVariable(channel.control);
    // Truncation makes 2.9 act as mode 2. NaN or an out-of-range value gives the lowest int64 and
    // falls to default.
    switch (TruncateToInt64(control.value)) {
        case MOTION_SEND_ONCE:
            QueueWrite(MotionOffset(row), ReadNamedVariable(channel.value).value);
            SetNamedVariable(control.id, 0.0);
            return;
        case MOTION_SEND_EVERY_FRAME:
            QueueWrite(MotionOffset(row), ReadNamedVariable(channel.value).value);
            return;
        case MOTION_EXTRAPOLATE_ALTITUDE:
            // Mode 3 on any other row does nothing.
            if (row == kVerticalVelocityRow) ExtrapolateAltitude();
            return;
        default:
            return;
    }
}

void RunFrame() {
    ConnectIfNeeded();
    // Only writes queued in this frame make ProcessPendingWrites send a block.
    state.writesPending = false;
    for (const auto& channel : positionChannels) SendPositionChannel(channel);
    // With every channel on, the position records take 120 bytes and the motion rows 240. That is
    // more than the 300-byte buffer holds as one block, so they go out in two.
    ProcessPendingWrites();
    AdvanceClock();
    for (std::size_t row = 0; row < motionChannels.size(); ++row) SendMotionChannel(row);
    ProcessPendingWrites();
}

}  // namespace

void DropFsuipcLink() {
    FsuipcClose();
    state.fsuipcConnected = false;
}

void FSAPI BridgeGaugeCallback(GAUGEHDR*, SINT32 service_id, UINT32) {
    if (service_id == PANEL_SERVICE_PRE_UPDATE) {
        RunFrame();
    } else if (service_id == PANEL_SERVICE_DISCONNECT) {
        DropFsuipcLink();
    }
}

}  // namespace bridge
