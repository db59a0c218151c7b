// What a run reports: one JSON object with the gas's measurements, and the CSV dump of
// the molecules.
#pragma once

#include "collision_tally.h"
#include "run_options.h"
#include "tick_loop.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ostream>

namespace velmox::cli {

using Json = nlohmann::ordered_json;

// What a report needs beyond the program-wide state.
struct ReportContext {
    const RunOptions* options = nullptr;
    std::int64_t seed = 0; // calendar seconds the reset seeded from
    bool final = false;    // the object that ends the output
    RunStatus status = RunStatus::Completed;
    bool mfp = false;                      // report the mean-free-path sums (MFP Calcs on)
    bool tagged = false;                   // report the tagged molecule (Tag One on)
    const CollisionTally* tally = nullptr; // with mfp
    int squareRootWarnings = 0;
};

// The measurements of the present state: counts, means by ComputeMeans, the time
// average of the five wall pressures, the wall, the transport counters, the exit times
// and, when asked for, the mean-free-path sums and the tagged molecule.
Json BuildReport(const ReportContext& context);

// The resolved set-up (the switches and values the options produced), for the final object.
Json DescribeSetup();

// Writes "index,species,x,y,vx,vy" and one row per live molecule, numbers in their
// shortest form that reads back to the same double.
void WriteMoleculeDump(std::ostream& out);

} // namespace velmox::cli
