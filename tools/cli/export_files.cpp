/*
 * Turns one export request into the contents of a file. BuildExport picks the builder for the
 * kind, and the Export it returns carries both a text and a table. The chosen format then decides
 * which is used: the text as it stands, or the table written as SYLK or CSV.
 */
#include "export_files.h"

#include "files/export_forms.h"
#include "files/exports.h"
#include "files/viewer_exports.h"

namespace velmox::cli {

namespace {

DistributionKind DistributionOf(HistogramKind kind) {
    switch (kind) {
    case HistogramKind::Speed:
        return DistributionKind::Speed;
    case HistogramKind::Vx:
        return DistributionKind::VelocityX;
    case HistogramKind::Vy:
        return DistributionKind::VelocityY;
    case HistogramKind::Energy:
        return DistributionKind::Energy;
    case HistogramKind::X:
        return DistributionKind::PositionX;
    case HistogramKind::Y:
        return DistributionKind::PositionY;
    case HistogramKind::Grid:
        // Grid shares the return after the switch, which is also the answer for a value outside
        // the enumeration.
        break;
    }
    return DistributionKind::Grid;
}

// The first histogram asked for, with Hold X off as every histogram of the reports.
DistributionRequest FirstHistogram(const RunOptions& options) {
    DistributionRequest request;
    // With no histogram asked for, the request keeps its own default values; front() on an empty
    // list would be undefined.
    if (options.histograms.empty()) return request;
    const HistogramRequest& h = options.histograms.front();
    request.kind = DistributionOf(h.kind);
    request.species = h.species;
    request.sampleBox = h.sampleBox ? 1 : 0;
    return request;
}

Export BuildExport(ExportKind kind, const RunOptions& options) {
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
    case ExportKind::Histogram:
        return DistributionExport(FirstHistogram(options));
    case ExportKind::Traces:
        return TracesExport();
    }
    // Reached only by a kind outside the enumeration, which yields an empty export.
    return {};
}

} // namespace

std::string ExportFileBytes(ExportKind kind, const RunOptions& options) {
    const Export exported = BuildExport(kind, options);
    switch (options.exportFormat) {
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
