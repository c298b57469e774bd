// The label of a page-selection menu entry, filled afresh at every draw. Render threads.
#pragma once

#include <cwchar>

#include "rendering/drawing/selection.h"

class MenuLabel {
  public:
    // `text` of at most four characters; the selected entry gets the selection mark.
    MenuLabel(const wchar_t* text, bool selected) {
        std::wcsncpy(text_, text, kRoom - 1);
        text_[kRoom - 1] = L'\0';
        if (selected) SelectionMark(text_);
    }
    const wchar_t* text() const { return text_; }

  private:
    static constexpr std::size_t kRoom = 6;
    wchar_t text_[kRoom];
};
