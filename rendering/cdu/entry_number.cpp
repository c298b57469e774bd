#include "rendering/cdu/entry_number.h"

#include <charconv>
#include <limits>

namespace {

// Beyond this an exponent only decides between an infinity and a zero.
constexpr long long kExponentLimit = 1'000'000'000;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::size_t at() const { return at_; }
    char Peek(std::size_t ahead = 0) const {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
    }
    void Skip(std::size_t count = 1) { at_ += count; }
    // The digits from here, with how many of them lead as zeros.
    std::size_t TakeDigits(std::size_t* leadingZeros) {
        std::size_t count = 0;
        bool leading = true;
        for (; IsDigit(Peek()); Skip()) {
            leading = leading && Peek() == '0';
            if (leading) ++*leadingZeros;
            ++count;
        }
        return count;
    }

  private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The exponent's value, held within the limit; the reader stays put when no digit follows the
// "e" and its sign.
long long TakeExponent(Reader& reader) {
    const char sign = reader.Peek(1);
    const std::size_t signLength = sign == '+' || sign == '-' ? 1 : 0;
    if (!(reader.Peek() == 'e' || reader.Peek() == 'E') || !IsDigit(reader.Peek(1 + signLength))) {
        return 0;
    }
    reader.Skip(1 + signLength);
    long long exponent = 0;
    for (; IsDigit(reader.Peek()); reader.Skip()) {
        if (exponent < kExponentLimit) exponent = exponent * 10 + (reader.Peek() - '0');
    }
    return sign == '-' ? -exponent : exponent;
}

}  // namespace

double ParseEntryNumber(std::string_view text) {
    Reader reader(text);
    while (IsBlank(reader.Peek())) reader.Skip();
    const bool negative = reader.Peek() == '-';
    if (negative || reader.Peek() == '+') reader.Skip();
    const std::size_t start = reader.at();
    std::size_t integerZeros = 0;
    std::size_t fractionZeros = 0;
    const std::size_t integerDigits = reader.TakeDigits(&integerZeros);
    std::size_t fractionDigits = 0;
    if (reader.Peek() == '.') {
        reader.Skip();
        fractionDigits = reader.TakeDigits(&fractionZeros);
    }
    if (integerDigits + fractionDigits == 0) return 0.0;
    const long long exponent = TakeExponent(reader);

    double value = 0.0;
    // The unsigned number as from_chars reads it; the sign was taken above.
    const auto read = std::from_chars(text.data() + start, text.data() + reader.at(), value);
    if (read.ec == std::errc::result_out_of_range) {
        // The power of ten of the first non-zero digit tells an overflow from an underflow.
        const long long significant = static_cast<long long>(integerDigits - integerZeros);
        const long long lead =
            significant > 0 ? significant - 1 : -static_cast<long long>(fractionZeros) - 1;
        value = lead + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}
