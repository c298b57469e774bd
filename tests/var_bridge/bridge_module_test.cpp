// What the simulator sees of zel_varbridge: its records, its panel variables, its routines.
#include <string>

#include "tests/var_bridge/bridge_fixture.h"

namespace {

// The module's static records as the host loads them: the import table, the linkage with exactly
// one gauge header, and that header's single static image element.
TEST_F(BridgeTest, ModuleRecordsDescribeOneGaugeVarbridge) {
    auto& module = host_.module("zel_varbridge");
    // The panels entry is filled in, and the table ends with an entry whose ID and pointer are
    // both null.
    EXPECT_EQ(module.importTable()->PANELSentry.fnID, 0x0F);
    EXPECT_EQ(module.importTable()->nullentry.fnID, 0);
    EXPECT_EQ(module.importTable()->nullentry.fnptr, nullptr);

    const GAUGESLINKAGE& linkage = *module.linkage();
    EXPECT_EQ(linkage.ModuleID, 0x13u);
    EXPECT_NE(linkage.ModuleInit, nullptr);
    EXPECT_NE(linkage.ModuleDeinit, nullptr);
    EXPECT_EQ(linkage.ModuleFlags, 0u);
    EXPECT_EQ(linkage.ModulePriority, 0u);
    EXPECT_EQ(linkage.ModuleVersion, 0x900u);
    // The header list holds one gauge and is closed by a null pointer.
    ASSERT_NE(linkage.gauge_header_ptr[0], nullptr);
    EXPECT_EQ(linkage.gauge_header_ptr[1], nullptr);

    const GAUGEHDR& header = *linkage.gauge_header_ptr[0];
    EXPECT_EQ(header.gauge_header_version, 800u);
    EXPECT_STREQ(header.gauge_name, "varbridge");
    EXPECT_EQ(header.size_x_mm, 10u);
    EXPECT_EQ(header.mouse_rect, nullptr);
    EXPECT_NE(header.gauge_callback, nullptr);
    // At load the header carries no user data and a zero guid.
    EXPECT_EQ(header.user_data, 0u);
    EXPECT_EQ(header.guid.data1, 0u);

    // This first element is the root element that the lifecycle test expects every routine to
    // receive. Its next_element is null, so the list has no other element.
    ASSERT_NE(header.elements_list, nullptr);
    const auto* element = reinterpret_cast<const ELEMENT_STATIC_IMAGE*>(header.elements_list[0]);
    EXPECT_EQ(element->header.element_type, ELEMENT_TYPE_STATIC_IMAGE);
    EXPECT_EQ(element->header.resource_id, 256);
    EXPECT_EQ(element->header.position.x, 0);
    EXPECT_EQ(element->header.position.y, 0);
    EXPECT_EQ(element->header.next_element, nullptr);
    EXPECT_EQ(element->image_flags, 0x83u);
}

// The twelve motion rows and the six zel_ channels give two variables each, plus zel_update_sync:
// 24 + 12 + 1 = 37.
TEST_F(BridgeTest, InitRegistersTheThirtySevenPanelVariablesInOrder) {
    std::vector<std::string> expected;
    for (const char* row :
         {"lateral_acceleration", "vertical_acceleration", "longitudinal_acceleration",
          "pitch_acceleration", "roll_acceleration", "yaw_acceleration", "longitudinal_velocity",
          "lateral_velocity", "vertical_velocity", "pitch_velocity", "roll_velocity",
          "yaw_velocity"}) {
        expected.push_back(std::string(row) + "_control");
        expected.push_back(std::string(row) + "_value");
    }
    for (const char* channel : {"latitude", "longitude", "altitude", "pitch", "bank", "heading"}) {
        expected.push_back(std::string("zel_") + channel + "_control");
        expected.push_back(std::string("zel_") + channel + "_value");
    }
    expected.push_back("zel_update_sync");
    ASSERT_EQ(expected.size(), 37u);

    // CheckNamedVariable returns -1 for a name that was never registered. IDs that rise by one
    // from the first entry show that registration followed the list's order.
    const ID first = sim().CheckNamedVariable(expected[0]);
    ASSERT_NE(first, -1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(sim().CheckNamedVariable(expected[i]), first + static_cast<ID>(i)) << expected[i];
        // Every variable reads zero right after init.
        EXPECT_EQ(Get(expected[i]), 0.0);
    }
}

TEST_F(BridgeTest, TheStandardRoutinesActOnTheGaugesRootElement) {
    // One frame and then Stop take the gauge through its whole life, so each standard routine is
    // called in the listed order.
    host_.Frame();
    host_.Stop();
    auto* root = host_.gauge("varbridge").original().elements_list[0];
    std::vector<std::string> routines;
    // Each element call recorded by the sim must target the root element of the gauge's original
    // header.
    for (const auto& call : sim().elementCalls) {
        EXPECT_EQ(call.element, root) << call.routine;
        routines.push_back(call.routine);
    }
    EXPECT_EQ(routines, (std::vector<std::string>{"query", "install", "initialize", "update",
                                                  "generate", "plot", "kill"}));
}

TEST_F(ConnectedBridgeTest, DeinitClosesTheLink) {
    // Calling ModuleDeinit directly closes the link, so the next frame opens it again. With no
    // control set, the open's block is that frame's only block.
    host_.module("zel_varbridge").linkage()->ModuleDeinit();
    const auto blocks = Frame();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_TRUE(IsOpenBlock(blocks[0]));
}

}  // namespace
