// The script command that writes a gauge's picture to a file.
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

class ScriptRenderTest : public ::testing::Test {
  protected:
    ScriptRenderTest() {
        host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 2");
        host.AddGauge("Tev_QX40B!tev_radio, 0, 0, 380, 48");
        host.Start();
    }
    ~ScriptRenderTest() override { fs::remove_all(dir); }

    void Run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out;
        RunScript(host, in, out);
    }

    // Width and height from a PNG file's header; zero when it is no PNG.
    static std::pair<int, int> PngSize(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char head[24] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (!in || !std::equal(std::begin(signature), std::end(signature), head)) return {0, 0};
        const auto number = [&](int at) {
            return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
        };
        return {number(16), number(20)};
    }

    Host host;
    const fs::path dir = fs::temp_directory_path() / ("script-render-" + std::to_string(getpid()));
};

TEST_F(ScriptRenderTest, WritesTheGaugesLastPictureIntoNewFolders) {
    Run("settle\npicture tev_pfd:2 " + (dir / "a/pfd-PFD.png").string() + "\npicture tev_radio " +
        (dir / "radio.png").string() + "\n");
    EXPECT_EQ(PngSize(dir / "a/pfd-PFD.png"), std::make_pair(512, 512));
    EXPECT_EQ(PngSize(dir / "radio.png"), std::make_pair(380, 48));
}

TEST_F(ScriptRenderTest, RefusesWhatItCannotWrite) {
    struct Case {
        std::string script;
        const char* message;
    };
    const Case cases[] = {
        {"picture tev_pfd:2\n", "line 1: picture needs a gauge and a file"},
        {"picture tev_pfd:2 " + (dir / "early.png").string() + "\n",
         "line 1: tev_pfd:2 has no picture yet"},
        {"settle\npicture tev_pfd:1 " + (dir / "x.png").string() + "\n",
         "line 2: no gauge tev_pfd"},
        {"settle\npicture tev_backup x.png\n", "line 2: no gauge tev_backup"},
    };
    for (const auto& c : cases) ExpectScriptError(host, c.script, c.message);
    EXPECT_FALSE(fs::exists(dir / "early.png"));
}

}  // namespace
}  // namespace host
