// The PFD page as a whole: its instruments in their order, frames with values no aircraft has,
// and four displays drawing it at once while the cache refreshes.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "rendering/frame/page.h"
#include "tests/rendering/bad_values.h"
#include "tests/rendering/call_sequence.h"
#include "tests/rendering/flight_values.h"
#include "tests/rendering/page_fixture.h"

namespace {

using testing_support::BlackCanvasCall;
using testing_support::CacheFieldsNamed;
using testing_support::ClearCall;
using testing_support::DescribeAll;
using testing_support::ExpectBadValuesLeaveNoTrace;
using testing_support::PageFixture;
using testing_support::RecordedCalls;

// An ILS approach below 2500 ft with every instrument of the page in view.
void Approach(PageFixture<Pfd>& fx) {
    // The frame's power and brightness gates are opened first, so that Frame() draws the page
    // instead of stopping after the black-square prologue.
    fx.PowerUp();
    fx.display.screenMode = PFD_PAGE_PFD;
    // The approach values go into the shared simValueCache that every fixture reads, so calling
    // Approach again restores them for all displays at once.
    testing_support::SetApproachValues();
}

using Instrument = std::function<void(DisplayCanvas&)>;

// The page's instruments in the order they are drawn, later ones over earlier ones.
const std::vector<Instrument> kPfdInstruments = {
    [](DisplayCanvas& d) { ClearCanvas(d, 512, 512); },
    [](DisplayCanvas& d) { DrawAttitudeIndicator(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawDeviationScales(d); },
    [](DisplayCanvas& d) { DrawCompassRose(d, HeadingLayout::Pfd); },
    [](DisplayCanvas& d) { DrawNavigationData(d); },
    [](DisplayCanvas& d) { DrawAltitudeTape(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawAltitudeReadout(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawRadarAltitude(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawAirspeedTape(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawAirspeedReadout(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawN1Readout(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawTimeLine(d, HeadingLayout::Pfd); },
    [](DisplayCanvas& d) { DrawBankScale(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawNacelleIndicator(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawModeAnnunciators(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawVerticalSpeedScale(d, FlightLayout::Pfd); },
    [](DisplayCanvas& d) { DrawScreenModeMenu(d, d.screenMode); },
};

TEST(PfdPage, DrawsItsInstrumentsInOrderAfterTheFramesPrologue) {
    PageFixture<Pfd> page;
    Approach(page);
    RecordedCalls frame = page.Frame();
    ASSERT_GE(frame.size(), 2u);
    // A full frame starts with its prologue, a clear surface and then a black 512 x 512 square;
    // both calls are removed so that only the page's own calls remain.
    EXPECT_TRUE(ClearCall().Matches(frame[0]));
    EXPECT_TRUE(BlackCanvasCall(512, 512).Matches(frame[1]));
    frame.erase(frame.begin(), frame.begin() + 2);
    // The probe is drawn after the frame was taken, so it never appears in `frame`.
    EXPECT_TRUE(page.LeftClean());

    // A second fixture reads the same shared cache, so each instrument drawn alone sees the same
    // approach values as the whole frame did.
    PageFixture<Pfd> parts;
    Approach(parts);
    RecordedCalls inOrder;
    for (const Instrument& instrument : kPfdInstruments) {
        const RecordedCalls calls = parts.Draw(instrument);
        EXPECT_FALSE(calls.empty()) << "an instrument draws nothing in the approach";
        inOrder.insert(inOrder.end(), calls.begin(), calls.end());
    }
    // The page must equal its instruments concatenated in the order of kPfdInstruments, so a
    // skipped, extra or reordered instrument fails here.
    EXPECT_EQ(DescribeAll(frame), DescribeAll(inOrder));
}

TEST(PfdPage, BadValuesLeaveNoTrace) {
    // Every cache field the page reads, the frame's gates included.
    ExpectBadValuesLeaveNoTrace<Pfd>(
        kPfdSurface, Approach,
        CacheFieldsNamed(
            {"avionicsBusOn", "pfd1Offnightday",
             // attitude indicator and deviation scales
             "attitudeBankDeg", "attitudePitchDeg", "velocityBodyXFps", "velocityBodyYFps",
             "velocityBodyZFps", "apFlightDirectorActive", "gpsDrivesNav1", "hsiGsiNeedle",
             "hsiCdiNeedleScaled", "nav1HasGlideSlope", "nav1HasLocalizer", "nav2HasGlideSlope",
             "nav2HasLocalizer", "nav1Gsi", "nav1Cdi", "nav2Gsi", "nav2Cdi", "apApproachHold",
             "hsiGsiNeedleValid", "hsiCdiNeedleValid",
             // compass rose and navigation data
             "headingMagneticDeg", "apHeadingLockDeg", "nav1ObsDeg", "nav2ObsDeg", "nav2HasNav",
             "gpsWpPrevValid", "gpsWpBearingDeg", "gpsWpDistanceNm", "gpsWpNextId", "nav1HasNav",
             "nav1HasDme", "nav1Ident", "nav1DmeNm", "nav2HasDme", "nav2Ident", "nav2DmeNm",
             // tapes and readouts
             "indicatedAltitudeFt", "indicatedAltitudeMod1000Ft", "radioHeightFt",
             "airspeedIndicatedKt", "airspeedTapeMod10Kt", "airspeedBoxMod10Kt",
             "airspeedBarberPoleKt", "apAirspeedHoldKt", "eng1N1Pct",
             // small instruments
             "zuluHour", "zuluMinute", "zuluSecond", "nacellesRotation", "lowerAirspeedLimit",
             "upperAirspeedLimit", "apAirspeedHold", "apAltitudeLock", "apHeadingLock",
             "apNav1Lock", "fuelDumpActive", "verticalSpeedNegatedFpm"}));
}

// Four displays draw the page on their own threads while the panel thread refreshes the cache
// between two approaches; each frame completes and leaves its display clean, and afterwards a
// frame of each display equals a fresh display's.
TEST(PfdPage, FourDisplaysDrawAtOnceWhileTheCacheRefreshes) {
    constexpr int kDisplays = 4;
    constexpr int kFrames = 6;
    std::vector<std::unique_ptr<PageFixture<Pfd>>> displays;
    for (int i = 0; i < kDisplays; ++i) {
        displays.push_back(std::make_unique<PageFixture<Pfd>>());
        Approach(*displays.back());
        // PowerUp set the number to 1, so it is overwritten here to give displays numbers 1 to 4;
        // PowerUp set all four PFD brightness fields to 2, so each display still passes its
        // brightness gate.
        displays.back()->display.displayNumber = static_cast<std::int16_t>(i + 1);
    }
    // Counts the threads still drawing; the refresh loop below runs until it reaches zero, so
    // cache writes overlap every frame of every thread.
    std::atomic<int> drawing{kDisplays};
    std::vector<std::thread> threads;
    // Each slot is written only by its own thread and is read only after the joins.
    std::vector<int> clean(kDisplays, 0);
    for (int i = 0; i < kDisplays; ++i) {
        threads.emplace_back([&, i] {
            for (int f = 0; f < kFrames; ++f) {
                displays[i]->Frame();
                clean[i] += displays[i]->LeftClean() ? 1 : 0;
            }
            --drawing;
        });
    }
    // The panel thread's refreshes are not counted or bounded; they stop only when the last
    // drawing thread has finished.
    for (int refresh = 0; drawing > 0; ++refresh) {
        // Shift cycles from 0 to 39. For example, refresh 45 gives shift 5: bank -15, pitch 1.25,
        // airspeed 105 kt, altitude 1550 ft, radio height 2485 ft, nav1Gsi 15.
        const float shift = static_cast<float>(refresh % 40);
        simValueCache.attitudeBankDeg.Set(-20 + shift);
        simValueCache.attitudePitchDeg.Set(shift / 4);
        simValueCache.airspeedIndicatedKt.Set(100 + shift);
        simValueCache.indicatedAltitudeFt.Set(1500 + 10 * shift);
        simValueCache.radioHeightFt.Set(2480 + shift);
        simValueCache.nav1Gsi.Set(shift * 3);
        std::this_thread::yield();
    }
    for (std::thread& thread : threads) thread.join();

    std::string reference;
    {
        // The fresh fixture is scoped so that its destructor runs here, and that destructor resets
        // the shared cache.
        PageFixture<Pfd> fresh;
        Approach(fresh);
        reference = DescribeAll(fresh.Frame());
    }
    // The reset undid the approach values and the gates, so they are set again; doing it through
    // display 1 keeps that display's number at 1.
    Approach(*displays[0]);
    for (int i = 0; i < kDisplays; ++i) {
        // All six frames of each thread must have passed LeftClean.
        EXPECT_EQ(clean[i], kFrames) << "display " << i + 1;
        // Displays 2 to 4 match a display numbered 1 only because every brightness field holds the
        // same value and the page's other inputs come from the shared cache.
        EXPECT_EQ(DescribeAll(displays[i]->Frame()), reference) << "display " << i + 1;
    }
}

}  // namespace
