// The flight-state companion file: written beside every saved flight, read back at the first
// "FlightLoaded" answer of the module's life unless a save came first.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "cockpit_fixture.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Writes;
using Bytes = std::vector<unsigned char>;

constexpr double kRotorAngle = 1.0 / 3.0;  // its low four bytes are 55 55 55 55

// Lowest byte first, as the file stores its words.
void Append(Bytes& bytes, std::uint32_t word) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<unsigned char>(word >> (8 * i)));
}

// The low 32 bits of the double's bit pattern, the only part of the rotor angle the file stores.
std::uint32_t LowHalf(double value) {
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(value));
}

// The file of a locked rotor at angle `rotorLow`, the lever at 1, the wing at `wingFold` and
// the power unit setting `apu`.
Bytes StateFile(std::uint32_t rotorLow, float wingFold, float apu) {
    // Fourteen bytes: lock byte, four rotor bytes, lever byte, then the fold and the setting as
    // raw float bits; a 1 in the lock and lever bytes marks them set.
    Bytes bytes = {1};
    Append(bytes, rotorLow);
    bytes.push_back(1);
    Append(bytes, std::bit_cast<std::uint32_t>(wingFold));
    Append(bytes, std::bit_cast<std::uint32_t>(apu));
    return bytes;
}

class FlightStateFile : public testing_support::CockpitTest {
  protected:
    void SetUp() override {
        CockpitTest::SetUp();
        // The counter plus the process id keeps each test's folder apart, also across parallel
        // test processes; removing first clears anything left by an earlier run.
        static int serial = 0;
        folder = fs::temp_directory_path() /
                 ("flight-state-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string In(const std::string& name) const { return (folder / name).string(); }

    Bytes Read(const std::string& name) const {
        std::ifstream file(In(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    void Write(const std::string& name, const Bytes& bytes) const {
        std::ofstream(In(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // Every file below the folder, by its path relative to it.
    std::set<std::string> Files() const {
        std::set<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.insert(fs::relative(entry, folder).string());
        }
        return files;
    }

    // The state of the save example: rotor locked at kRotorAngle, lever 1, wing stowed (99.96),
    // power unit setting 3.
    void ExampleState() {
        Set("Proprotor_Lock", 1);
        Set("Proprotor_Rate", kRotorAngle);
        Set("WING_FOLD_LEVER", 1);
        Set("WING_FOLD", 99.96);
        Set("Apu_pengatur", 3);
        RefreshValueCache();
    }

    // The simulation starts with the flight at `name` loaded; the writes of the companion
    // file's read, without those of the start itself.
    Writes LoadAndStart(const std::string& name) {
        // Writes caused by the load itself are dropped, so only those of the start, when the
        // companion file is read, are kept and then filtered to the three restored variables.
        host.simconnect().LoadFlight(In(name));
        TakeWrites();
        host.simconnect().SimStart();
        Writes restored;
        for (const auto& write : TakeWrites()) {
            if (write.name == "Proprotor_Lock" || write.name == "WING_FOLD_LEVER" ||
                write.name == "Apu_pengatur") {
                restored.push_back(write);
            }
        }
        return restored;
    }

    fs::path folder;
};

TEST_F(FlightStateFile, ASaveWritesTheFourteenBytesBesideTheFlight) {
    ExampleState();
    host.simconnect().SaveFlight(In("Tilt.FLT"));
    // The literal spells out the same fourteen bytes, fixing their order in the file; Files then
    // shows that nothing else is left in the folder.
    EXPECT_EQ(Read("Tilt.qx40"), StateFile(LowHalf(kRotorAngle), 99.96f, 3.0f));
    EXPECT_EQ(Read("Tilt.qx40"), (Bytes{1, 0x55, 0x55, 0x55, 0x55, 1, 0x85, 0xEB, 0xC7, 0x42, 0x00,
                                        0x00, 0x40, 0x40}));
    EXPECT_EQ(Files(), std::set<std::string>{"Tilt.qx40"});
}

struct PathCase {
    const char* flight;
    const char* companion;  // null for none
};

void PrintTo(const PathCase& c, std::ostream* out) {
    *out << c.flight << " -> " << (c.companion ? c.companion : "no file");
}

class CompanionPath : public FlightStateFile, public ::testing::WithParamInterface<PathCase> {};

TEST_P(CompanionPath, ReplacesTheFlightExtensionOfTheFileName) {
    const PathCase& c = GetParam();
    // The folder exists so that paths through it can be saved; the .flt inside a folder name must
    // not count as the flight's extension.
    fs::create_directories(folder / "my.flt.files");
    host.simconnect().SaveFlight(In(c.flight));
    EXPECT_EQ(Files(), c.companion ? std::set<std::string>{c.companion} : std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Names, CompanionPath,
    ::testing::Values(PathCase{"Hover test.FLT", "Hover test.qx40"},
                      PathCase{"Hover.fxml", "Hover.qx40"}, PathCase{"Hover.FXML", "Hover.qx40"},
                      PathCase{"Mix.FLT.flt", "Mix.FLT.qx40"},
                      PathCase{"Tilt.flt.bak", "Tilt.qx40"},
                      PathCase{"my.flt.files/Tilt.FLT", "my.flt.files/Tilt.qx40"},
                      PathCase{"C:\\my.flt.files\\Tilt.FLT", "C:\\my.flt.files\\Tilt.qx40"},
                      PathCase{"my.flt.files/Notes", nullptr}, PathCase{"Tilt.Flt", nullptr},
                      PathCase{"Previous Flight.FLT", nullptr},
                      PathCase{"Program generated temporary flight.fxml", nullptr}),
    [](const auto& info) { return testing_support::TestName(info.param.flight); });

TEST_F(FlightStateFile, ALongFlightPathGetsItsWholeCompanionPath) {
    fs::path dir = folder;
    while (dir.string().size() < 200) dir /= std::string(40, 'd');
    fs::create_directories(dir);
    const std::string name(254 - dir.string().size(), 'f');
    const std::string flight = (dir / name).string() + ".flt";
    ASSERT_EQ(flight.size(), 259u);
    ExampleState();
    host.simconnect().SaveFlight(flight);
    // Dropping .flt from 259 leaves 255, and .qx40 makes 260, one more than the flight path; the
    // file must still be written whole.
    const std::string companion = flight.substr(0, 255) + ".qx40";
    ASSERT_EQ(companion.size(), 260u);
    EXPECT_EQ(Read(fs::relative(companion, folder).string()).size(), 14u);
}

// Flight paths relative to the test's folder whose companion name has the 255 characters a file
// name may have; the last is also as long as a path that SimConnect carries (259 characters).
struct LongNameCase {
    const char* what;
    std::string flight;
    std::string companion;
};

void PrintTo(const LongNameCase& c, std::ostream* out) {
    *out << "a flight path of " << c.flight.size() << " characters";
}

class LongCompanionName : public FlightStateFile,
                          public ::testing::WithParamInterface<LongNameCase> {
  protected:
    // The current folder is switched to the test's folder so the cases' relative paths land in it;
    // TearDown switches back before the folder is removed.
    void SetUp() override {
        FlightStateFile::SetUp();
        previousFolder = fs::current_path();
        fs::current_path(folder);
    }
    void TearDown() override {
        fs::current_path(previousFolder);
        FlightStateFile::TearDown();
    }

    fs::path previousFolder;
};

TEST_P(LongCompanionName, IsWrittenWhole) {
    const LongNameCase& c = GetParam();
    ASSERT_EQ(fs::path(c.companion).filename().string().size(), 255u);
    const fs::path flightFolder = fs::path(c.flight).parent_path();
    if (!flightFolder.empty()) fs::create_directories(flightFolder);
    ExampleState();
    // The save goes through the script's saveflight command rather than a direct call.
    Script("saveflight " + c.flight + "\n");
    EXPECT_EQ(Files(), std::set<std::string>{c.companion});
    EXPECT_EQ(Read(c.companion), StateFile(LowHalf(kRotorAngle), 99.96f, 3.0f));
}

// 250 characters plus .qx40 make the 255-character companion name.
const std::string kLongestStem(250, 'n');

INSTANTIATE_TEST_SUITE_P(
    Names, LongCompanionName,
    ::testing::Values(LongNameCase{"flt name", kLongestStem + ".FLT", kLongestStem + ".qx40"},
                      LongNameCase{"fxml name", kLongestStem + ".fxml", kLongestStem + ".qx40"},
                      LongNameCase{"longest path", "dddd/" + kLongestStem + ".FLT",
                                   "dddd/" + kLongestStem + ".qx40"}),
    testing_support::CaseName<LongNameCase>);

TEST_F(FlightStateFile, ASaveReplacesAnOlderFileWhole) {
    // Twenty bytes of 0xEE are longer than the new file, so an equal result shows the old tail is
    // gone too.
    Write("Tilt.qx40", Bytes(20, 0xEE));
    ExampleState();
    host.simconnect().SaveFlight(In("Tilt.FLT"));
    EXPECT_EQ(Read("Tilt.qx40"), StateFile(LowHalf(kRotorAngle), 99.96f, 3.0f));
}

// Saves that cannot be written, also for a writer that may write anywhere: the companion's name
// is taken by a folder, its folder is missing, or its folder is a file.
TEST_F(FlightStateFile, AFailedSaveLeavesNoPartAndDoesNotSuppressTheFirstRead) {
    fs::create_directory(folder / "Tilt.qx40");
    Write("Notes", {});
    ExampleState();
    host.simconnect().SaveFlight(In("Tilt.FLT"));
    host.simconnect().SaveFlight(In("missing folder/Tilt.FLT"));
    host.simconnect().SaveFlight(In("Notes/Tilt.FLT"));
    // None of the three saves leaves a companion or a partial file, Notes stays empty, and the
    // folder named Tilt.qx40 stays a folder.
    EXPECT_EQ(Files(), std::set<std::string>{"Notes"});
    EXPECT_EQ(Read("Notes"), Bytes{});
    EXPECT_TRUE(fs::is_directory(folder / "Tilt.qx40"));

    // A one-byte file with its lock byte 0: the failed saves did not use up the first read, which
    // writes the lock as 0 and the lever and setting from the cache ExampleState filled.
    Write("Other.qx40", {0});
    EXPECT_EQ(LoadAndStart("Other.FLT"),
              (Writes{{"Proprotor_Lock", 0}, {"WING_FOLD_LEVER", 1}, {"Apu_pengatur", 3}}));
}

TEST_F(FlightStateFile, TheFirstLoadRestoresTheVariablesAndTheCache) {
    Set("Proprotor_Rate", 1.0e6);
    RefreshValueCache();
    Write("Tilt.qx40", StateFile(0x55555555, 99.96f, 2.0f));
    EXPECT_EQ(LoadAndStart("Tilt.FLT"),
              (Writes{{"Proprotor_Lock", 1}, {"WING_FOLD_LEVER", 1}, {"Apu_pengatur", 3}}));
    // The file replaces only the low half of the cached rate: the high 32 bits still come from
    // 1.0e6 and the low 32 are 0x55555555.
    const auto rate = std::bit_cast<std::uint64_t>(Cache().proprotorRate.Get());
    EXPECT_EQ(rate, (std::bit_cast<std::uint64_t>(1.0e6) & 0xFFFFFFFF00000000u) | 0x55555555u);
    EXPECT_EQ(Cache().wingFold.Get(), 99.96f);
    EXPECT_EQ(Cache().apuPengatur.Get(), 2.0f);
    EXPECT_EQ(Cache().proprotorLock.Get(), 1);
    EXPECT_EQ(Cache().wingFoldLever.Get(), 1);
}

// A file of one byte, and one that ends inside the rotor angle.
class ShortFlightStateFile : public FlightStateFile, public ::testing::WithParamInterface<Bytes> {};

TEST_P(ShortFlightStateFile, RestoresWhatItHoldsAndWritesTheRestFromTheCache) {
    // The cache holds the values the short file cannot supply.
    Set("WING_FOLD_LEVER", 1);
    Set("WING_FOLD", 40);
    Set("Apu_pengatur", 2.5);
    Set("Proprotor_Rate", kRotorAngle);
    RefreshValueCache();
    Write("Tilt.qx40", GetParam());
    // Neither file reaches the end of the rotor bytes, so rate and fold stay as cached, while the
    // lock byte 7 counts as set.
    EXPECT_EQ(LoadAndStart("Tilt.FLT"),
              (Writes{{"Proprotor_Lock", 1}, {"WING_FOLD_LEVER", 1}, {"Apu_pengatur", 3}}));
    EXPECT_EQ(Cache().proprotorRate.Get(), kRotorAngle);
    EXPECT_EQ(Cache().wingFold.Get(), 40.0f);
}

INSTANTIATE_TEST_SUITE_P(Files, ShortFlightStateFile,
                         ::testing::Values(Bytes{7}, Bytes{7, 0xAA, 0xAA}), [](const auto& info) {
                             return "Bytes" + std::to_string(info.param.size());
                         });

// Any nonzero lock or lever byte writes 1, and any nonzero setting, even NaN, writes 3, as the
// expected writes show.
TEST_F(FlightStateFile, AnyNonZeroByteOrSettingRestoresASetState) {
    Bytes bytes = StateFile(0, 0.0f, std::numeric_limits<float>::quiet_NaN());
    bytes[0] = 0x80;
    bytes[5] = 0xFF;
    Write("Tilt.qx40", bytes);
    EXPECT_EQ(LoadAndStart("Tilt.FLT"),
              (Writes{{"Proprotor_Lock", 1}, {"WING_FOLD_LEVER", 1}, {"Apu_pengatur", 3}}));
}

// With no byte to read, all three are written from the cache, which holds 0 here since nothing was
// set.
TEST_F(FlightStateFile, AnEmptyFileWritesTheThreeVariablesFromTheCache) {
    Write("Tilt.qx40", {});
    EXPECT_EQ(LoadAndStart("Tilt.FLT"),
              (Writes{{"Proprotor_Lock", 0}, {"WING_FOLD_LEVER", 0}, {"Apu_pengatur", 0}}));
}

// A save before any load turns off the first read and every later one.
TEST_F(FlightStateFile, ASaveBeforeTheFirstLoadSuppressesEveryRead) {
    Write("Tilt.qx40", StateFile(0, 99.96f, 3.0f));
    host.simconnect().SaveFlight(In("Saved.FLT"));
    EXPECT_EQ(LoadAndStart("Tilt.FLT"), Writes{});
    EXPECT_EQ(LoadAndStart("Tilt.FLT"), Writes{});
}

// The second load of the same file writes nothing.
TEST_F(FlightStateFile, OnlyTheFirstLoadOfTheModulesLifeReads) {
    Write("Tilt.qx40", StateFile(0, 99.96f, 3.0f));
    EXPECT_EQ(LoadAndStart("Tilt.FLT").size(), 3u);
    EXPECT_EQ(LoadAndStart("Tilt.FLT"), Writes{});
}

// A load with no companion file still counts as the first load.
TEST_F(FlightStateFile, AMissingFileStillUsesUpTheFirstLoad) {
    EXPECT_EQ(LoadAndStart("Tilt.FLT"), Writes{});
    Write("Tilt.qx40", StateFile(0, 99.96f, 3.0f));
    EXPECT_EQ(LoadAndStart("Tilt.FLT"), Writes{});
}

// Saving Previous Flight writes no companion, yet loading it first still reads its file.
TEST_F(FlightStateFile, LoadingAPreviousFlightFirstReadsItsFile) {
    Write("Previous Flight.qx40", StateFile(0, 99.96f, 3.0f));
    EXPECT_EQ(LoadAndStart("Previous Flight.FLT"),
              (Writes{{"Proprotor_Lock", 1}, {"WING_FOLD_LEVER", 1}, {"Apu_pengatur", 3}}));
}

}  // namespace
