// The CDU's bezel buttons: status sub-pages and ice protection on its STAT page, radios,
// altimeter setting and transponder from the scratchpad's number on its radio page.
#include "module_core/bezel/bezel_buttons.h"
#include "module_core/bezel/bezel_key_events.h"
#include "module_core/bezel/cdu_entry_values.h"
#include "module_core/scratchpad/cdu_scratchpad.h"
#include "module_core/display/d2dgauge.h"
#include "module_core/values/systems_outputs.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/values/value_cache.h"
#include "platform/panel/key_events.h"

namespace {

void PreviousStatusPage(std::int16_t statusMode) {
    if (statusMode > STATUS_PAGE_FUEL) {
        SetNamedVariable(&SimVariableIds::idCduStatusMode, statusMode - 1);
    }
}

void NextStatusPage(std::int16_t statusMode) {
    if (statusMode < STATUS_PAGE_ELEC) {
        SetNamedVariable(&SimVariableIds::idCduStatusMode, statusMode + 1);
    }
}

void AntiIceMode(std::int16_t statusMode) {
    if (statusMode == STATUS_PAGE_ICE) {
        SetNamedVariable(&SimVariableIds::idAntiIceAuto, NextOfThree(simValueCache.antiIceAuto));
    }
}

// On the FUEL sub-page the refuelling probe steps off -> extend -> stow -> off, and its switch
// is on only while it leaves off.
void RefuelProbeOrPropellerDeice(std::int16_t statusMode) {
    const std::int16_t probe = simValueCache.probeAirRefuel;
    if (statusMode == STATUS_PAGE_FUEL) {
        SetNamedVariable(&SimVariableIds::idProbeAirRefuel, NextOfThree(probe));
        if (probe == 0) SetNamedVariable(&SimVariableIds::idSwitchProbeRefuel, 1.0);
        if (probe == 1 || probe == 2) SetNamedVariable(&SimVariableIds::idSwitchProbeRefuel, 0.0);
    }
    if (statusMode == STATUS_PAGE_ICE) SendKeyEvent(KEY_TOGGLE_PROPELLER_DEICE);
}

void StructuralDeice(std::int16_t statusMode) {
    if (statusMode == STATUS_PAGE_ICE) SendKeyEvent(KEY_TOGGLE_STRUCTURAL_DEICE);
}

void PitotHeat(std::int16_t statusMode) {
    if (statusMode == STATUS_PAGE_ICE) SendKeyEvent(KEY_PITOT_HEAT_TOGGLE);
}

void EngineAntiIce(std::int16_t statusMode) {
    if (statusMode == STATUS_PAGE_ICE) ToggleEngineAntiIce();
}

struct CduButton {
    ID32 event;
    // On the STAT page, with the CDU's status sub-page; null when the button does nothing there.
    void (*onStatusPage)(std::int16_t statusMode);
    // On the radio page: the key event sent with the scratchpad's number, 0 for none.
    ID32 radioEvent;
    std::uint32_t (*radioValue)(float entry);
};

constexpr CduButton kCduButtons[] = {
    {BEZEL_CDU_LEFT_1, nullptr, KEY_COM_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_LEFT_2, nullptr, KEY_COM2_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_LEFT_3, nullptr, KEY_NAV1_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_LEFT_5, nullptr, KEY_KOHLSMAN_SET, CduKohlsmanMillibarValue},
    {BEZEL_CDU_LEFT_7, nullptr, KEY_XPNDR_SET, CduTransponderValue},
    {BEZEL_CDU_RIGHT_1, PreviousStatusPage, KEY_COM_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_RIGHT_2, NextStatusPage, KEY_COM2_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_RIGHT_3, AntiIceMode, KEY_NAV2_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_RIGHT_4, RefuelProbeOrPropellerDeice, KEY_NAV2_RADIO_SET, CduRadioValue},
    {BEZEL_CDU_RIGHT_5, StructuralDeice, KEY_KOHLSMAN_SET, CduKohlsmanInHgValue},
    {BEZEL_CDU_RIGHT_6, PitotHeat, 0, nullptr},
    {BEZEL_CDU_RIGHT_7, EngineAntiIce, KEY_XPNDR_SET, CduTransponderValue},
};

const CduButton* FindCduButton(ID32 event) {
    for (const auto& button : kCduButtons) {
        if (button.event == event) return &button;
    }
    return nullptr;
}

void Press(const CduButton& button) {
    const std::int16_t screenMode = simValueCache.tevCduScreenMode;
    if (screenMode == CDU_PAGE_STAT && button.onStatusPage != nullptr) {
        button.onStatusPage(simValueCache.cduStatusMode);
    }
    if (screenMode == CDU_PAGE_RADIO && button.radioValue != nullptr) {
        SendKeyEvent(button.radioEvent,
                     button.radioValue(cduEntryValue.load(std::memory_order_relaxed)));
    }
}

}  // namespace

bool PressCduBezelKey(ID32 event) {
    if (event == BEZEL_CDU_GROUP4_1) {
        ClickBezelButton();
        SetNamedVariable(&SimVariableIds::idTevCduScreenMode, CDU_PAGE_DATA);
        return true;
    }
    const CduButton* button = FindCduButton(event);
    if (button == nullptr) return false;
    ClickBezelButton();
    Press(*button);
    return true;
}
