/*
 * Tests that a panel configuration's gauge lines split into module, gauge, position, size and an
 * optional parameter, that unreadable lines throw std::runtime_error, and that a whole
 * configuration gives one entry per gauge line, tagged with the window section it sits in.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/panel_config.h"

namespace {

// One gauge line and the fields ParseGaugeLine should give for it; a line without width and height
// expects 0 for both, and one without a parameter expects an empty string.
struct LineCase {
    const char* line;
    const char* module;
    const char* gauge;
    int x, y, width, height;
    const char* parameter;
};

TEST(PanelConfig, ReadsGaugeLines) {
    // Spaces after commas are optional, everything after the sixth field is the parameter with its
    // commas kept ("axis, too"), and spaces around the parameter are trimmed (" 3 " gives "3").
    const LineCase cases[] = {
        {"Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1", "Tev_QX40B", "tev_pfd", 0, 0, 512, 512, "1"},
        {"Tev_QX40B!tev_cdu,10,20,708,512", "Tev_QX40B", "tev_cdu", 10, 20, 708, 512, ""},
        {"zel_evtrace!evtrace, 5, 6", "zel_evtrace", "evtrace", 5, 6, 0, 0, ""},
        {"zel_evtrace!evtrace, 0, 0, 90, 40, axis, too", "zel_evtrace", "evtrace", 0, 0, 90, 40,
         "axis, too"},
        {"Tev_QX40B!tev_pfd, 0, 0, 512, 512,  3 ", "Tev_QX40B", "tev_pfd", 0, 0, 512, 512, "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const host::GaugeEntry entry = host::ParseGaugeLine(c.line);
        EXPECT_EQ(entry.module, c.module);
        EXPECT_EQ(entry.gauge, c.gauge);
        EXPECT_EQ(entry.x, c.x);
        EXPECT_EQ(entry.y, c.y);
        EXPECT_EQ(entry.width, c.width);
        EXPECT_EQ(entry.height, c.height);
        EXPECT_EQ(entry.parameter, c.parameter);
    }
}

TEST(PanelConfig, RejectsUnreadableLines) {
    // In order: no module before the gauge, an empty gauge name, no position, and an x that is no
    // number.
    for (const char* line : {"tev_pfd, 0, 0", "Tev_QX40B!, 0, 0", "!tev_pfd", "A!b, x, 0"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(host::ParseGaugeLine(line), std::runtime_error);
    }
}

TEST(PanelConfig, ReadsWindowsAndSkipsOtherLines) {
    // Comment and blank lines, the [Window Titles] section and size_mm keys give no entries, and a
    // CR LF ending still leaves the parameter as "1".
    const auto entries = host::ParsePanelConfig(
        "// comment\n[Window Titles]\nwindow00=Main\n\n[Window00]\nsize_mm=1600,1200\n"
        "gauge00=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1\r\n[Window01]\n"
        "gauge00=Tev_QX40B!tev_radio, 0, 0, 380, 48\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].window, "Window00");
    EXPECT_EQ(entries[0].parameter, "1");
    EXPECT_EQ(entries[1].window, "Window01");
    EXPECT_EQ(entries[1].gauge, "tev_radio");
}

}  // namespace
