// The value cache as display 1 refreshes it from the simulator at its pre-draws.
#include <chrono>
#include <cstring>
#include <string>

#include "panel_fixture.h"

namespace {

// Gauge strings for two displays that differ in the x offset and the last number; only the first
// is display 1, whose pre-draw refreshes the cache.
constexpr const char* kDisplay1 = "Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1";
constexpr const char* kDisplay2 = "Tev_QX40B!tev_pfd, 512, 0, 512, 512, 2";

// Reads one cache member through its Get and widens it to double, so members of different cached
// types can share one Expected list.
template <auto member>
double Field(const SimValueCache& cache) {
    return static_cast<double>((cache.*member).Get());
}

// One expected cache value: a label for failure messages, the member reader, the value and the
// EXPECT_NEAR tolerance, where 0 demands an exact match.
struct Expected {
    const char* label;
    double (*field)(const SimValueCache&);
    double value;
    double tolerance;
};

std::wstring WideText(const CachedWideText& field) {
    const CachedWideText::Text text = field.Get();
    // The last slot must stay zero whatever the text's length, so the text is always terminated.
    EXPECT_EQ(text.chars[CachedWideText::kCapacity - 1], L'\0');
    // Returns every slot, zeros included, so characters left from an earlier, longer text make a
    // comparison fail.
    return std::wstring(text.chars, CachedWideText::kCapacity);
}

// The wide text as the cache holds it: the characters, then zeros to the end.
std::wstring Padded(const std::wstring& text) {
    // The text must be at most kCapacity characters long, or the size subtraction wraps.
    return text + std::wstring(CachedWideText::kCapacity - text.size(), L'\0');
}

class ValueCacheTest : public CockpitPanelTest {
  protected:
    // Settle runs the host so display 1's pre-draw can refresh the cache; a settle that fails is a
    // fatal failure.
    void Refresh() { ASSERT_TRUE(host.Settle()); }
    void Check(std::initializer_list<Expected> expected) {
        const SimValueCache& cache = Cache();
        for (const Expected& e : expected) {
            EXPECT_NEAR(e.field(cache), e.value, e.tolerance) << e.label;
        }
    }
    bool CacheIsAllZero() {
        // Copies the whole object byte by byte, padding included; the result is true only while
        // nothing has written the cache since it started zeroed.
        unsigned char bytes[sizeof(SimValueCache)];
        std::memcpy(bytes, static_cast<const void*>(&Cache()), sizeof bytes);
        for (unsigned char byte : bytes) {
            if (byte != 0) return false;
        }
        return true;
    }
};

TEST_F(ValueCacheTest, StoresEveryKindWithItsTransform) {
    AddGauges({kDisplay1});
    host.Start();
    // Each A: value arrives in its unit and is stored transformed: 100 gallons as 670 lb (6.7 lb
    // per gallon), 2350 rpm / 4.7 = 500, 3300 lb / 33 = 100, 17 / 1.7 = 10, 500 ft/min negated,
    // and the 28 V bus as the flag 1; indexed names fill only their own member, so engine 1 flow
    // and NAV 1 DME stay 0.
    Script(
        "set A:ELECTRICAL MASTER BATTERY bool 1\n"
        "set A:ELECTRICAL AVIONICS BUS VOLTAGE volts 28\n"
        "set A:ELECTRICAL BATTERY VOLTAGE volts 27.5\n"
        "set A:AIRSPEED INDICATED knot 152.3\n"
        "set A:INDICATED ALTITUDE feet 12345\n"
        "set A:FUEL TANK LEFT MAIN QUANTITY:1 gallons 100\n"
        "set A:FUEL TANK EXTERNAL2 QUANTITY:10 gallons 10\n"
        "set A:PROP RPM:1 rpm 2350\n"
        "set A:PROP RPM:2 rpm 940\n"
        "set A:PROP THRUST:1 pounds 3300\n"
        "set A:PROP THRUST:2 pounds 1650\n"
        "set A:HSI CDI NEEDLE:1 number 17\n"
        "set A:VERTICAL SPEED feet/minute 500\n"
        "set A:VELOCITY BODY X feet per second 3\n"
        "set A:VELOCITY BODY Y feet per second -4\n"
        "set A:VELOCITY BODY Z feet per second 250\n"
        "set A:KOHLSMAN SETTING HG:1 inHg 29.92\n"
        "set A:TURB ENG CORRECTED FF:2 pounds per hour 1100\n"
        "set A:NAV HAS DME:2 bool 1\n"
        "set L:EVENTS_ID 65587.9\n"
        "set L:Eng1_Ctrl 3.7\n"
        "set L:Eng2_Ctrl -2.5\n"
        "set L:TerrainWarna 2.9\n"
        "set L:ZCase -7.9\n"
        "set L:CDU_STATUS_MODE 70000.5\n"
        "set L:Proprotor_Lock 0.2\n"
        "set L:Proprotor_Rate 12.345678901234\n"
        "set L:pfd3_offnightday 2\n");
    Refresh();
    // Whole-number L: values are cut toward zero (3.7 → 3, −2.5 → −2, −7.9 → −7); CDU_STATUS_MODE
    // keeps its low 16 bits, 70000 − 65536 = 4464; a lock of 0.2 reads as 1; Proprotor_Rate keeps
    // full double precision; 29.92 inHg becomes 1013.21 mb, about 33.86 mb per inHg. The lever and
    // the three page members are not set by the script.
    Check({
        {"master battery", Field<&SimValueCache::masterBattery>, 1, 0},
        {"avionics bus, not its voltage", Field<&SimValueCache::avionicsBusOn>, 1, 0},
        {"battery voltage", Field<&SimValueCache::batteryVoltage>, 27.5, 0},
        {"airspeed", Field<&SimValueCache::airspeedIndicatedKt>, 152.3f, 0},
        {"airspeed box mod 10", Field<&SimValueCache::airspeedBoxMod10Kt>, 2.3, 1e-5},
        {"airspeed tape mod 10", Field<&SimValueCache::airspeedTapeMod10Kt>, 2.3, 1e-5},
        {"altitude", Field<&SimValueCache::indicatedAltitudeFt>, 12345, 0},
        {"altitude mod 1000", Field<&SimValueCache::indicatedAltitudeMod1000Ft>, 345, 0},
        {"left main pounds", Field<&SimValueCache::fuelLeftMainLbs>, 670, 0},
        {"external 2 pounds", Field<&SimValueCache::fuelExternal2Lbs>, 67, 0},
        {"right main never set", Field<&SimValueCache::fuelRightMainLbs>, 0, 0},
        {"proprotor 1 rpm / 4.7", Field<&SimValueCache::prop1RpmScaled>, 500, 0},
        {"proprotor 2 rpm / 4.7", Field<&SimValueCache::prop2RpmScaled>, 200, 0},
        {"proprotor 1 thrust / 33", Field<&SimValueCache::prop1ThrustScaled>, 100, 0},
        {"proprotor 2 thrust / 33", Field<&SimValueCache::prop2ThrustScaled>, 50, 0},
        {"CDI needle / 1.7", Field<&SimValueCache::hsiCdiNeedleScaled>, 10, 0},
        {"vertical speed negated", Field<&SimValueCache::verticalSpeedNegatedFpm>, -500, 0},
        {"body velocity x", Field<&SimValueCache::velocityBodyXFps>, 3, 0},
        {"body velocity y", Field<&SimValueCache::velocityBodyYFps>, -4, 0},
        {"body velocity z", Field<&SimValueCache::velocityBodyZFps>, 250, 0},
        {"barometer inHg", Field<&SimValueCache::kohlsmanInHg>, 29.92f, 0},
        {"barometer millibar", Field<&SimValueCache::kohlsmanMb>, 1013.21, 0.01},
        {"engine 1 fuel flow", Field<&SimValueCache::eng1FuelFlowPph>, 0, 0},
        {"engine 2 fuel flow", Field<&SimValueCache::eng2FuelFlowPph>, 1100, 0},
        {"NAV 1 DME flag", Field<&SimValueCache::nav1HasDme>, 0, 0},
        {"NAV 2 DME flag", Field<&SimValueCache::nav2HasDme>, 1, 0},
        {"EVENTS_ID int", Field<&SimValueCache::eventsId>, 65587, 0},
        {"Eng1_Ctrl whole", Field<&SimValueCache::eng1Ctrl>, 3, 0},
        {"Eng2_Ctrl whole", Field<&SimValueCache::eng2Ctrl>, -2, 0},
        {"TerrainWarna short", Field<&SimValueCache::terrainWarna>, 2, 0},
        {"ZCase short", Field<&SimValueCache::zCase>, -7, 0},
        {"CDU_STATUS_MODE low 16 bits", Field<&SimValueCache::cduStatusMode>, 4464, 0},
        {"Proprotor_Lock flag", Field<&SimValueCache::proprotorLock>, 1, 0},
        {"WING_FOLD_LEVER flag", Field<&SimValueCache::wingFoldLever>, 0, 0},
        {"Proprotor_Rate double", Field<&SimValueCache::proprotorRate>, 12.345678901234, 0},
        {"display 3 brightness", Field<&SimValueCache::pfd3Offnightday>, 2, 0},
        {"display 1 page", Field<&SimValueCache::pfd1ScreenMode>, 0, 0},
        {"display 2 page", Field<&SimValueCache::pfd2ScreenMode>, 1, 0},
        {"CDU page", Field<&SimValueCache::tevCduScreenMode>, 3, 0},
    });
}

TEST_F(ValueCacheTest, TheCdiNeedleIsDividedAsReturnedBeforeItIsRounded) {
    constexpr double kNeedle = 6.063718908910516;
    constexpr float kDividedAsReturned = static_cast<float>(kNeedle / 1.7);
    // Without this difference the test would pass whichever order of narrowing and dividing the
    // cache used.
    ASSERT_NE(kDividedAsReturned, static_cast<float>(static_cast<float>(kNeedle) / 1.7));
    AddGauges({kDisplay1});
    host.Start();
    Script("set A:HSI CDI NEEDLE:1 number 6.063718908910516\n");
    Refresh();
    // Exact float equality: the cache divides the double as returned and narrows only the
    // quotient.
    EXPECT_EQ(Cache().hsiCdiNeedleScaled.Get(), kDividedAsReturned);
}

TEST_F(ValueCacheTest, RemaindersKeepTheSignAndEachRefreshOverwrites) {
    AddGauges({kDisplay1});
    host.Start();
    Script("set A:AIRSPEED INDICATED knot 152.3\nset A:INDICATED ALTITUDE feet 12345\n");
    Refresh();
    // Both values are now negative: the remainders keep the dividend's sign, −4 mod 10 = −4 and
    // −250 mod 1000 = −250, and nothing is left from 152.3 or 12345.
    Script("set A:AIRSPEED INDICATED knot -4\nset A:INDICATED ALTITUDE feet -250\n");
    Refresh();
    Check({
        {"airspeed", Field<&SimValueCache::airspeedIndicatedKt>, -4, 0},
        {"airspeed box mod 10", Field<&SimValueCache::airspeedBoxMod10Kt>, -4, 0},
        {"airspeed tape mod 10", Field<&SimValueCache::airspeedTapeMod10Kt>, -4, 0},
        {"altitude", Field<&SimValueCache::indicatedAltitudeFt>, -250, 0},
        {"altitude mod 1000", Field<&SimValueCache::indicatedAltitudeMod1000Ft>, -250, 0},
    });
}

TEST_F(ValueCacheTest, IdentsAreWidenedAndCutTo15Characters) {
    AddGauges({kDisplay1});
    host.Start();
    // A 20-character ident is cut to its first 15; an empty text and a text never set both read as
    // all zeros.
    Script(
        "set T:NAV1 IDENT ABC\nset T:NAV2 IDENT ABCDEFGHIJKLMNOPQRST\n"
        "set T:GPS WP PREV ID \"\"\n");
    Refresh();
    EXPECT_EQ(WideText(Cache().nav1Ident), Padded(L"ABC"));
    EXPECT_EQ(WideText(Cache().nav2Ident), Padded(L"ABCDEFGHIJKLMNO"));
    EXPECT_EQ(WideText(Cache().gpsWpPrevId), Padded(L""));
    EXPECT_EQ(WideText(Cache().gpsWpNextId), Padded(L""));

    // A short ident after the 15-character one must leave no trailing characters, which the padded
    // comparison catches.
    Script("set T:NAV2 IDENT XY\n");
    Refresh();
    EXPECT_EQ(WideText(Cache().nav2Ident), Padded(L"XY"));
}

TEST_F(ValueCacheTest, ZuluDateAndTimeComeFromTheSimulationClock) {
    using namespace std::chrono;
    // The start of the chosen day plus 86370.5 s is 23:59:30.5; clock 15 makes it 23:59:45.5,
    // stored as second 45 on the same day.
    host.sim().calculator().zuluAtClockZero =
        duration<double>(sys_days{year{2024} / 2 / 29}.time_since_epoch()).count() + 86370.5;
    AddGauges({kDisplay1});
    host.Start();
    host.sim().clock = 15.0;
    Refresh();
    Check({
        {"year", Field<&SimValueCache::zuluYear>, 2024, 0},
        {"month", Field<&SimValueCache::zuluMonth>, 2, 0},
        {"day", Field<&SimValueCache::zuluDay>, 29, 0},
        {"hour", Field<&SimValueCache::zuluHour>, 23, 0},
        {"minute", Field<&SimValueCache::zuluMinute>, 59, 0},
        {"second", Field<&SimValueCache::zuluSecond>, 45, 0},
    });
}

// A simulator whose calculator knows none of the codes.
BOOL FSAPI NoCalculator(PCSTRINGZ, FLOAT64*, SINT32*, PCSTRINGZ*) {
    // Has the calculator's signature and fails for every code, so no lookup yields a result.
    return FALSE;
}

TEST_F(ValueCacheTest, CalculatorWithoutResultKeepsTimesAndEmptiesTexts) {
    AddGauges({kDisplay1});
    host.Start();
    host.sim().clock = 90.0;
    Script("set T:NAV1 IDENT ABC\n");
    Refresh();
    const double minute = Cache().zuluMinute;
    // A copy of the host's services with only the calculator entry replaced, installed through the
    // module's import table.
    PANELS withoutCalculator = *host.sim().services();
    withoutCalculator.execute_calculator_code = NoCalculator;
    Module().importTable()->PANELSentry.fnptr = &withoutCalculator;
    // 60 s later any recomputed minute would differ, so an unchanged minute shows the times were
    // kept.
    host.sim().clock = 150.0;
    Script("set A:AIRSPEED INDICATED knot 99\n");
    Refresh();
    // The host's services go back into the import table before the checks run.
    Module().importTable()->PANELSentry.fnptr = host.sim().services();
    EXPECT_EQ(Cache().zuluMinute, minute);
    EXPECT_EQ(WideText(Cache().nav1Ident), Padded(L""));
    // Airspeed still arrives as 99 without the calculator, while the ident is emptied.
    EXPECT_EQ(Cache().airspeedIndicatedKt, 99.0f);
}

TEST_F(ValueCacheTest, WithoutDisplay1TheCacheIsNeverRefreshed) {
    AddGauges({kDisplay2});
    host.Start();
    // A:, L: and T: values are set and the clock moves, yet with only display 2 loaded nothing
    // writes the cache.
    Script("set A:AIRSPEED INDICATED knot 152.3\nset L:EVENTS_ID 7\nset T:NAV1 IDENT ABC\n");
    host.sim().clock = 100.0;
    Refresh();
    EXPECT_TRUE(CacheIsAllZero());
}

TEST_F(ValueCacheTest, Display1WithoutSurfaceNeverRefreshes) {
    // Display 1 is present but has no device context; display 2 alongside it does not refresh the
    // cache either.
    host.AddGauge(kDisplay1).RemoveDeviceContext();
    AddGauges({kDisplay2});
    host.Start();
    Script("set A:AIRSPEED INDICATED knot 152.3\nset L:EVENTS_ID 7\n");
    Refresh();
    EXPECT_TRUE(CacheIsAllZero());
}

}  // namespace
