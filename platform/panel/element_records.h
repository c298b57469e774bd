// Element and mouse records beyond the static image: icons, strings, click and tooltip areas.
// Our own layout, read by the simulator's panel system.
#pragma once

#include "platform/panel/gauge_records.h"
#include "platform/panel/panel_services.h"

// Image flag: pixels of pure black (0, 0, 0) are not drawn, the elements below show through.
constexpr FLAGS32 IMAGE_USE_TRANSPARENCY = 0x1;

struct ELEMENT_ICON;
struct ELEMENT_STRING;

// The value that picks an icon's picture.
using PICON_CALLBACK = FLOAT64(FSAPI*)(ELEMENT_ICON* element);
// Writes an element's text into its `string`; the result is not used.
using PSTRING_CALLBACK = FLOAT64(FSAPI*)(ELEMENT_STRING* element);

// A picture out of `picture_count` bitmaps with consecutive resource numbers from
// `header.resource_id`; the callback's value, cut to a whole number within the count, is the
// number of the picture shown.
struct ELEMENT_ICON {
    ELEMENT_HEADER header;
    FLAGS32 image_flags;
    PICON_CALLBACK update_cb;
    UINT32 picture_count;
    UINT32 current_picture;  // set by the simulator
};

// A colour as 0x00RRGGBB.
using PANEL_COLOR = UINT32;

// Text flags of a string element, with the values of the Windows text-drawing flags.
constexpr FLAGS32 ELEMENT_TEXT_CENTER = 0x01;
constexpr FLAGS32 ELEMENT_TEXT_WORDBREAK = 0x10;

// A text in the box at the element's position. The simulator gives `string` a buffer of
// `max_string_length` characters and a terminating zero before the first update.
struct ELEMENT_STRING {
    ELEMENT_HEADER header;
    FLAGS32 image_flags;
    PSTRING_CALLBACK update_cb;
    PIXPOINT size;
    PANEL_COLOR fg_color;
    PANEL_COLOR bg_color;
    PANEL_COLOR hilite_color;
    PCSTRINGZ font_name;
    SINT32 font_weight;
    UINT32 char_set;
    FLAGS32 draw_text_flags;
    UINT32 max_string_length;
    char* string;  // set by the simulator
};

// Mouse flags and cursors.
constexpr FLAGS32 MOUSE_LEFTSINGLE = 0x20000000;
constexpr SINT32 CURSOR_HAND = 5;

// The text of one tooltip argument. `number`, `id`, `string` and `source_var` describe the
// argument's source variable, of which a string-only argument has none (0, 0, null, null).
using PMOUSE_TOOLTIP_STRING_CALLBACK = PCSTRINGZ(FSAPI*)(FLOAT64 number, ID id, PCSTRINGZ string,
                                                         MODULE_VAR* source_var, GAUGEHDR* gauge);

struct MOUSE_ARG {
    PMOUSE_TOOLTIP_STRING_CALLBACK string_callback;
};

// A tooltip: `text` with the arguments in FormatMessage's form, "%1!s!" for argument 1.
// Held by a MOUSE_RECT_USER record (in `api_data`) inside the MOUSE_RECT_PARENT group whose box
// shows it.
struct MOUSE_TOOLTIP {
    PCSTRINGZ text;
    const MOUSE_ARG* args;
    UINT32 arg_count;
};
