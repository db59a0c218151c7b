// libFuzzer target: any bytes as a simulation file. The reader must refuse what it
// cannot use and never crash; a file it accepts is read into the program, run for a
// few ticks, and written again, and what is written must be accepted too.
#include "core/host.h"
#include "core/run_tick.h"
#include "core/sim_state.h"
#include "files/headless_file_host.h"
#include "files/sim_file_io.h"
#include "files/sim_file_parse.h"
#include "files/sim_file_state.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace velmox;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QuietHost quiet;
    static const auto image = std::make_unique<SimFileImage>();
    static const auto again = std::make_unique<SimFileImage>();
    SetHost(&quiet);
    const std::span<const std::uint8_t> bytes(data, size);
    // With and without a tagged-history buffer the file has a different shape; a byte of
    // the version text that the reader does not look at chooses, so that each input is
    // read once.
    const bool history = size < 10 || (data[9] & 1) == 0;
    if (ParseSimulationFile(bytes, history, *image)) return 0;
    ProgramStartState();
    Sim.TagHistoryMemory = history ? 1 : 0;
    quiet.ClearEvents();
    HeadlessFileHost host;
    ApplySimulationFile(*image, host);
    // A few ticks of a small gas: what a tick does with the values read matters, not the
    // collision search of a crowd, whose cost grows with the square of its size.
    if (Sim.MoleculeCount <= 100)
        for (int tick = 0; tick < 2; ++tick)
            RunTick();
    if (const SimFileProblem problem =
            ParseSimulationFile(SimulationFileBytes(host), history, *again)) {
        std::fprintf(stderr, "written again, the file is refused: %s\n", problem.text.c_str());
        std::abort();
    }
    return 0;
}
