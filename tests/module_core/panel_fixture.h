// A panel host with the cockpit module, and a look at the module's own tables.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

#include "host/host.h"
#include "host/module_symbols.h"
#include "host/script.h"
#include "module_core/values/sim_variable_ids.h"
#include "module_core/values/value_cache.h"

class CockpitPanelTest : public ::testing::Test {
  protected:
    void AddGauges(std::initializer_list<const char*> lines) {
        for (const char* line : lines) host.AddGauge(line);
    }
    // Runs the lines through the host's script runner; the script's output is discarded.
    void Script(const std::string& lines) {
        std::istringstream in(lines);
        std::ostringstream out;
        host::RunScript(host, in, out);
    }
    // The cockpit module is looked up by its name, Tev_QX40B.
    const host::LoadedModule& Module() { return host.module("Tev_QX40B"); }
    // Both return references into the module's own static tables, found by symbol name, so they
    // show the module's current values.
    const SimValueCache& Cache() {
        return host::ModuleStatic<SimValueCache>(Module(), "simValueCache");
    }
    const SimVariableIds& Ids() {
        return host::ModuleStatic<SimVariableIds>(Module(), "simVariableIds");
    }

    host::Host host;
};
