// The elements of a gauge that draws through elements, as the panel system works them for one
// gauge of the panel: its own copies of the icon and string records behind the root, the
// pictures of their bitmaps, and the gauge's picture, drawn into the root's device context
// whenever an element changes. Gauges whose root has no elements after it are left alone.
// Panel thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdiplus/image_pixels.h"
#include "platform/panel/element_records.h"

namespace host {

class GaugeInstance;

class GaugeElements {
  public:
    GaugeElements();
    ~GaugeElements();
    GaugeElements(const GaugeElements&) = delete;
    GaugeElements& operator=(const GaugeElements&) = delete;

    // Runs every element's callback; when a picture or a text changed, or at the first call,
    // draws the gauge anew and marks its root element changed.
    void Update(GaugeInstance& gauge);

    // Elements in chain order, the root first; 0 before the first update and for a gauge
    // without elements after its root.
    std::size_t size() const { return elements_.size(); }
    // The text of the string element at `index` as of the last update; none for other kinds.
    std::optional<std::string> Text(std::size_t index) const;
    // The picture an icon element at `index` showed at the last update; none for other kinds.
    std::optional<UINT32> Picture(std::size_t index) const;

  private:
    struct Element;

    void Build(GaugeInstance& gauge);
    void AddChain(ELEMENT_HEADER** list, GaugeInstance& gauge);
    bool Refresh(Element& element);
    void Draw(GaugeInstance& gauge) const;

    std::vector<std::unique_ptr<Element>> elements_;
    bool built_ = false;
};

}  // namespace host
