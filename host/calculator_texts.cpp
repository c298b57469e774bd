/*
 * Maps calculator codes to texts by exact string; a pointer from Find stays valid until the next
 * Set of the same code replaces that string.
 */
#include "host/calculator_texts.h"

namespace host {

void CalculatorTexts::Set(const std::string& code, std::string text) {
    texts_[code] = std::move(text);
}

const char* CalculatorTexts::Find(const std::string& code) const {
    auto found = texts_.find(code);
    return found == texts_.end() ? nullptr : found->second.c_str();
}

}  // namespace host
