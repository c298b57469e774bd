// The two engines as the systems tests set them up, with the key events the logic sends for each.
#pragma once

#include "support/systems_panel.h"

namespace testing_support {

struct EngineUnderTest {
    int index;
    const char* ctrl;
    ID32 mixtureRich;
    ID32 mixtureLean;
    ID32 toggleStarter;
};

constexpr EngineUnderTest kTestEngines[] = {
    {1, "Eng1_Ctrl", 0x101BF, 0x101C3, 0x102FC},
    {2, "Eng2_Ctrl", 0x101C4, 0x101C8, 0x102FD},
};

struct EngineState {
    double n1Pct;
    double mixturePct;
    bool starter;
};

inline void SetEngine(SystemsPanel& panel, const EngineUnderTest& engine, double ctrl,
                      const EngineState& state) {
    panel.Set(engine.ctrl, ctrl);
    panel.SetAircraft("TURB ENG CORRECTED N1", engine.index, "percent", state.n1Pct);
    panel.SetAircraft("GENERAL ENG MIXTURE LEVER POSITION", engine.index, "percent",
                      state.mixturePct);
    panel.SetAircraft("GENERAL ENG STARTER", engine.index, "bool", state.starter ? 1.0 : 0.0);
}

}  // namespace testing_support
