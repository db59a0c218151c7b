#include "resources/dialog_templates/template_tokens.h"

#include <charconv>

namespace velmox::detail {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Words run up to a blank, a comma, a quote or a comment.
bool EndsWord(char c) {
    return IsBlank(c) || c == ',' || c == '"' || c == '#';
}

// Reads the quoted text that starts at line[pos] and leaves pos after its closing quote.
std::string ReadText(std::string_view line, std::size_t& pos) {
    std::string text;
    ++pos; // the opening quote
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') return text;
        if (c != '\\') {
            text += c;
            continue;
        }
        if (pos >= line.size()) break;
        const char escaped = line[pos++];
        switch (escaped) {
        case '"':
            text += '"';
            break;
        case '\\':
            text += '\\';
            break;
        case 'n':
            text += '\n';
            break;
        default:
            throw TemplateLineError(std::string("unknown escape '\\") + escaped + "' in text");
        }
    }
    throw TemplateLineError("text without its closing quote");
}

// A Number token when the word is a decimal integer, otherwise a Word token.
TemplateToken MakeWord(std::string_view word) {
    TemplateToken token;
    token.text = std::string(word);
    const bool negative = word.size() > 1 && word.front() == '-';
    const std::string_view digits = negative ? word.substr(1) : word;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return token;
    long long value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (fault != std::errc() || end != word.data() + word.size() || value < -32768 || value > 32767)
        throw TemplateLineError("number " + token.text + " is outside -32768 to 32767");
    token.kind = TemplateToken::Kind::Number;
    token.number = static_cast<int>(value);
    return token;
}

} // namespace

std::vector<TemplateToken> TokenizeTemplateLine(std::string_view line) {
    std::vector<TemplateToken> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        const char c = line[pos];
        if (IsBlank(c)) {
            ++pos;
        } else if (c == '#') {
            break;
        } else if (c == ',') {
            tokens.push_back({TemplateToken::Kind::Comma, ",", 0});
            ++pos;
        } else if (c == '"') {
            tokens.push_back({TemplateToken::Kind::Text, ReadText(line, pos), 0});
        } else {
            const std::size_t start = pos;
            while (pos < line.size() && !EndsWord(line[pos]))
                ++pos;
            tokens.push_back(MakeWord(line.substr(start, pos - start)));
        }
    }
    return tokens;
}

} // namespace velmox::detail
