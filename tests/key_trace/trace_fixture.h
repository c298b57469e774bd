// A panel with one "evtrace" gauge, run by the panel host in a working folder of its own, with
// the performance counter held still so that every logged time is known. Test thread only.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/mouse.h"
#include "platform/win32/control_perf_counter.h"

namespace trace_test {

namespace fs = std::filesystem;

constexpr const char* kTitle = "QX40B Tiltrotor";
constexpr const char* kType = "QX40";
constexpr const char* kModel = "TR40";
constexpr double kCountsPerSecond = 10'000'000.0;

// Points inside the gauge's areas.
constexpr int kResetX = 80, kResetY = 30;
constexpr int kToggleX = 10, kToggleY = 30;
constexpr int kCounterX = 50, kCounterY = 70;

// The string element: root, icon, string.
constexpr std::size_t kIconElement = 1;
constexpr std::size_t kCountElement = 2;

class TraceGauge : public ::testing::Test {
  protected:
    void SetUp() override {
        previousFolder_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "evtrace-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::current_path(folder_);
        zel::win32::ResetPerformanceCounter();
        At(0.0);
    }

    void TearDown() override {
        host_.Stop();
        zel::win32::ResetPerformanceCounter();
        fs::current_path(previousFolder_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    void SetAircraft(const std::string& title, const std::string& type, const std::string& model) {
        auto& aircraft = host_.sim().aircraft();
        aircraft.SetText("TITLE", title);
        aircraft.SetText("ATC TYPE", type);
        aircraft.SetText("ATC MODEL", model);
    }

    // Adds the gauge with `parameter`, starts the panel and runs its first frame. The aircraft
    // has the usual title, type and model unless the test gave it others.
    void Start(const std::string& parameter = "") {
        if (!host_.sim().aircraft().Text("TITLE")) SetAircraft(kTitle, kType, kModel);
        StartUnnamed(parameter);
    }
    // The same for an aircraft whose identity the simulator does not give.
    void StartUnnamed(const std::string& parameter = "") {
        std::string line = "zel_evtrace!evtrace, 0, 0, 129, 80";
        if (!parameter.empty()) line += ", " + parameter;
        gauge_ = &host_.AddGauge(line);
        host_.Start();
        host_.Frame();
    }

    // The performance counter stands at `seconds` after its start at 0.
    static void At(double seconds) {
        zel::win32::HoldPerformanceCounter(static_cast<LONGLONG>(seconds * kCountsPerSecond));
    }

    void Send(ID32 event, UINT32 data = 0) { host_.sim().SendKeyEvent(event, data); }
    void SendTimes(int count, ID32 event) {
        for (int i = 0; i < count; ++i) Send(event);
    }

    void ClickToggle() { ASSERT_TRUE(host::Click(*gauge_, kToggleX, kToggleY)); }
    void ClickReset() { ASSERT_TRUE(host::Click(*gauge_, kResetX, kResetY)); }

    // The count as the gauge shows it after a frame.
    std::string CountText() {
        host_.Frame();
        return gauge_->elements.Text(kCountElement).value_or("<no text>");
    }
    std::string CounterTooltip() {
        return host::Tooltip(*gauge_, kCounterX, kCounterY).value_or("<none>");
    }

    // The log's bytes as they are on disk now.
    static std::string Log() {
        std::ifstream file("Key_Events_Sent.log", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    std::string StopAndReadLog() {
        host_.Stop();
        return Log();
    }

    // The lines of the log, split at CR LF, without the empty first one.
    static std::vector<std::string> Lines(const std::string& log) {
        std::vector<std::string> lines;
        for (std::size_t start = 0; start < log.size();) {
            const std::size_t end = std::min(log.find("\r\n", start), log.size());
            if (end > start) lines.push_back(log.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }
    static std::vector<std::string> KeyEventLines(const std::string& log) {
        std::vector<std::string> found;
        for (const auto& line : Lines(log)) {
            if (line.find(" id= ") != std::string::npos) found.push_back(line);
        }
        return found;
    }

    std::string ModulePath() { return host_.module("zel_evtrace").path(); }

    // The two records of a freshly loaded module, both at time 0.
    std::string LoadRecords() {
        return "\r\n\r\n Time= 0.000000 Aircraft Loaded Title= " + std::string(kTitle) +
               " Type= " + kType + " Model= " + kModel +
               "\r\n Time= 0.000000 Gauge Loaded= " + ModulePath();
    }

    host::Host host_;
    host::GaugeInstance* gauge_ = nullptr;
    fs::path folder_;
    fs::path previousFolder_;
};

}  // namespace trace_test
