// The forms an export table is written in: SYLK spreadsheet text for the clipboard, tab-
// separated lines of text, and CSV for files.
#pragma once

#include "export_table.h"

#include <string>

namespace velmox {

// SYLK: the header "ID;PVELMOX\r\nF;DG3G10\r\n", then one "C;X<column>;Y<row>;K<value>\r\n"
// record per cell that is not empty, row by row from row 1 and column 1, heading rows
// first; text values in double quotes, numbers bare as formatted; last "E\r\n".
std::string SylkText(const ExportTable& table);

// Every heading row and record as one line, its cells separated by tabs and the line
// ended by "\r\n": pasted into a spreadsheet, each cell lands in a column of its own.
std::string TabbedText(const ExportTable& table);

// CSV as RFC 4180 has it: a header row with the names of the constants and the columns,
// then one line per record, lines ended by "\r\n". Numbers are written without the
// padding of their fixed widths; a field holding a comma, a double quote or a line break
// is quoted, its quotes doubled. Empty when the table has no records to save.
std::string CsvText(const ExportTable& table);

} // namespace velmox
