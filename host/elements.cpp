/*
 * Mirrors a gauge's element tree so the host can run and draw it. The first Update calls Build,
 * which copies the root static image and every icon and string element reachable through
 * next_element lists into owned Element records. Build gives each string its own text buffer and
 * reads each picture from the module's bitmap files. Each Update runs every element's callback and
 * redraws all elements, in build order, onto the gauge's device context. The redraw happens only
 * when a picture index or text changed, or on the first run.
 */
#include "host/elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "host/bitmap_file.h"
#include "host/gauge_instance.h"
#include "platform/os.h"

namespace host {

struct GaugeElements::Element {
    // For the root this points at the gauge's own record; for the others it points into the owned
    // icon or string copy.
    ELEMENT_HEADER* header = nullptr;  // the record the callbacks get
    FLAGS32 imageFlags = 0;
    std::unique_ptr<ELEMENT_ICON> icon;
    std::unique_ptr<ELEMENT_STRING> string;
    std::vector<char> buffer;                   // a string element's text
    // A missing bitmap becomes an empty Image, so positions still match picture numbers.
    std::vector<zel::gdiplus::Image> pictures;  // a static image's one, an icon's every one
    UINT32 shown = 0;                           // the icon's picture
    std::string text;                           // the string's text as drawn
};

namespace {

using zel::gdiplus::Image;

constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

std::vector<Image> ReadPictures(const LoadedModule& module, ID first, UINT32 count) {
    std::vector<Image> pictures;
    for (UINT32 i = 0; i < count; ++i) {
        // Picture i reads resource first + i, e.g. an icon with resource 20 and three pictures
        // reads _20, _21 and _22.
        pictures.push_back(ReadModuleBitmap(module, first + static_cast<ID>(i)).value_or(Image{}));
    }
    return pictures;
}

// The picture's pixels as runs of one colour per row; pure black left out when the element
// uses transparency.
void DrawPicture(Gdiplus::Graphics& graphics, const Image& picture, PIXPOINT at,
                 FLAGS32 imageFlags) {
    const bool transparent = (imageFlags & IMAGE_USE_TRANSPARENCY) != 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width;) {
            const std::uint32_t colour = picture.At(x, y);
            int end = x + 1;
            while (end < picture.width && picture.At(end, y) == colour) ++end;
            // Only exact opaque black is skipped. ReadBitmapFile gives every pixel alpha FF, so
            // black pixels from a file match.
            if (!transparent || colour != kOpaqueBlack) {
                Gdiplus::SolidBrush brush{Gdiplus::Color(colour)};
                graphics.FillRectangle(&brush, at.x + x, at.y + y, end - x, 1);
            }
            x = end;
        }
    }
}

std::wstring Widen(const std::string& text) {
    // Each char becomes one wchar_t of the same value.
    return {text.begin(), text.end()};
}

// The text in the element's box, in a font three fifths of the box's height.
void DrawText(Gdiplus::Graphics& graphics, const ELEMENT_STRING& element, const std::string& text) {
    const Gdiplus::RectF box(static_cast<Gdiplus::REAL>(element.header.position.x),
                             static_cast<Gdiplus::REAL>(element.header.position.y),
                             static_cast<Gdiplus::REAL>(element.size.x),
                             static_cast<Gdiplus::REAL>(element.size.y));
    if ((element.image_flags & IMAGE_USE_TRANSPARENCY) == 0) {
        Gdiplus::SolidBrush background{Gdiplus::Color(kOpaqueBlack | element.bg_color)};
        graphics.FillRectangle(&background, box);
    }
    // A null font name gives an empty family name.
    const std::wstring family = Widen(element.font_name ? element.font_name : "");
    // Example: a box 20 pixels high gets a 12-pixel font.
    const Gdiplus::Font font(family.c_str(), static_cast<Gdiplus::REAL>(element.size.y) * 0.6f,
                             Gdiplus::FontStyleRegular, Gdiplus::UnitPixel);
    Gdiplus::StringFormat format;
    if (element.draw_text_flags & ELEMENT_TEXT_CENTER) {
        format.SetAlignment(Gdiplus::StringAlignmentCenter);
    }
    Gdiplus::SolidBrush ink{Gdiplus::Color(kOpaqueBlack | element.fg_color)};
    const std::wstring wide = Widen(text);
    graphics.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &font, box, &format, &ink);
}

}  // namespace

GaugeElements::GaugeElements() = default;
GaugeElements::~GaugeElements() = default;

