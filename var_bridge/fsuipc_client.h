// The client of FSUIPC's in-process window interface: one module-wide link that queues read and
// write records into the caller's buffer and hands the whole block to FSUIPC with one synchronous
// window message. Panel thread only: no lock, one link per module.
//
// Every operation writes an FsuipcResult through `result` (which must not be null) and returns
// TRUE on success, FALSE on failure. The buffer belongs to the caller and must stay in place
// while the link is open.
#pragma once

#include "platform/os.h"

enum FsuipcResult : DWORD {
    FSUIPC_RESULT_OK = 0,
    FSUIPC_RESULT_ALREADY_OPEN = 1,
    FSUIPC_RESULT_NO_PEER = 2,
    FSUIPC_RESULT_BAD_BUFFER = 6,
    FSUIPC_RESULT_PEER_VERSION = 7,
    FSUIPC_RESULT_WRONG_SIMULATOR = 8,
    FSUIPC_RESULT_NOT_OPEN = 9,
    FSUIPC_RESULT_NOTHING_QUEUED = 10,
    FSUIPC_RESULT_SEND_FAILED = 13,
    FSUIPC_RESULT_BLOCK_FULL = 15,
};

constexpr DWORD FSUIPC_MIN_BUFFER_SIZE = 32;
constexpr DWORD FSUIPC_MAX_BLOCK_SIZE = 0x7F00;
constexpr DWORD FSUIPC_MIN_VERSION = 0x19980005;
constexpr DWORD FSUIPC_SIM_TAG = 0xFADE;

// Offsets that the open reads and writes.
constexpr DWORD FSUIPC_VERSION = 0x3304;
constexpr DWORD FSUIPC_SIM_VERSION = 0x3308;
constexpr DWORD FSUIPC_CLIENT_VERSION = 0x330A;

// Opens the link to the window of class "UIPCMAIN" and checks its versions. `requestedSimulator`
// 0 accepts any simulator.
BOOL FsuipcOpen(DWORD requestedSimulator, DWORD* result, BYTE* buffer, DWORD bufferSize);

// Queues a read whose bytes reach `destination` (when not null) at the next successful process.
BOOL FsuipcRead(DWORD offset, DWORD size, void* destination, DWORD* result);

// Queues a write of `size` bytes copied from `source` now.
BOOL FsuipcWrite(DWORD offset, DWORD size, const void* source, DWORD* result);

// Sends the queued records and delivers the read results; the queue is empty afterwards.
BOOL FsuipcProcess(DWORD* result);

void FsuipcClose();
