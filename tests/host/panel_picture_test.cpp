// The whole panel's picture: every gauge's last picture at its place and size, and the script
// command that writes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/panel_picture.h"
#include "support/run_script.h"

namespace host {
namespace {

using testing_support::ExpectScriptError;
using testing_support::RunOn;

namespace fs = std::filesystem;

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kClear = 0;

// Unpowered: the autopilot panel shows its five black windows with clear gaps between them, the
// backup display its black panel, the radio panel nothing. Shapes' edge pixels are partly
// covered; the pixels below lie inside or outside them.
class PanelPictureTest : public ::testing::Test {
  protected:
    PanelPictureTest() {
        host.AddGauge("Tev_QX40B!tev_radio, 0, 100, 380, 48");
        host.AddGauge("Tev_QX40B!tev_autopilot, 10, 20, 439, 28");
        host.AddGauge("Tev_QX40B!tev_backup, 500, 0, 158, 123");  // half its surface
        host.Start();
    }
    ~PanelPictureTest() override { fs::remove_all(dir); }

    Host host;
    const fs::path dir = fs::temp_directory_path() / ("panel-picture-" + std::to_string(getpid()));
};

TEST_F(PanelPictureTest, PlacesEveryPictureInItsPanelBox) {
    ASSERT_TRUE(host.Settle());
    const zel::gdiplus::Image panel = PanelPicture(host);
    EXPECT_EQ(panel.width, 658);
    EXPECT_EQ(panel.height, 148);
    struct Pixel {
        int x, y;
        std::uint32_t argb;
    } const pixels[] = {
        {15, 25, kBlack}, {73, 34, kBlack},   {78, 34, kClear},  {105, 34, kBlack},
        {9, 25, kClear},  {15, 19, kClear},   {15, 48, kClear},  {447, 46, kBlack},
        {501, 1, kBlack}, {657, 122, kBlack}, {499, 60, kClear}, {5, 110, kClear},
    };
    for (const Pixel& p : pixels) EXPECT_EQ(panel.At(p.x, p.y), p.argb) << p.x << ", " << p.y;
}

TEST_F(PanelPictureTest, CommandWritesThePanelAsPng) {
    const fs::path file = dir / "a/panel.png";
    ExpectScriptError(host, "panel " + file.string(), "line 1: no gauge has a picture yet");
    ExpectScriptError(host, "settle\npanel\n", "line 2: panel needs a file");
    RunOn(host, "settle\npanel " + file.string() + "\n");
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    ASSERT_TRUE(in);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19], 658);
    EXPECT_EQ(head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23], 148);
}

}  // namespace
}  // namespace host
