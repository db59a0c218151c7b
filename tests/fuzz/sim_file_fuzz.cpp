// libFuzzer target: any bytes as a simulation file. The reader must refuse what it
// cannot use and never crash; a file it accepts is read into the program, run for a
// few ticks, and written again, and what is written must read back to the same bytes.
#include "core/host.h"
#include "core/run_tick.h"
#include "core/sim_state.h"
#include "files/headless_file_host.h"
#include "files/sim_file_format.h"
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
    // What the program writes it reads again, byte for byte. Only a number that the
    // ticks drove beyond what a file may hold (a speed that collisions multiplied, a sum
    // that overflowed) may refuse it; a count, a switch or the layout never.
    const std::vector<std::uint8_t> written = SimulationFileBytes(host);
    const SimFileProblem problem = ParseSimulationFile(written, history, *again);
    const auto says = [&](const char* what) {
        return problem.text.find(what) != std::string::npos;
    };
    if (problem && (says("it must lie within") || says("is not a finite number"))) return 0;
    if (problem || FormatSimulationFile(*again) != written) {
        std::fprintf(stderr, "written again, the file reads otherwise: %s\n",
                     problem ? problem.text.c_str() : "other bytes");
        std::abort();
    }
    return 0;
}
