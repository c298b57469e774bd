// The panel variables that the bridge copies to FSUIPC, with their offsets: six position
// channels converted to FSUIPC's fixed-point forms and twelve motion channels sent as they are.
#pragma once

#include <array>
#include <cstdint>

#include "platform/os.h"

namespace bridge {

constexpr DWORD FSUIPC_LATITUDE = 0x0560;
constexpr DWORD FSUIPC_LONGITUDE = 0x0568;
constexpr DWORD FSUIPC_ALTITUDE_FRACTION = 0x0570;
constexpr DWORD FSUIPC_ALTITUDE_METRES = 0x0574;
constexpr DWORD FSUIPC_PITCH = 0x0578;
constexpr DWORD FSUIPC_BANK = 0x057C;
constexpr DWORD FSUIPC_HEADING = 0x0580;

enum class PositionEncoding { Latitude, Longitude, Altitude, Angle };

struct PositionChannel {
    const char* control;
    const char* value;
    DWORD offset;  // the first offset written; the altitude also writes its fraction
    PositionEncoding encoding;
};

constexpr std::array<PositionChannel, 6> positionChannels{{
    {"zel_latitude_control", "zel_latitude_value", FSUIPC_LATITUDE, PositionEncoding::Latitude},
    {"zel_longitude_control", "zel_longitude_value", FSUIPC_LONGITUDE, PositionEncoding::Longitude},
    {"zel_altitude_control", "zel_altitude_value", FSUIPC_ALTITUDE_METRES,
     PositionEncoding::Altitude},
    {"zel_pitch_control", "zel_pitch_value", FSUIPC_PITCH, PositionEncoding::Angle},
    {"zel_bank_control", "zel_bank_value", FSUIPC_BANK, PositionEncoding::Angle},
    {"zel_heading_control", "zel_heading_value", FSUIPC_HEADING, PositionEncoding::Angle},
}};

// The channel whose value the altitude extrapolation starts from.
constexpr std::size_t kAltitudeChannel = 2;

// The control's value truncated toward zero.
enum MotionChannelMode : std::int64_t {
    MOTION_SEND_ONCE = 1,
    MOTION_SEND_EVERY_FRAME = 2,
    MOTION_EXTRAPOLATE_ALTITUDE = 3,
};

struct MotionChannel {
    const char* control;
    const char* value;
};

constexpr DWORD FSUIPC_LATERAL_ACCELERATION = 0x3060;
constexpr DWORD kMotionOffsetStep = 8;

// Row i is sent at FSUIPC_LATERAL_ACCELERATION + 8 x i.
constexpr std::array<MotionChannel, 12> motionChannels{{
    {"lateral_acceleration_control", "lateral_acceleration_value"},
    {"vertical_acceleration_control", "vertical_acceleration_value"},
    {"longitudinal_acceleration_control", "longitudinal_acceleration_value"},
    {"pitch_acceleration_control", "pitch_acceleration_value"},
    {"roll_acceleration_control", "roll_acceleration_value"},
    {"yaw_acceleration_control", "yaw_acceleration_value"},
    {"longitudinal_velocity_control", "longitudinal_velocity_value"},
    {"lateral_velocity_control", "lateral_velocity_value"},
    {"vertical_velocity_control", "vertical_velocity_value"},
    {"pitch_velocity_control", "pitch_velocity_value"},
    {"roll_velocity_control", "roll_velocity_value"},
    {"yaw_velocity_control", "yaw_velocity_value"},
}};

// The one row whose mode 3 drives the altitude from its value.
constexpr std::size_t kVerticalVelocityRow = 8;

constexpr char kUpdateSync[] = "zel_update_sync";

constexpr DWORD MotionOffset(std::size_t row) {
    return FSUIPC_LATERAL_ACCELERATION + kMotionOffsetStep * static_cast<DWORD>(row);
}

// Registers the 37 panel variables: the motion rows, the position channels, then the sync.
void RegisterBridgeVariables();

}  // namespace bridge
