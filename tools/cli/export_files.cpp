#include "export_files.h"

#include "files/export_forms.h"
#include "files/exports.h"

namespace velmox::cli {

namespace {

Export BuildExport(ExportKind kind) {
    switch (kind) {
    case ExportKind::Mfp:
        return MfpDataExport();
    case ExportKind::History:
        return TagHistoryExport();
    case ExportKind::SampleBox:
        return SampleCountExport();
    case ExportKind::ExitTimes:
        return ExitTimesExport();
    case ExportKind::FullDump:
        return FullDumpExport();
    }
    return {};
}

} // namespace

std::string ExportFileBytes(ExportKind kind, ExportFileFormat format) {
    const Export exported = BuildExport(kind);
    switch (format) {
    case ExportFileFormat::Text:
        return exported.text;
    case ExportFileFormat::Sylk:
        return SylkText(exported.table);
    case ExportFileFormat::Csv:
        return CsvText(exported.table);
    }
    return {};
}

} // namespace velmox::cli
