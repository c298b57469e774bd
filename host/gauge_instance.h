// One gauge of the panel: the simulator's own copy of the module's gauge header and element
// list, its parameter string, and the drawing surface of its root element. Panel thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/elements.h"
#include "host/module_loader.h"
#include "host/panel_config.h"
#include "platform/gdiplus/image_pixels.h"
#include "platform/panel/service_codes.h"

namespace host {

class GaugeInstance {
  public:
    GaugeInstance(const GaugeEntry& entry, const LoadedModule& module, GAUGEHDR& original,
                  int surfaceWidth, int surfaceHeight);
    ~GaugeInstance();
    GaugeInstance(const GaugeInstance&) = delete;
    GaugeInstance& operator=(const GaugeInstance&) = delete;

    void Callback(SINT32 service);

    // Called after each pre-draw: when the gauge has marked its root element changed, takes
    // the new picture and marks it on screen again. True when a picture was taken.
    bool TakePicture();

    const GaugeEntry& entry() const { return entry_; }
    const LoadedModule& module() const { return module_; }
    GAUGEHDR& header() { return header_; }
    GAUGEHDR& original() { return original_; }
    ELEMENT_STATIC_IMAGE* root() { return root_.get(); }
    HDC dc() const { return root_ ? root_->hdc : nullptr; }

    // A display gauge draws into its surface: it kept an object of its own at connect.
    bool IsDisplay() const { return header_.user_data != 0 && dc() != nullptr; }
    // The last picture the gauge handed over, and how many it has handed over.
    const zel::gdiplus::Image& picture() const { return picture_; }
    int pictureCount() const { return pictureCount_; }
    // "<gauge>" or "<gauge>-<parameter>".
    std::string SnapshotName() const;

    // Takes the device context away (a gauge whose element has none).
    void RemoveDeviceContext();

    // The elements after the root, for a gauge that draws through elements.
    GaugeElements elements;

  private:
    GaugeEntry entry_;
    const LoadedModule& module_;
    GAUGEHDR& original_;
    GAUGEHDR header_;
    std::vector<char> parameters_;
    std::unique_ptr<ELEMENT_STATIC_IMAGE> root_;
    ELEMENT_HEADER* elementList_[2] = {nullptr, nullptr};
    zel::gdiplus::Image picture_;
    int pictureCount_ = 0;
};

}  // namespace host
