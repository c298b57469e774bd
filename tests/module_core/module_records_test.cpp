// What the simulator reads of the cockpit module before any gauge draws.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "host/host.h"

namespace {

// Expected fields of one gauge header, in the order the linkage lists the headers.
struct GaugeRow {
    const char* name;
    UINT32 sizeXmm;
    FLAGS32 imageFlags;
    UINT32 guidFirst;
};

// Rows share first GUID words: tev_radio with tev_batre, and tev_pfd with tev_autopilot and
// tev_function.
const GaugeRow kGaugeRows[] = {
    {"tev_pfd", 512, 0x16027, 0x04D71288},     {"tev_cdu", 710, 0x12027, 0x04D71289},
    {"tev_backup", 316, 0x24, 0x04D71290},     {"tev_radio", 380, 0x24, 0x04D71291},
    {"tev_batre", 380, 0x24, 0x04D71291},      {"tev_autopilot", 34, 0x16027, 0x04D71288},
    {"tev_function", 10, 0x16027, 0x04D71288},
};

class ModuleRecords : public ::testing::Test {
  protected:
    // Adding a gauge loads the module, so its linkage can be read before Start.
    ModuleRecords() {
        host.AddGauge("Tev_QX40B!tev_radio, 0, 0, 380, 48");
        linkage = host.module("Tev_QX40B").linkage();
    }
    host::Host host;
    GAUGESLINKAGE* linkage = nullptr;
};

TEST_F(ModuleRecords, DescriptorAndImportTable) {
    EXPECT_EQ(linkage->ModuleID, 0x13u);
    EXPECT_EQ(linkage->ModuleVersion, 0x900u);
    EXPECT_EQ(linkage->ModuleFlags, 0u);
    EXPECT_EQ(linkage->ModulePriority, 0u);
    EXPECT_NE(linkage->ModuleInit, nullptr);
    EXPECT_NE(linkage->ModuleDeinit, nullptr);
    // The import table holds the panel services entry, pointing at the simulator's services, then
    // a null entry that ends it.
    const GAUGESIMPORT* imports = host.module("Tev_QX40B").importTable();
    EXPECT_EQ(imports->PANELSentry.fnID, 0x0F);
    EXPECT_EQ(imports->PANELSentry.fnptr, host.sim().services());
    EXPECT_EQ(imports->nullentry.fnID, 0);
    EXPECT_EQ(imports->nullentry.fnptr, nullptr);
}

TEST_F(ModuleRecords, SevenGaugeHeadersInOrderThenNull) {
    for (std::size_t i = 0; i < std::size(kGaugeRows); ++i) {
        const GaugeRow& row = kGaugeRows[i];
        SCOPED_TRACE(row.name);
        // Header i must match row i, so this also checks the order of kGaugeRows.
        const GAUGEHDR* header = linkage->gauge_header_ptr[i];
        ASSERT_NE(header, nullptr);
        EXPECT_STREQ(header->gauge_name, row.name);
        EXPECT_EQ(header->gauge_header_version, 1000u);
        EXPECT_EQ(header->size_x_mm, row.sizeXmm);
        EXPECT_EQ(header->user_data, 0u);
        EXPECT_NE(header->gauge_callback, nullptr);
        // The first element is read as a static image: the gauge's root, resource 4096 at the
        // origin, pointing back to its header and with no next element.
        const auto* root = reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(header->elements_list[0]);
        EXPECT_EQ(root->header.element_type, ELEMENT_TYPE_STATIC_IMAGE);
        EXPECT_EQ(root->header.resource_id, 4096);
        EXPECT_EQ(root->header.position.x, 0);
        EXPECT_EQ(root->header.position.y, 0);
        EXPECT_EQ(root->header.gauge_header, header);
        EXPECT_EQ(root->header.next_element, nullptr);
        EXPECT_EQ(root->image_flags, row.imageFlags);
        EXPECT_EQ(header->guid.data1, row.guidFirst);
        EXPECT_EQ(header->guid.data2, 0x35C1);
        EXPECT_EQ(header->guid.data3, 0x4F3B);
        // Only the first GUID word differs between gauges; the other words and the tail are the
        // same for all seven, and every byte after the GUID is zero.
        const std::uint8_t tail[8] = {0xB1, 0xC2, 0x77, 0x8C, 0x7D, 0x2B, 0x2D, 0x2D};
        EXPECT_EQ(std::memcmp(header->guid.data4, tail, 8), 0);
        for (std::uint8_t byte : header->after_guid) EXPECT_EQ(byte, 0);
    }
    // The list ends with a null after the seven headers.
    EXPECT_EQ(linkage->gauge_header_ptr[7], nullptr);
}

TEST_F(ModuleRecords, EachDisplayClassHasItsOwnCallbackAndNoGaugeHasAClickArea) {
    // Seven distinct entries at the end means no two gauges share a callback.
    std::set<PGAUGE_CALLBACK> callbacks;
    for (int i = 0; i < 7; ++i) {
        const GAUGEHDR* header = linkage->gauge_header_ptr[i];
        callbacks.insert(header->gauge_callback);
        const MOUSERECT* rects = header->mouse_rect;
        // Each gauge's mouse rectangles are a parent, its end and the list end, all with no
        // cursor, no size and no function.
        const UINT32 types[] = {MOUSE_RECT_PARENT, MOUSE_RECT_END_PARENT, MOUSE_RECT_EOL};
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(rects[r].rect_type, types[r]);
            EXPECT_EQ(rects[r].cursor, CURSOR_NONE);
            EXPECT_EQ(rects[r].relative_box.size_x, 0);
            EXPECT_EQ(rects[r].mouse_function, nullptr);
        }
    }
    EXPECT_EQ(callbacks.size(), 7u);
}

TEST_F(ModuleRecords, EveryGaugesRoutinesActOnTheFirstGaugesRootElement) {
    // With the CDU added to the radio, two frames and a stop run every routine; each call must get
    // the root of header 0, tev_pfd, whichever gauge made it.
    host.AddGauge("Tev_QX40B!tev_cdu, 0, 0, 708, 512");
    host.Start();
    host.Frames(2);
    host.Stop();
    ELEMENT_HEADER* pfdRoot = linkage->gauge_header_ptr[0]->elements_list[0];
    std::set<std::string> routines;
    for (const auto& call : host.sim().elementCalls) {
        EXPECT_EQ(call.element, pfdRoot) << call.routine;
        routines.insert(call.routine);
    }
    // All seven element routines must have been called at least once.
    EXPECT_EQ(routines, (std::set<std::string>{"query", "install", "initialize", "update",
                                               "generate", "plot", "kill"}));
}

}  // namespace
