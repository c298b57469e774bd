// One refresh of the value cache against the panel host's services, beside the same 171
// service calls made bare, with the same arguments, in the same order.
#include <benchmark/benchmark.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/module_symbols.h"
#include "host/script.h"

namespace {

// One service call that a refresh made, kept so BareCalls can repeat it. Only the fields for its
// kind are filled; the rest keep their zero defaults.
struct ServiceCall {
    enum Kind { AircraftVar, Calculator, Named } kind;
    ENUM variable = 0;
    ENUM unit = 0;
    SINT32 index = 0;
    std::string code{};
    // Set when the recorded calculator call passed a number out-pointer. BareCalls then asks for a
    // number, and otherwise for text, so the repeated call has the same shape as the recorded one.
    bool wantsNumber = false;
    ID id = 0;
};

// The services a refresh calls, recorded and then answered by the host's own.
std::vector<ServiceCall>* recording = nullptr;
// Both globals are set only while RecordOneRefresh runs. The recording functions push into
// recording and then forward to hostServices, so the module still gets the host's real answers
// during the recorded refresh.
PANELS* hostServices = nullptr;

// Records the call before forwarding it, so the order in the list is the order in which the
// refresh made its calls.
FLOAT64 FSAPI RecordAircraftVar(ENUM variable, ENUM unit, SINT32 index) {
    recording->push_back({ServiceCall::AircraftVar, variable, unit, index});
    return hostServices->aircraft_varget(variable, unit, index);
}

// Only the code and whether a number was asked for are kept; the integer and text out-pointers are
// not recorded.
BOOL FSAPI RecordCalculator(PCSTRINGZ code, FLOAT64* number, SINT32* integer, PCSTRINGZ* text) {
    recording->push_back({ServiceCall::Calculator, 0, 0, 0, code, number != nullptr});
    return hostServices->execute_calculator_code(code, number, integer, text);
}

FLOAT64 FSAPI RecordNamed(ID id) {
    recording->push_back({ServiceCall::Named, 0, 0, 0, {}, false, id});
    return hostServices->get_named_variable_value(id);
}

// The cockpit with display 1 in the demo's flight, its refresh, and the calls one refresh makes.
class RefreshRig {
  public:
    // The order matters: the host is started and the flight script is run before the symbol lookup
    // and the recorded refresh, so the recorded calls come from the demo flight's state. A missing
    // symbol throws out of the constructor.
    RefreshRig() {
        host_.AddGauge("Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1");
        host_.Start();
        std::ifstream flight(ZEL_SOURCE_DIR "/demo/flight_state.script");
        std::ofstream ignored;
        host::RunScript(host_, flight, ignored);
        const host::LoadedModule& module = host_.module("Tev_QX40B");
        // The refresh is found by its exported symbol name in the loaded module and called with no
        // arguments.
        refresh_ = reinterpret_cast<void (*)()>(
            host::FindModuleSymbol(module, "_Z19RefreshSimVariablesv"));
        if (refresh_ == nullptr) throw std::runtime_error("no RefreshSimVariables");
        RecordOneRefresh(module);
    }

    void Refresh() const { refresh_(); }

    // Replays calls_ in their recorded order straight against the host's services, giving null
    // out-pointers where the recorded call gave none, so the timing covers the services alone.
    void BareCalls() {
        PANELS* panels = host_.sim().services();
        for (const ServiceCall& call : calls_) {
            switch (call.kind) {
                case ServiceCall::AircraftVar:
                    benchmark::DoNotOptimize(
                        panels->aircraft_varget(call.variable, call.unit, call.index));
                    break;
                case ServiceCall::Calculator: {
                    FLOAT64 number = 0.0;
                    PCSTRINGZ text = nullptr;
                    if (call.wantsNumber) {
                        panels->execute_calculator_code(call.code.c_str(), &number, nullptr,
                                                        nullptr);
                    } else {
                        panels->execute_calculator_code(call.code.c_str(), nullptr, nullptr, &text);
                    }
                    benchmark::DoNotOptimize(number);
                    benchmark::DoNotOptimize(text);
                    break;
                }
                case ServiceCall::Named:
                    benchmark::DoNotOptimize(panels->get_named_variable_value(call.id));
                    break;
            }
        }
    }

    std::size_t callCount() const { return calls_.size(); }

  private:
    // Copies the host's service table, swaps in the three recording functions and points the
    // module's import entry at the copy for exactly one refresh. The copy is a local, so the entry
    // is restored to the host's table before returning.
    void RecordOneRefresh(const host::LoadedModule& module) {
        PANELS recorder = *host_.sim().services();
        recorder.aircraft_varget = RecordAircraftVar;
        recorder.execute_calculator_code = RecordCalculator;
        recorder.get_named_variable_value = RecordNamed;
        recording = &calls_;
        hostServices = host_.sim().services();
        module.importTable()->PANELSentry.fnptr = &recorder;
        refresh_();
        module.importTable()->PANELSentry.fnptr = hostServices;
        recording = nullptr;
    }

    host::Host host_;
    void (*refresh_)() = nullptr;
    std::vector<ServiceCall> calls_;
};

// Each benchmark builds its own rig, so each records its own call list before timing starts. The
// calls counter allows the two times to be compared per call.
void BM_RefreshSimVariables(benchmark::State& state) {
    RefreshRig rig;
    for (auto _ : state) rig.Refresh();
    state.counters["calls"] = static_cast<double>(rig.callCount());
}
BENCHMARK(BM_RefreshSimVariables);

void BM_BareServiceCalls(benchmark::State& state) {
    RefreshRig rig;
    for (auto _ : state) rig.BareCalls();
    state.counters["calls"] = static_cast<double>(rig.callCount());
}
BENCHMARK(BM_BareServiceCalls);

}  // namespace

BENCHMARK_MAIN();