void GaugeElements::Build(GaugeInstance& gauge) {
    // Set before any early return, so Build runs once even when the root has no list.
    built_ = true;
    ELEMENT_STATIC_IMAGE* root = gauge.root();
    // A root with no list yields no elements, so Update never draws it.
    if (root == nullptr || root->header.next_element == nullptr) return;
    auto element = std::make_unique<Element>();
    element->header = &root->header;
    element->imageFlags = root->image_flags;
    element->pictures = ReadPictures(gauge.module(), root->header.resource_id, 1);
    elements_.push_back(std::move(element));
    AddChain(root->header.next_element, gauge);
}

// Copies every element of the list, each followed by its own chain.
void GaugeElements::AddChain(ELEMENT_HEADER** list, GaugeInstance& gauge) {
    for (; list != nullptr && *list != nullptr; ++list) {
        auto element = std::make_unique<Element>();
        ELEMENT_HEADER* original = *list;
        if (original->element_type == ELEMENT_TYPE_ICON) {
            element->icon =
                std::make_unique<ELEMENT_ICON>(*reinterpret_cast<ELEMENT_ICON*>(original));
            element->header = &element->icon->header;
            element->imageFlags = element->icon->image_flags;
            element->pictures =
                ReadPictures(gauge.module(), original->resource_id, element->icon->picture_count);
        } else if (original->element_type == ELEMENT_TYPE_STRING) {
            element->string =
                std::make_unique<ELEMENT_STRING>(*reinterpret_cast<ELEMENT_STRING*>(original));
            // One byte beyond max_string_length so a full-length text still ends in a terminator.
            element->buffer.assign(element->string->max_string_length + 1, '\0');
            element->string->string = element->buffer.data();
            element->header = &element->string->header;
        } else {
            // Other element types are dropped together with their chains, since AddChain is not
            // reached.
            continue;
        }
        // Points every copy at the host's gauge header.
        element->header->gauge_header = &gauge.header();
        elements_.push_back(std::move(element));
        // Depth first: each element is stored before its own chain, and this is also the draw
        // order and the index order of Text and Picture.
        AddChain(original->next_element, gauge);
    }
}

// Runs the element's callback; true when what it shows changed.
bool GaugeElements::Refresh(Element& element) {
    if (element.icon && element.icon->update_cb && element.icon->picture_count > 0) {
        const double value = element.icon->update_cb(element.icon.get());
        const double last = element.icon->picture_count - 1;
        // Example with picture_count 4: a callback value of 7.2 gives 3, 2.9 gives 2, and -1 or
        // NaN gives 0.
        const auto picture =
            static_cast<UINT32>(std::isnan(value) ? 0.0 : std::clamp(value, 0.0, last));
        element.icon->current_picture = picture;
        return std::exchange(element.shown, picture) != picture;
    }
    if (element.string && element.string->update_cb) {
        element.string->update_cb(element.string.get());
        // strnlen stops at the buffer's end even if the callback overwrote the terminator.
        const std::string text(element.buffer.data(),
                               strnlen(element.buffer.data(), element.buffer.size()));
        return std::exchange(element.text, text) != text;
    }
    return false;
}

void GaugeElements::Update(GaugeInstance& gauge) {
    const bool first = !built_;
    if (first) Build(gauge);
    bool changed = first;
    // Refresh comes first so every callback runs even after a change has been found.
    for (auto& element : elements_) changed = Refresh(*element) || changed;
    if (changed && !elements_.empty() && gauge.dc() != nullptr) Draw(gauge);
}

void GaugeElements::Draw(GaugeInstance& gauge) const {
    Gdiplus::Graphics graphics(gauge.dc());
    graphics.Clear(Gdiplus::Color(0, 0, 0, 0));
    for (const auto& element : elements_) {
        if (element->string) {
            DrawText(graphics, *element->string, element->text);
        } else if (element->shown < element->pictures.size()) {
            DrawPicture(graphics, element->pictures[element->shown], element->header->position,
                        element->imageFlags);
        }
    }
    gauge.root()->image_flags &= ~IMAGE_ON_SCREEN;
}

std::optional<std::string> GaugeElements::Text(std::size_t index) const {
    // The index counts elements in build order with the root at 0; it gives none for the root or
    // an icon.
    if (index >= elements_.size() || !elements_[index]->string) return {};
    return elements_[index]->text;
}

std::optional<UINT32> GaugeElements::Picture(std::size_t index) const {
    if (index >= elements_.size() || !elements_[index]->icon) return {};
    return elements_[index]->shown;
}

}  // namespace host
