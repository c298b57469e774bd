// The frame of every display kind through the panel host: the prologue, the power and
// brightness gates, and the pictures each gate leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "host/host.h"
#include "platform/gdiplus/control_record.h"
#include "support/display_peek.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/frame_record.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CallsAre;
using testing_support::ClearCall;
using testing_support::DisplayOf;
using testing_support::kArgbBlack;
using zel::gdiplus::Expect;
using zel::gdiplus::RecordedCall;

const double kNan = std::numeric_limits<double>::quiet_NaN();

Expect BlackBox(float x, float w) {
    return Expect("FillRectangle").Argb(kArgbBlack).Args({x, 0, w, 28});
}

// The frame prologue of every display: a clear surface with a black 512 x 512 square.
const std::vector<Expect> kPrologue = {ClearCall(), BlackCanvasCall(512, 512)};

std::vector<Expect> Then(std::vector<Expect> calls, std::initializer_list<Expect> more) {
    calls.insert(calls.end(), more);
    return calls;
}

class RenderFrame : public ::testing::Test {
  protected:
    // Display 1 is on every panel: its pre-draws refresh the value cache.
    RenderFrame() : pfd1(host.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1")) {}

    host::GaugeInstance& Add(const std::string& gauge, const std::string& size,
                             const std::string& parameter = "") {
        return host.AddGauge("Tev_QX40B!" + gauge + ", 0, 0, " + size +
                             (parameter.empty() ? "" : ", " + parameter));
    }

    void Power(bool avionicsBus, bool battery) {
        auto& aircraft = host.sim().aircraft();
        aircraft.Set("ELECTRICAL AVIONICS BUS VOLTAGE", 0, *host::FindUnit("volts"),
                     avionicsBus ? 28 : 0);
        aircraft.Set("ELECTRICAL MASTER BATTERY", 0, *host::FindUnit("bool"), battery ? 1 : 0);
    }
    void Set(const std::string& variable, double value) {
        host.sim().SetNamedVariable(variable, value);
    }

    std::vector<RecordedCall> NextFrame(host::GaugeInstance& gauge) {
        return testing_support::RecordNextFrame(host, gauge);
    }

    // Only right after the gauge's own NextFrame: until the next frame its render thread does
    // not draw.
    std::uint8_t GreenAlpha(host::GaugeInstance& gauge) {
        Gdiplus::Color colour;
        DisplayOf(gauge)->greenBrush->GetColor(&colour);
        return colour.GetAlpha();
    }

    host::Host host;
    host::GaugeInstance& pfd1;
};

TEST_F(RenderFrame, APfdWithoutAvionicsPowerIsTheBlackSquare) {
    Power(false, true);
    Set("pfd1_offnightday", 2);
    EXPECT_TRUE(CallsAre(NextFrame(pfd1), kPrologue));
    EXPECT_EQ(GreenAlpha(pfd1), 255);
}

// The brightness variable gives the green brush its alpha; at 0 or below, and when it is not a
// number, the page is not drawn. The PFD page starts with its own black canvas.
TEST_F(RenderFrame, APfdTakesItsBrightnessAsTheGreenAlpha) {
    Power(true, false);
    Set("PFD1_SCREEN_MODE", 0);
    const struct {
        double brightness;
        int alpha;
    } cases[] = {{0, 0}, {kNan, 0}, {-1, 0}, {1, 196}, {0.25, 196}, {1.5, 255}, {2, 255}};
    const auto page = Then(kPrologue, {ClearCall(), BlackCanvasCall(512, 512)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brightness);
        Set("pfd1_offnightday", c.brightness);
        std::vector<RecordedCall> frame = NextFrame(pfd1);
        if (c.alpha == 0) {
            EXPECT_TRUE(CallsAre(frame, kPrologue));
        } else {
            ASSERT_GT(frame.size(), page.size());
            frame.resize(page.size());
            EXPECT_TRUE(CallsAre(frame, page));
        }
        EXPECT_EQ(GreenAlpha(pfd1), c.alpha);
    }
}

TEST_F(RenderFrame, EachPfdTakesTheBrightnessOfItsOwnNumber) {
    auto& pfd3 = Add("tev_pfd", "512, 512", "3");
    Power(true, false);
    Set("pfd1_offnightday", 2);
    Set("pfd3_offnightday", 1);
    NextFrame(pfd1);
    EXPECT_EQ(GreenAlpha(pfd1), 255);
    NextFrame(pfd3);
    EXPECT_EQ(GreenAlpha(pfd3), 196);
}

// Without a display number 1 to 4 there is no brightness: the square, and the brush untouched.
TEST_F(RenderFrame, APfdWithoutADisplayNumberIsTheBlackSquare) {
    Power(true, false);
    for (const char* number : {"1", "2", "3", "4"})
        Set(std::string("pfd") + number + "_offnightday", 1);
    for (const char* parameter : {"0", "5"}) {
        SCOPED_TRACE(parameter);
        auto& pfd = Add("tev_pfd", "512, 512", parameter);
        EXPECT_TRUE(CallsAre(NextFrame(pfd), kPrologue));
        EXPECT_EQ(GreenAlpha(pfd), 255);
    }
}

TEST_F(RenderFrame, APfdScreenModeOutsideItsPagesIsTheBlackSquare) {
    Power(true, false);
    Set("pfd1_offnightday", 2);
    NextFrame(pfd1);  // the module sets each display's starting page as it starts
    for (double mode : {5.0, -1.0}) {
        SCOPED_TRACE(mode);
        Set("PFD1_SCREEN_MODE", mode);
        EXPECT_TRUE(CallsAre(NextFrame(pfd1), kPrologue));
    }
}

TEST_F(RenderFrame, TheCduIsItsBlackCanvasUnlessPoweredBrightAndOnAPage) {
    auto& cdu = Add("tev_cdu", "708, 512");
    const auto canvas = Then(kPrologue, {ClearCall(), BlackCanvasCall(708, 512)});
    const struct {
        bool bus;
        double brightness;
        double page;
        int alpha;
    } cases[] = {{false, 2, 0, 255}, {true, 0, 0, 0},      {true, kNan, 0, 0},
                 {true, 1, 5, 196},  {true, 1.5, -1, 255}, {true, 1, 6, 196}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bus << " " << c.brightness << " " << c.page);
        Power(c.bus, false);
        Set("cdu_offnightday", c.brightness);
        Set("TEVCDU_SCREEN_MODE", c.page);
        EXPECT_TRUE(CallsAre(NextFrame(cdu), canvas));
        EXPECT_EQ(GreenAlpha(cdu), c.alpha);
    }
}

