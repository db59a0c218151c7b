#include "export_forms.h"

#include <string_view>

namespace velmox {

namespace {

// A SYLK text value: a semicolon inside a field is written twice.
void AppendSylkText(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        out += c;
        if (c == ';') out += ';';
    }
    out += '"';
}

void AppendSylkRow(std::string& out, const ExportRow& row, int y) {
    int x = 0;
    for (const ExportCell& cell : row) {
        ++x;
        if (cell.kind == ExportCell::Kind::Empty) continue;
        AppendFormatted(out, "C;X%d;Y%d;K", x, y);
        if (cell.kind == ExportCell::Kind::Text)
            AppendSylkText(out, cell.text);
        else
            out += cell.text;
        out += "\r\n";
    }
}

void AppendTabbedRow(std::string& out, const ExportRow& row) {
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (c > 0) out += '\t';
        out += row[c].text;
    }
    out += "\r\n";
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field) {
        out += c;
        if (c == '"') out += '"';
    }
    out += '"';
}

void AppendCsvCell(std::string& out, const ExportCell& cell) {
    AppendCsvField(out, cell.kind == ExportCell::Kind::Number ? Trimmed(cell.text)
                                                              : std::string_view(cell.text));
}

} // namespace

std::string SylkText(const ExportTable& table) {
    std::string out = "ID;PVELMOX\r\nF;DG3G10\r\n";
    int y = 0;
    for (const ExportRow& row : table.heading)
        AppendSylkRow(out, row, ++y);
    for (const ExportRow& row : table.rows)
        AppendSylkRow(out, row, ++y);
    out += "E\r\n";
    return out;
}

std::string TabbedText(const ExportTable& table) {
    std::string out;
    for (const ExportRow& row : table.heading)
        AppendTabbedRow(out, row);
    for (const ExportRow& row : table.rows)
        AppendTabbedRow(out, row);
    return out;
}

std::string CsvText(const ExportTable& table) {
    if (!table.HasRecords()) return {};
    std::string out;
    bool first = true;
    const auto separate = [&] {
        if (!first) out += ',';
        first = false;
    };
    for (const auto& constant : table.constants) {
        separate();
        AppendCsvField(out, constant.first);
    }
    for (const std::string& name : table.columns) {
        separate();
        AppendCsvField(out, name);
    }
    out += "\r\n";

    const std::size_t width = table.constants.size() + table.columns.size();
    for (const ExportRow& row : table.rows) {
        std::size_t fields = 0;
        for (const auto& constant : table.constants) {
            if (fields++ > 0) out += ',';
            AppendCsvCell(out, constant.second);
        }
        for (const ExportCell& cell : row) {
            if (fields++ > 0) out += ',';
            AppendCsvCell(out, cell);
        }
        // Every line has as many fields as the header.
        for (; fields < width; ++fields)
            if (fields > 0) out += ',';
        out += "\r\n";
    }
    return out;
}

} // namespace velmox
