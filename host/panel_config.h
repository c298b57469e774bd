// A panel configuration in the simulator's own syntax:
//   [Window00]
//   gauge00=Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1
#pragma once

#include <string>
#include <vector>

namespace host {

struct GaugeEntry {
    std::string window;  // the section, such as "Window00"
    std::string module;  // "Tev_QX40B"
    std::string gauge;   // "tev_pfd"
    int x = 0;
    int y = 0;
    int width = 0;  // 0 when not given
    int height = 0;
    std::string parameter;  // empty when not given
};

// Throws std::runtime_error naming the line when a gauge line cannot be read.
std::vector<GaugeEntry> ParsePanelConfig(const std::string& text);

// One gauge line's value, such as "Tev_QX40B!tev_pfd, 0, 0, 512, 512, 1".
GaugeEntry ParseGaugeLine(const std::string& value);

}  // namespace host
