// The measurements of the viewers in a report: the entropies, the running mean of the
// wall pressures and the histograms asked for, from the same operations the viewers use.
#pragma once

#include "run_options.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace velmox::cli {

using Json = nlohmann::ordered_json;

// {"one", "two", "both"}, each {"spatial", "speed"} from ComputeEntropy with codes 9,
// 10 and 11 (by index whatever Two Species is).
Json EntropyObject();

// The running mean the Pressure dialog shows: {"left", "right", "top", "bottom",
// "dividing", "ticks"}, every value null until the ring has gathered a tick.
Json RunningMeanObject();

// One object per histogram asked for, in the order given, computed with Hold X off.
Json HistogramsArray(const std::vector<HistogramRequest>& requests);

// The traces that have a quantity, trace 0 first: quantity, name, species, sample box,
// TraceStart and the valid points.
Json TracesArray();

} // namespace velmox::cli
