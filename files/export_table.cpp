#include "export_table.h"

#include <cstdarg>
#include <cstdio>

namespace velmox {

namespace {

void AppendFormattedList(std::string& out, const char* format, std::va_list args) {
    std::va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length <= 0) return;
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(length) + 1);
    std::vsnprintf(out.data() + start, static_cast<std::size_t>(length) + 1, format, args);
    out.resize(start + static_cast<std::size_t>(length));
}

} // namespace

ExportCell TextCell(std::string_view text) {
    return {ExportCell::Kind::Text, std::string(text)};
}

ExportCell NumberCell(std::string text) {
    return {ExportCell::Kind::Number, std::move(text)};
}

std::string Formatted(const char* format, ...) {
    std::string out;
    std::va_list args;
    va_start(args, format);
    AppendFormattedList(out, format, args);
    va_end(args);
    return out;
}

void AppendFormatted(std::string& out, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    AppendFormattedList(out, format, args);
    va_end(args);
}

} // namespace velmox
