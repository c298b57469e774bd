// Script commands for gauges that draw through elements: clicks, tooltips and element texts.
#include <sstream>
#include <stdexcept>
#include <vector>

#include "host/mouse.h"
#include "host/script.h"

namespace host {
namespace {

// Splits on any run of whitespace, so repeated spaces yield no empty words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Any other word count gives the usage text rather than a partial parse.
std::vector<std::string> Expect(const std::string& args, std::size_t count, const char* usage) {
    auto words = Words(args);
    if (words.size() != count) throw std::runtime_error(std::string("usage: ") + usage);
    return words;
}

// "tooltip GAUGE X Y"
void PrintTooltip(Host& host, const std::string& args, std::ostream& out) {
    // Four words because words[0] is "tooltip" itself. A point with no tooltip prints an empty
    // line.
    const auto words = Expect(args, 4, "print tooltip GAUGE X Y");
    out << Tooltip(host.gauge(words[1]), ParseCount(words[2]), ParseCount(words[3])).value_or("")
        << "\n";
}

// "element GAUGE N"
void PrintElement(Host& host, const std::string& args, std::ostream& out) {
    const auto words = Expect(args, 3, "print element GAUGE N");
    const auto text = host.gauge(words[1]).elements.Text(ParseCount(words[2]));
    // Text yields nothing when element N is not a text element.
    if (!text) throw std::runtime_error("element " + words[2] + " of " + words[1] + " is no text");
    out << *text << "\n";
}

}  // namespace

void AddElementCommands(ScriptCommands& commands) {
    commands.Add("click", [](Host& host, const std::string& args, std::ostream&) {
        const auto words = Expect(args, 3, "click GAUGE X Y");
        // Here words[0] is the gauge, since a plain command gets only its arguments. Click returns
        // false when no click area covers the point.
        if (!Click(host.gauge(words[0]), ParseCount(words[1]), ParseCount(words[2]))) {
            throw std::runtime_error("no click area of " + words[0] + " at " + words[1] + ", " +
                                     words[2]);
        }
    });
    commands.AddPrint("tooltip", PrintTooltip);
    commands.AddPrint("element", PrintElement);
}

}  // namespace host
