// The script commands that write a gauge's picture and its drawing-call record to files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/run_script.h"
#include "host/script.h"

namespace host {
namespace {

using testing_support::ExpectScriptError;

namespace fs = std::filesystem;

// A gauge is named in commands by its gauge name, followed by ":" and its parameter when it has
// one, so the PFD is tev_pfd:2. The destructor removes the output folder whether or not a test
// created it.
class ScriptRenderTest : public ::testing::Test {
  protected:
    ScriptRenderTest() {
        host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 2");
        host.AddGauge("Tev_QX40B!tev_radio, 0, 0, 380, 48");
        host.AddGauge("Tev_QX40B!tev_autopilot, 0, 0, 439, 28");
        host.Start();
    }
    ~ScriptRenderTest() override { fs::remove_all(dir); }

    // Drops the output; these tests check only the files the commands write.
    void Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        RunScript(host, in, out);
    }

    // Width and height from a PNG file's header; zero when it is no PNG.
    static std::pair<int, int> PngSize(const fs::path& file) {
        // A PNG file starts with an 8-byte signature followed by the IHDR chunk's length and type,
        // so the image width sits at byte 16 and the height at byte 20, each a big-endian 32-bit
        // number.
        std::ifstream in(file, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // A file that is missing or shorter than 24 bytes fails the read, and this returns {0, 0}
        // just as it does for a wrong signature.
        if (!in || !std::equal(std::begin(signature), std::end(signature), head)) return {0, 0};
        const auto number = [&](int at) {
            // Most significant byte first: bytes 00 00 02 00 give 512.
            return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
        };
        return {number(16), number(20)};
    }

    static std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file);
        std::vector<std::string> lines;
        // getline drops each line's newline, so the expected lines carry none.
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    Host host;
    const fs::path dir = fs::temp_directory_path() / ("script-render-" + std::to_string(getpid()));
};

TEST_F(ScriptRenderTest, WritesTheGaugesLastPictureIntoNewFolders) {
    // Settle comes first so that every gauge has a picture. The folder "a" does not exist yet, so
    // picture must create it, and each file's size must equal the gauge's configured size.
    Run("settle\npicture tev_pfd:2 " + (dir / "a/pfd-PFD.png").string() + "\npicture tev_radio " +
        (dir / "radio.png").string() + "\n");
    EXPECT_EQ(PngSize(dir / "a/pfd-PFD.png"), std::make_pair(512, 512));
    EXPECT_EQ(PngSize(dir / "radio.png"), std::make_pair(380, 48));
}

// With the battery off the autopilot panel shows its five black windows and nothing else.
TEST_F(ScriptRenderTest, RecordWritesTheCallsOfTheGaugesNextFrameOneALine) {
    // Counted before recording, so the check after it can show that recording added pictures.
    const int pictures = host.gauge("tev_autopilot").pictureCount();
    Run("record tev_autopilot " + (dir / "a/autopilot.txt").string());
    // One line per drawing call, with its arguments, followed by the color, transform and clip in
    // effect at that call.
    EXPECT_EQ(Lines(dir / "a/autopilot.txt"),
              (std::vector<std::string>{
                  "Clear() argb 00000000 transform identity clip none",
                  "FillRectangle(0, 0, 512, 512) argb FF000000 transform identity clip none",
                  "Clear() argb 00000000 transform identity clip none",
                  "FillRectangle(0, 0, 65, 28) argb FF000000 transform identity clip none",
                  "FillRectangle(91, 0, 65, 28) argb FF000000 transform identity clip none",
                  "FillRectangle(182, 0, 65, 28) argb FF000000 transform identity clip none",
                  "FillRectangle(255, 0, 88, 28) argb FF000000 transform identity clip none",
                  "FillRectangle(351, 0, 88, 28) argb FF000000 transform identity clip none",
              }));
    // One picture marked where recording began, the recorded frame's picture where it ended.
    EXPECT_GE(host.gauge("tev_autopilot").pictureCount(), pictures + 2);
}

TEST_F(ScriptRenderTest, RefusesWhatItCannotWrite) {
    struct Case {
        std::string script;
        std::string message;
    };
    // The cases, in order: a gauge with no file, a picture asked for before any frame is drawn, a
    // parameter the panel does not have, a gauge missing from the panel, a record with no file, an
    // unknown gauge, and a file path that names a folder.
    const Case cases[] = {
        {"picture tev_pfd:2\n", "line 1: picture needs a gauge and a file"},
        {"picture tev_pfd:2 " + (dir / "early.png").string() + "\n",
         "line 1: tev_pfd:2 has no picture yet"},
        {"settle\npicture tev_pfd:1 " + (dir / "x.png").string() + "\n",
         "line 2: no gauge tev_pfd"},
        {"settle\npicture tev_backup x.png\n", "line 2: no gauge tev_backup"},
        {"record tev_pfd:2\n", "line 1: record needs a gauge and a file"},
        {"record tev_batre " + (dir / "x.txt").string() + "\n", "line 1: no gauge tev_batre"},
        {"record tev_radio " + dir.string() + "\n", "line 1: cannot write " + dir.string()},
    };
    // The folder must exist so that the last case really targets a folder, and so that the checks
    // below show that the failed commands wrote nothing into it.
    fs::create_directories(dir);
    for (const auto& c : cases) ExpectScriptError(host, c.script, c.message);
    EXPECT_FALSE(fs::exists(dir / "early.png"));
    EXPECT_FALSE(fs::exists(dir / "x.txt"));
}

}  // namespace
}  // namespace host