TEST_F(RenderFrame, TheBackupDisplayIsItsBlackPanelWithoutTheBattery) {
    auto& backup = Add("tev_backup", "316, 246");
    Power(true, false);
    EXPECT_TRUE(
        CallsAre(NextFrame(backup), Then(kPrologue, {ClearCall(), BlackCanvasCall(316, 246)})));
}

// The radio and battery panels clear the prologue's square away: without power they are clear.
TEST_F(RenderFrame, TheRadioAndBatteryPanelsStayClearWithoutPower) {
    auto& radio = Add("tev_radio", "380, 48");
    auto& battery = Add("tev_batre", "124, 81");
    Power(false, false);
    for (auto* panel : {&radio, &battery}) {
        EXPECT_TRUE(CallsAre(NextFrame(*panel), Then(kPrologue, {ClearCall()})));
        const auto& picture = panel->picture();
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                ASSERT_EQ(picture.At(x, y), 0u) << x << "," << y;
        }
        EXPECT_EQ(GreenAlpha(*panel), 255);
    }
}

TEST_F(RenderFrame, TheAutopilotPanelShowsItsFiveBlackBoxesWithoutTheBattery) {
    auto& autopilot = Add("tev_autopilot", "439, 28");
    Power(true, false);
    EXPECT_TRUE(
        CallsAre(NextFrame(autopilot),
                 Then(kPrologue, {ClearCall(), BlackBox(0, 65), BlackBox(91, 65), BlackBox(182, 65),
                                  BlackBox(255, 88), BlackBox(351, 88)})));
    EXPECT_EQ(autopilot.picture().At(70, 14), 0u);
    EXPECT_EQ(autopilot.picture().At(300, 14), kArgbBlack);
}

}  // namespace
