// The 15 bezel buttons of each multi-function display, and display 4's left button 1. Their
// conditions read the value cache as last refreshed; their writes show after the next refresh.
#include "module_core/bezel/bezel_buttons.h"
#include "module_core/bezel/bezel_key_events.h"
#include "module_core/display/d2dgauge.h"
#include "module_core/values/systems_outputs.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/values/value_cache.h"
#include "platform/panel/key_events.h"

namespace {

// Displays are numbered 1 to 4. kSelectors is indexed by number - 1, and PressDisplayBezelKey's
// range check stops before display 5, the CDU.
constexpr int kDisplayCount = 4;

// One display's cached page selectors and the variables that set them.
struct DisplayPage {
    int number;
    // These are copies of the cache taken at the press. Writes through the id members below do not
    // update them, so a handler goes on testing the old values.
    std::int16_t screenMode;
    std::int16_t statusMode;
    std::int16_t systemMode;
    // Member pointers into SimVariableIds, so that one handler writes the variable of whichever
    // display was pressed.
    ID SimVariableIds::*screenModeId;
    ID SimVariableIds::*statusModeId;
    ID SimVariableIds::*systemModeId;
};

// Row type of kSelectors, read only by PageOf. A fifth display needs a row there and a larger
// kDisplayCount.
struct DisplaySelectors {
    CachedShort SimValueCache::*screenMode;
    CachedShort SimValueCache::*statusMode;
    CachedShort SimValueCache::*systemMode;
    ID SimVariableIds::*screenModeId;
    ID SimVariableIds::*statusModeId;
    ID SimVariableIds::*systemModeId;
};

constexpr DisplaySelectors kSelectors[kDisplayCount] = {
    {&SimValueCache::pfd1ScreenMode, &SimValueCache::pfd1StatusMode, &SimValueCache::pfd1SystemMode,
     &SimVariableIds::idPfd1ScreenMode, &SimVariableIds::idPfd1StatusMode,
     &SimVariableIds::idPfd1SystemMode},
    {&SimValueCache::pfd2ScreenMode, &SimValueCache::pfd2StatusMode, &SimValueCache::pfd2SystemMode,
     &SimVariableIds::idPfd2ScreenMode, &SimVariableIds::idPfd2StatusMode,
     &SimVariableIds::idPfd2SystemMode},
    {&SimValueCache::pfd3ScreenMode, &SimValueCache::pfd3StatusMode, &SimValueCache::pfd3SystemMode,
     &SimVariableIds::idPfd3ScreenMode, &SimVariableIds::idPfd3StatusMode,
     &SimVariableIds::idPfd3SystemMode},
    {&SimValueCache::pfd4ScreenMode, &SimValueCache::pfd4StatusMode, &SimValueCache::pfd4SystemMode,
     &SimVariableIds::idPfd4ScreenMode, &SimVariableIds::idPfd4StatusMode,
     &SimVariableIds::idPfd4SystemMode},
};

// display must be 1 to kDisplayCount. PressDisplayBezelKey derives it from an event already
// checked to lie in that range.
DisplayPage PageOf(int display) {
    const DisplaySelectors& s = kSelectors[display - 1];
    return {display,
            (simValueCache.*s.screenMode).Get(),
            (simValueCache.*s.statusMode).Get(),
            (simValueCache.*s.systemMode).Get(),
            s.screenModeId,
            s.statusModeId,
            s.systemModeId};
}

// Writes 0 when current is true, else 1. Because current comes from the cache, two presses before
// a refresh both write the same value.
void Toggle(ID SimVariableIds::*variable, bool current) {
    SetNamedVariable(variable, current ? 0.0 : 1.0);
}

// Right button 4 on the SYST page selects this layer; top button 5 returns the page to the
// operator layer.
bool OnMaintenanceLayer(const DisplayPage& page) {
    return page.screenMode == PFD_PAGE_SYST && page.systemMode == SYSTEM_LAYER_MAINT;
}

bool OnIcePage(const DisplayPage& page) {
    return page.screenMode == PFD_PAGE_STAT && page.statusMode == STATUS_PAGE_ICE;
}

// Whether the rotor may be locked or unlocked: engines and rotor stopped, the wing spread and an
// engine control off. Display 2 asks for both wings below 1 % and both engine controls off.
bool RotorLockAllowed(const DisplayPage& page) {
    const SimValueCache& c = simValueCache;
    const bool stopped = c.eng1N1Pct < 1 && c.eng2N1Pct < 1 && c.proprotorSpin < 1;
    // Example: with the left wing at 1.5 % and only engine 1's control at 0, display 1 allows the
    // lock, but display 2 refuses it.
    if (page.number == 2) {
        return stopped && c.foldingWingLeftPct < 1 && c.foldingWingRightPct < 1 &&
               c.eng1Ctrl == 0 && c.eng2Ctrl == 0;
    }
    return stopped && c.foldingWingLeftPct < 2 && (c.eng1Ctrl == 0 || c.eng2Ctrl == 0);
}

// The fold lever moves only with the wing at rest, spread or stowed.
void FoldLeverButton(const DisplayPage& page) {
    const SimValueCache& c = simValueCache;
    // The wing must be above 98 %, and the fold must be below 2.94 or above 98.49. A fold of 50,
    // for example, blocks the lever.
    if (OnMaintenanceLayer(page) && c.foldingWingLeftPct > 98 &&
        (c.wingFold < 2.94 || c.wingFold > 98.49)) {
        Toggle(&SimVariableIds::idWingFoldLever, c.wingFoldLever != 0);
    }
}

void DecenterOrRotorLockButton(const DisplayPage& page) {
    const SimValueCache& c = simValueCache;
    // NAV and SYST are different screenModes, so at most one of the two branches acts. Any nonzero
    // decenter value becomes 0.
    if (page.screenMode == PFD_PAGE_NAV) {
        SetNamedVariable(&SimVariableIds::idDecenterY, c.decenterY == 0 ? 1.0 : 0.0);
    }
    if (OnMaintenanceLayer(page) && RotorLockAllowed(page)) {
        Toggle(&SimVariableIds::idProprotorLock, c.proprotorLock != 0);
    }
}

// Blades folded on a locked, stopped rotor, with the wing at rest: the wing may fold.
void WingFoldButton(const DisplayPage& page) {
    const SimValueCache& c = simValueCache;
    // Every condition must hold: rate below 6, both N1 below 1, the lock set, the fold below 5,
    // and the wing below 2 % or above 98 %.
    if (OnMaintenanceLayer(page) && c.proprotorRate < 6 && c.eng1N1Pct < 1 && c.eng2N1Pct < 1 &&
        c.proprotorLock != 0 && c.wingFold < 5 &&
        (c.foldingWingLeftPct < 2 || c.foldingWingLeftPct > 98)) {
        SendKeyEvent(KEY_TOGGLE_WING_FOLD);
    }
}

void MapModeOrPreviousStatusButton(const DisplayPage& page) {
    if (page.screenMode == PFD_PAGE_NAV) {
        // Steps the NAV background through NextOfThree: 0 -> 1 -> 2 -> 0.
        SetNamedVariable(&SimVariableIds::idTerrainWarna, NextOfThree(simValueCache.terrainWarna));
    }
    // FUEL (0) is the first sub-page, so a press there changes nothing.
    if (page.screenMode == PFD_PAGE_STAT && page.statusMode > STATUS_PAGE_FUEL) {
        SetNamedVariable(page.statusModeId, page.statusMode - 1);
    }
}

void NextStatusButton(const DisplayPage& page) {
    // ELEC (4) is the last sub-page, so a press there changes nothing.
    if (page.screenMode == PFD_PAGE_STAT && page.statusMode < STATUS_PAGE_ELEC) {
        SetNamedVariable(page.statusModeId, page.statusMode + 1);
    }
}

void RangeDownOrAntiIceModeButton(const DisplayPage& page) {
    const std::int16_t zCase = simValueCache.zCase;
    // The range value steps by one and goes down only while above 5, so 5 is the floor.
    if (page.screenMode == PFD_PAGE_NAV && zCase > 5) {
        SetNamedVariable(&SimVariableIds::idZCase, zCase - 1);
    }
    if (OnIcePage(page)) {
        SetNamedVariable(&SimVariableIds::idAntiIceAuto, NextOfThree(simValueCache.antiIceAuto));
    }
}

void RangeUpOrPropDeiceOrMaintenanceButton(const DisplayPage& page) {
    const std::int16_t zCase = simValueCache.zCase;
    // It goes up only while below 20, so 20 is the ceiling.
    if (page.screenMode == PFD_PAGE_NAV && zCase < 20) {
        SetNamedVariable(&SimVariableIds::idZCase, zCase + 1);
    }
    if (OnIcePage(page)) SendKeyEvent(KEY_TOGGLE_PROPELLER_DEICE);
    // Any press on the SYST page writes the maintenance layer, even when that layer is already
    // shown.
    if (page.screenMode == PFD_PAGE_SYST) SetNamedVariable(page.systemModeId, SYSTEM_LAYER_MAINT);
}

using DisplayAction = void (*)(const DisplayPage&);

// The action receives the pressing display's page, so this one table serves all four displays.
struct DisplayButton {
    ID32 event;  // display 1's number of the button
    DisplayAction action;
};

// Captureless lambdas convert to DisplayAction pointers, which keeps the table constexpr.
constexpr DisplayButton kDisplayButtons[] = {
    {BEZEL_PFD1_TOP_1,
     [](const DisplayPage& p) { SetNamedVariable(p.screenModeId, PFD_PAGE_PFD); }},
    {BEZEL_PFD1_TOP_2,
     [](const DisplayPage& p) { SetNamedVariable(p.screenModeId, PFD_PAGE_NAV); }},
    {BEZEL_PFD1_TOP_3,
     [](const DisplayPage& p) { SetNamedVariable(p.screenModeId, PFD_PAGE_FLIR); }},
    {BEZEL_PFD1_TOP_4,
     [](const DisplayPage& p) { SetNamedVariable(p.screenModeId, PFD_PAGE_STAT); }},
    {BEZEL_PFD1_TOP_5,
     [](const DisplayPage& p) {
         SetNamedVariable(p.screenModeId, PFD_PAGE_SYST);
         // Entering SYST always resets the layer to operator, so reaching maintenance takes a
         // second press, on right button 4.
         SetNamedVariable(p.systemModeId, SYSTEM_LAYER_OPERATOR);
     }},
    {BEZEL_PFD1_LEFT_2, FoldLeverButton},
    {BEZEL_PFD1_LEFT_3, DecenterOrRotorLockButton},
    {BEZEL_PFD1_LEFT_4, WingFoldButton},
    {BEZEL_PFD1_RIGHT_1, MapModeOrPreviousStatusButton},
    {BEZEL_PFD1_RIGHT_2, NextStatusButton},
    {BEZEL_PFD1_RIGHT_3, RangeDownOrAntiIceModeButton},
    {BEZEL_PFD1_RIGHT_4, RangeUpOrPropDeiceOrMaintenanceButton},
    {BEZEL_PFD1_RIGHT_5,
     [](const DisplayPage& p) {
         if (OnIcePage(p)) SendKeyEvent(KEY_TOGGLE_STRUCTURAL_DEICE);
     }},
    {BEZEL_PFD1_RIGHT_6,
     [](const DisplayPage& p) {
         if (OnIcePage(p)) SendKeyEvent(KEY_PITOT_HEAT_TOGGLE);
     }},
    {BEZEL_PFD1_RIGHT_7,
     [](const DisplayPage& p) {
         if (OnIcePage(p)) ToggleEngineAntiIce();
     }},
};

// Linear search over the 15 entries. It returns nullptr for a button with no action.
const DisplayButton* FindDisplayButton(ID32 display1Event) {
    for (const auto& button : kDisplayButtons) {
        if (button.event == display1Event) return &button;
    }
    return nullptr;
}

}  // namespace

bool PressDisplayBezelKey(ID32 event) {
    // This button only clicks, but it returns true so the caller does not pass it on to the CDU.
    if (event == BEZEL_PFD4_LEFT_1) {
        ClickBezelButton();
        return true;
    }
    // Only [0x11100, 0x11500) is accepted, which is displays 1 to 4. CDU and keyboard events
    // return false so the caller can try the CDU.
    if (event < BezelEvent(1, 0, 0) || event >= BezelEvent(kDisplayCount + 1, 0, 0)) return false;
    // Example: 0x11337 - 0x11000 = 0x337, and 0x337 / 0x100 = 3, so the event belongs to display
    // 3.
    const int display = static_cast<int>((event - kBezelEventBase) / kBezelDisplayStride);
    // 0x11337 - 0x200 = 0x11137, which is BEZEL_PFD1_RIGHT_7.
    const DisplayButton* button = FindDisplayButton(event - kBezelDisplayStride * (display - 1));
    if (button == nullptr) return false;
    // The click comes only after a match, so unknown events stay silent. The action may still do
    // nothing if its page conditions fail.
    ClickBezelButton();
    button->action(PageOf(display));
    return true;
}
