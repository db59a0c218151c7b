// Strict conversions of option texts to numbers, and the one-line messages that name
// an option, the range it accepts and the value it was given.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmox::cli {

// A wrong command line: the message is one line, without the program name.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole text as a decimal integer (an optional leading minus, digits only), or
// nothing when the text is anything else or does not fit in 64 bits.
std::optional<std::int64_t> ToWholeNumber(std::string_view text);

// The whole text as a finite decimal number ("2", "2.5", "1e3"), or nothing; NaN and
// infinities are refused.
std::optional<double> ToFiniteNumber(std::string_view text);

// The text split at every separator; empty fields are kept, so "1,,2" gives three.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);

// The value quoted for a message: control characters shown as '?', long texts cut.
std::string Quoted(std::string_view text);

// "<option>: expected <expectation>, got <quoted value>".
[[noreturn]] void RejectValue(std::string_view option, std::string_view expectation,
                              std::string_view value);

// "a whole number from <low> to <high>".
std::string WholeRange(std::int64_t low, std::int64_t high);

// The value as a whole number from low to high, or a UsageError naming the option.
std::int64_t WholeInRange(std::string_view option, std::string_view value, std::int64_t low,
                          std::int64_t high);

// The value as a finite number from low to high, or a UsageError naming the option.
double NumberInRange(std::string_view option, std::string_view value, double low, double high);

} // namespace velmox::cli
