/*
 * Gives a gauge its own copy of the module's gauge header, together with a parameter string the
 * instance owns. When the template's first element is a static image, the instance also gets a
 * copied root element with its own surface, in a one-entry element list. TakePicture copies that
 * surface only once the gauge has cleared the root's on-screen flag, and then sets the flag again.
 */
#include "host/gauge_instance.h"

#include "host/surfaces.h"

namespace host {

GaugeInstance::GaugeInstance(const GaugeEntry& entry, const LoadedModule& module,
                             GAUGEHDR& original, int surfaceWidth, int surfaceHeight)
    : entry_(entry), module_(module), original_(original), header_(original) {
    parameters_.assign(entry.parameter.begin(), entry.parameter.end());
    // The header's parameter pointer needs a terminated string, and `parameters_` is never resized
    // afterwards, so the pointer stays valid.
    parameters_.push_back('\0');
    header_.parameters = parameters_.data();
    header_.user_data = 0;
    ELEMENT_HEADER* templateRoot = original.elements_list ? original.elements_list[0] : nullptr;
    // With any other root the header keeps the module's element list, root_ stays null and dc() is
    // null.
    if (templateRoot != nullptr && templateRoot->element_type == ELEMENT_TYPE_STATIC_IMAGE) {
        root_ = std::make_unique<ELEMENT_STATIC_IMAGE>(
            *reinterpret_cast<ELEMENT_STATIC_IMAGE*>(templateRoot));
        root_->header.gauge_header = &header_;
        // The root starts out on screen, so no picture is taken until the gauge clears the flag.
        root_->image_flags |= IMAGE_ON_SCREEN;
        root_->hdc = CreateSurface(surfaceWidth, surfaceHeight);
        // elementList_[1] stays null and ends the list.
        elementList_[0] = &root_->header;
        header_.elements_list = elementList_;
    }
}

GaugeInstance::~GaugeInstance() {
    RemoveDeviceContext();
}

void GaugeInstance::RemoveDeviceContext() {
    if (root_ && root_->hdc) {
        DeleteSurface(root_->hdc);
        root_->hdc = nullptr;
    }
}

void GaugeInstance::Callback(SINT32 service) {
    if (header_.gauge_callback != nullptr) header_.gauge_callback(&header_, service, 0);
}

bool GaugeInstance::TakePicture() {
    // A root still marked on screen has no new picture to take.
    if (!root_ || (root_->image_flags & IMAGE_ON_SCREEN) != 0 || root_->hdc == nullptr) {
        return false;
    }
    picture_ = CopySurface(root_->hdc);
    ++pictureCount_;
    root_->image_flags |= IMAGE_ON_SCREEN;
    return true;
}

std::string GaugeInstance::SnapshotName() const {
    return entry_.parameter.empty() ? entry_.gauge : entry_.gauge + "-" + entry_.parameter;
}

}  // namespace host
