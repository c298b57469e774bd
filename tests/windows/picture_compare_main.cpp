// picture-compare: compares a picture drawn under Wine with the Linux build's picture of the
// same frame.
//   picture-compare [--limit N] [--blur S] [--distance D] [--drop P] WINE.png LINUX.png
// Prints one line with the numbers; exits 0 when the largest group of different pixels has at
// most N pixels (kGroupLimit unless given), 1 when it has more or the sizes differ, 2 when a
// file cannot be read. --blur and --distance set the tolerance, for measuring it.
#include <cstdlib>
#include <iostream>
#include <string>

#include "tests/windows/picture_diff.h"

int main(int argc, char** argv) {
    int limit = windows_run::kGroupLimit;
    windows_run::Tolerance tolerance;
    int first = 1;
    for (; first + 1 < argc && std::string(argv[first]).rfind("--", 0) == 0; first += 2) {
        const std::string option = argv[first];
        const double value = std::atof(argv[first + 1]);
        if (option == "--limit") limit = static_cast<int>(value);
        if (option == "--blur") tolerance.blur = value;
        if (option == "--distance") tolerance.colourDistance = static_cast<int>(value);
        if (option == "--drop") tolerance.textDrop = static_cast<int>(value);
    }
    if (argc - first != 2) {
        std::cerr << "usage: picture-compare [--limit N] [--blur S] [--distance D] [--drop P] "
                     "WINE.png LINUX.png\n";
        return 2;
    }
    const auto a = windows_run::ReadPng(argv[first]);
    const auto b = windows_run::ReadPng(argv[first + 1]);
    if (a.argb.empty() || b.argb.empty()) {
        std::cerr << "picture-compare: cannot read "
                  << (a.argb.empty() ? argv[first] : argv[first + 1]) << "\n";
        return 2;
    }
    const auto difference = windows_run::Compare(a, b, tolerance);
    if (!difference.sameSize) {
        std::cout << argv[first] << ": size " << a.width << " x " << a.height << ", expected "
                  << b.width << " x " << b.height << "\n";
        return 1;
    }
    const bool same = difference.largestGroup <= limit;
    std::cout << argv[first] << ": " << difference.differentPixels
              << " different pixels, largest group " << difference.largestGroup << " at ("
              << difference.groupX << ", " << difference.groupY << ")" << (same ? "" : "  DIFFERS")
              << "\n";
    return same ? 0 : 1;
}
