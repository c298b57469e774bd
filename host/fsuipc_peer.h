// FSUIPC as it runs inside the simulator's process: a window of class "UIPCMAIN" that carries
// out the request blocks sent to it on a memory of numbered data offsets, reading into the
// block's read records in place and storing its write records, in order. It answers the
// version offsets with values a test chooses, and can be absent, too old, or failing.
//
// Panel thread only: the host calls it there, and a module's synchronous message reaches the
// window on the sending thread, which is the panel thread.
#pragma once

#include <cstdint>
#include <vector>

#include "host/recent.h"
#include "platform/os.h"

namespace host {

enum class FsuipcMode {
    On,    // window present, answering the chosen version
    Off,   // no window
    Old,   // window present, answering a version older than clients accept
    Fail,  // window present, refusing every request block
};

// One record as the peer carried it out: for a read the bytes it returned, for a write the bytes
// it stored.
struct FsuipcRecordSeen {
    DWORD kind = 0;
    DWORD offset = 0;
    std::vector<BYTE> data;
    bool operator==(const FsuipcRecordSeen&) const = default;
};

// One request block as it arrived: the length parameter of its message and its records.
struct FsuipcBlockSeen {
    WPARAM length = 0;
    std::vector<FsuipcRecordSeen> records;
};

class FsuipcPeer {
  public:
    static constexpr std::size_t kMemorySize = 0x10000;
    static constexpr DWORD kDefaultVersion = 0x19980005;
    static constexpr DWORD kOldVersion = 0x19980004;
    static constexpr DWORD kDefaultSimulatorWord = 0xFADE000A;
    // The blocks kept for TakeBlocks(); older ones are dropped. A block keeps about what its
    // request held (the bridge's requests are at most 300 bytes).
    static constexpr std::size_t kBlocksKept = 256;

    FsuipcPeer();  // on, with the default version and simulator word
    ~FsuipcPeer();
    FsuipcPeer(const FsuipcPeer&) = delete;
    FsuipcPeer& operator=(const FsuipcPeer&) = delete;

    void SetMode(FsuipcMode mode);
    FsuipcMode Mode() const { return mode_; }
    void SetVersion(DWORD version) { version_ = version; }
    void SetSimulatorWord(DWORD word) { simulatorWord_ = word; }

    // The offset memory; bytes past its end read as nothing and are not stored.
    std::vector<BYTE> ReadOffsets(DWORD offset, std::size_t size) const;
    void WriteOffsets(DWORD offset, const std::vector<BYTE>& bytes);

    // Carries out a block whose records are `length` bytes long, as the window does for the
    // request message. Answers 1 when it carried every record out, 0 otherwise.
    LRESULT Process(WPARAM length, BYTE* block);

    // The blocks carried out since the last call, oldest first: the last kBlocksKept.
    std::vector<FsuipcBlockSeen> TakeBlocks();

  private:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool InMemory(DWORD offset, DWORD size) const;
    void Answer(DWORD offset, DWORD size, BYTE* data) const;

    FsuipcMode mode_ = FsuipcMode::On;
    DWORD version_ = kDefaultVersion;
    DWORD simulatorWord_ = kDefaultSimulatorWord;
    HWND window_ = nullptr;
    std::vector<BYTE> memory_ = std::vector<BYTE>(kMemorySize);
    Recent<FsuipcBlockSeen, kBlocksKept> blocks_;
};

}  // namespace host
