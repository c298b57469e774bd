/*
 * Walks a gauge's mouse rectangle list up to its MOUSE_RECT_EOL entry. Click tries the child
 * rectangles in order and calls the first one whose flags and box match. Tooltip keeps a stack of
 * open parent boxes and formats the first user rectangle's tooltip found while the innermost open
 * box holds the point; Format fills string inserts through Argument, which asks each argument's
 * callback for its text.
 */
#include "host/mouse.h"

#include <cctype>
#include <vector>

namespace host {
namespace {

// Right and bottom edges are outside: a box at x 10 with size_x 5 holds x 10 to 14.
bool Holds(const PIXBOX& box, int x, int y) {
    return x >= box.x && y >= box.y && x < box.x + box.size_x && y < box.y + box.size_y;
}

// Argument numbers start at 1; 0, a number past arg_count, no argument array, no callback or a
// null text all give an empty string.
std::string Argument(const MOUSE_TOOLTIP& tooltip, std::size_t number, GAUGEHDR& gauge) {
    if (number == 0 || number > tooltip.arg_count || tooltip.args == nullptr) return {};
    const auto callback = tooltip.args[number - 1].string_callback;
    const char* text = callback ? callback(0.0, 0, nullptr, nullptr, &gauge) : nullptr;
    return text ? text : "";
}

// Puts the arguments into a tooltip text as FormatMessage does for string inserts (1 to 99).
std::string Format(const MOUSE_TOOLTIP& tooltip, GAUGEHDR& gauge) {
    const std::string text = tooltip.text ? tooltip.text : "";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone '%' at the very end is copied as it is.
        if (text[i] != '%' || i + 1 == text.size()) {
            out += text[i];
        } else if (text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
            std::size_t end = i + 1;
            std::size_t number = 0;
            // At most two digits are read, so "%123" is argument 12 followed by a literal "3".
            for (; end < text.size() && end < i + 3 &&
                   std::isdigit(static_cast<unsigned char>(text[end]));
                 ++end) {
                number = number * 10 + static_cast<std::size_t>(text[end] - '0');
            }
            out += Argument(tooltip, number, gauge);
            // Only the "!s!" suffix is dropped; any other text after the number stays in the
            // output.
            if (text.compare(end, 3, "!s!") == 0) end += 3;
            // One before end, because the loop's ++i then lands on end.
            i = end - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool Click(GaugeInstance& gauge, int x, int y, FLAGS32 flags) {
    for (MOUSERECT* rect = gauge.header().mouse_rect; rect && rect->rect_type != MOUSE_RECT_EOL;
         ++rect) {
        if (rect->rect_type != MOUSE_RECT_CHILD || rect->mouse_function == nullptr ||
            (rect->mouse_flags & flags) == 0 || !Holds(rect->relative_box, x, y)) {
            continue;
        }
        // A click at (30, 40) on a box at (20, 25) reaches the function as (10, 15).
        PIXPOINT point{x - rect->relative_box.x, y - rect->relative_box.y};
        rect->mouse_function(&point, flags);
        return true;
    }
    return false;
}

std::optional<std::string> Tooltip(GaugeInstance& gauge, int x, int y) {
    std::vector<const PIXBOX*> groups;
    for (MOUSERECT* rect = gauge.header().mouse_rect; rect && rect->rect_type != MOUSE_RECT_EOL;
         ++rect) {
        if (rect->rect_type == MOUSE_RECT_PARENT) {
            groups.push_back(&rect->relative_box);
        } else if (rect->rect_type == MOUSE_RECT_END_PARENT) {
            // An END_PARENT with no open group is ignored.
            if (!groups.empty()) groups.pop_back();
        } else if (rect->rect_type == MOUSE_RECT_USER && rect->api_data != nullptr &&
                   !groups.empty() && Holds(*groups.back(), x, y)) {
            return Format(*static_cast<const MOUSE_TOOLTIP*>(rect->api_data), gauge.header());
        }
    }
    return {};
}

}  // namespace host
