/*
 * Reads panel configuration text line by line, remembering the latest bracketed section and
 * turning each line whose key starts with "gauge" into a GaugeEntry through ParseGaugeLine.
 * SplitFields cuts the value on commas into a fixed number of trimmed fields; Number accepts only
 * a field that stoi reads completely. Gauge lines before any section get an empty window.
 */
#include "host/panel_config.h"

#include <sstream>
#include <stdexcept>

namespace host {
namespace {

// Only spaces, tabs and carriage returns are trimmed; an all-blank line becomes empty.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The last field keeps the rest of the value, commas included: "a, b, c" with a count of 2 gives
// "a" and "b, c".
std::vector<std::string> SplitFields(const std::string& value, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() + 1 < count) {
        const auto comma = value.find(',', start);
        if (comma == std::string::npos) break;
        fields.push_back(Trim(value.substr(start, comma - start)));
        start = comma + 1;
    }
    fields.push_back(Trim(value.substr(start)));
    return fields;
}

int Number(const std::string& field, const std::string& line) {
    try {
        std::size_t used = 0;
        // The used count rejects trailing text such as "12px"; stoi's invalid_argument and
        // out_of_range are both logic_error, so both end in the error naming the line.
        const int value = std::stoi(field, &used);
        if (used == field.size()) return value;
    } catch (const std::logic_error&) {
    }
    throw std::runtime_error("bad number '" + field + "' in gauge line: " + line);
}

}  // namespace

GaugeEntry ParseGaugeLine(const std::string& value) {
    // The parameter is everything after the fifth comma, commas included.
    const auto fields = SplitFields(value, 6);
    GaugeEntry entry;
    const auto bang = fields[0].find('!');
    // Both the module part and the gauge part must be non-empty: "!pfd" and "Tev!" are rejected.
    if (bang == std::string::npos || bang == 0 || bang + 1 == fields[0].size()) {
        throw std::runtime_error("gauge line needs module!gauge: " + value);
    }
    entry.module = fields[0].substr(0, bang);
    entry.gauge = fields[0].substr(bang + 1);
    // Fields left out keep the GaugeEntry defaults of 0 and empty.
    if (fields.size() > 1) entry.x = Number(fields[1], value);
    if (fields.size() > 2) entry.y = Number(fields[2], value);
    if (fields.size() > 3) entry.width = Number(fields[3], value);
    if (fields.size() > 4) entry.height = Number(fields[4], value);
    if (fields.size() > 5) entry.parameter = fields[5];
    return entry;
}

std::vector<GaugeEntry> ParsePanelConfig(const std::string& text) {
    std::vector<GaugeEntry> entries;
    std::istringstream lines(text);
    std::string line;
    std::string window;
    while (std::getline(lines, line)) {
        line = Trim(line);
        if (line.empty() || line[0] == ';' || line[0] == '/') continue;
        if (line.front() == '[') {
            // Without a closing bracket the rest of the line is taken, so "[Window00" names
            // "Window00".
            window = line.substr(1, line.find(']') - 1);
            continue;
        }
        const auto equals = line.find('=');
        // The key test is a case-sensitive prefix, so "gauge00" and "gaugeX" both count; lines
        // without '=' are skipped.
        if (equals == std::string::npos || line.compare(0, 5, "gauge") != 0) continue;
        GaugeEntry entry = ParseGaugeLine(line.substr(equals + 1));
        entry.window = window;
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace host
