// Splits one line of a dialog template's text into words, numbers, quoted texts and
// commas, for the parser.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmox::detail {

struct TemplateToken {
    enum class Kind { Word, Number, Text, Comma };
    Kind kind = Kind::Word;
    std::string text; // the word, or the text with its escapes resolved
    int number = 0;   // the value of a Number
};

// A fault in one line; the parser adds the line number.
class TemplateLineError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The tokens of a line, comments left out. A word that is a decimal integer becomes a
// Number; one out of the 16-bit range, an unterminated text or an unknown escape
// throws TemplateLineError.
std::vector<TemplateToken> TokenizeTemplateLine(std::string_view line);

} // namespace velmox::detail
