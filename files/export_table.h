// The table every export is built as: rows of cells, each a text or a number already
// formatted as the export writes it. The spreadsheet form (SYLK), the tab-separated text
// and the CSV file are all written from it (export_forms.h).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmox {

struct ExportCell {
    enum class Kind { Empty, Text, Number };
    Kind kind = Kind::Empty;
    // A number's text as its format gave it, fixed widths with their leading spaces.
    std::string text;
};
using ExportRow = std::vector<ExportCell>;

ExportCell TextCell(std::string_view text);
ExportCell NumberCell(std::string text);

// printf formatting into a string of whatever length the values need.
std::string Formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same, appended to out.
void AppendFormatted(std::string& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

struct ExportTable {
    // Rows above the data in the spreadsheet form: titles, the time, column headings.
    std::vector<ExportRow> heading;
    // The records, one row each, in the spreadsheet form right below the heading.
    std::vector<ExportRow> rows;
    // For the CSV file: the names of the record's columns, and values that hold for the
    // whole table (the time of the export, say), which lead every record as columns of
    // their own. A table without column names has no records to save.
    std::vector<std::string> columns;
    std::vector<std::pair<std::string, ExportCell>> constants;

    bool HasRecords() const { return !columns.empty(); }
};

} // namespace velmox
