// The texts with which the simulator answers string calculator codes, such as the aircraft's
// title for "(A:TITLE, string)". Panel thread only.
#pragma once

#include <map>
#include <string>

namespace host {

class CalculatorTexts {
  public:
    void Set(const std::string& code, std::string text);
    // The text of `code`, or null when the simulator gives that code no text.
    const char* Find(const std::string& code) const;

  private:
    std::map<std::string, std::string> texts_;
};

}  // namespace host
