// The selection mark of a list entry. Any thread.
#pragma once

#include <span>

// Writes "*" directly after the text in `label` (a terminated wide text), when the label has
// room for it and its terminator.
void SelectionMark(std::span<wchar_t> label);
