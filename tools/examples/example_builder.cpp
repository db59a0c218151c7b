/*
 * Turns a parsed description into live program state by running the command-line set-up under a
 * temporary host and then adding the example's own lines. The order matters: the set-up places the
 * gas, the wall is removed, molecules are moved, and only then do the trails, grid and viewers go
 * on. Errors are thrown as DescriptionError; the previous host is then restored, but changes
 * already made to Sim and Mol are not undone.
 */
#include "example_builder.h"

#include "core/commands/command_ids.h"
#include "core/regions.h"
#include "core/sim_state.h"
#include "tools/cli/headless_host.h"
#include "tools/cli/option_values.h"
#include "tools/cli/run_options.h"
#include "tools/cli/setup.h"

#include <string>
#include <vector>

namespace velmox::examples {

namespace {

// The core's host for the time of the set-up; the previous one comes back after.
class HostForSetup {
  public:
    explicit HostForSetup(std::int64_t seed) : host_(seed), previous_(&CurrentHost()) {
        SetHost(&host_);
    }
    // Runs on a thrown DescriptionError too, so the core is not left pointing at a destroyed host.
    ~HostForSetup() { SetHost(previous_); }
    // The core holds the address of host_ inside this object, so a copy would restore the wrong
    // host or leave a stale pointer.
    HostForSetup(const HostForSetup&) = delete;
    HostForSetup& operator=(const HostForSetup&) = delete;

    cli::HeadlessHost& Host() { return host_; }
    // A menu command as the main window gets it, then what it posted.
    void Command(int command) {
        host_.SendCommand(Window::Main, command);
        host_.RunPosted();
    }

  private:
    cli::HeadlessHost host_;
    velmox::Host* previous_;
};

// Rebuilds a complete run command for the runner's own parser, so the options get the same checks
// as on the command line. Zero ticks are asked for because only the set-up is wanted.
cli::RunOptions SetupOptions(const ExampleDescription& description) {
    std::vector<std::string> args{"run"};
    args.insert(args.end(), description.setupArguments.begin(), description.setupArguments.end());
    args.insert(args.end(), {"--ticks", "0"});
    cli::RunOptions options;
    try {
        options = cli::ParseCommandLine(args).options;
    } catch (const cli::UsageError& e) {
        // Callers then have one error type to catch. The arguments no longer carry line numbers,
        // so the message names none.
        throw DescriptionError(std::string("set-up option ") + e.what());
    }
    if (!options.seed)
        throw DescriptionError("a seed is needed, so that every build makes the same file");
    return options;
}

void PlaceMolecules(const std::vector<MoleculeLine>& molecules) {
    for (const MoleculeLine& m : molecules) {
        // The parser could check the index only against MaxMolecules. In a gas of 200, index 199
        // passes here and 200 is refused. If an index is repeated, the last line wins.
        if (m.index >= Sim.MoleculeCount)
            throw DescriptionError("molecule " + std::to_string(m.index) + ": the gas has only " +
                                   std::to_string(Sim.MoleculeCount) + " molecules");
        Mol.X[m.index] = m.x;
        Mol.Y[m.index] = m.y;
        Mol.Vx[m.index] = m.vx;
        Mol.Vy[m.index] = m.vy;
        // Free paths start where the molecule now is.
        Mol.MfpStartX[m.index] = m.x;
        Mol.MfpStartY[m.index] = m.y;
    }
    if (molecules.empty()) return;
    BuildRegions(); // also pulls a molecule placed across an outer wall inside
    // Read back from Mol after BuildRegions, which may have moved the molecule from where its line
    // put it.
    if (Sim.TaggedMolecule >= 0 && Sim.TaggedMolecule < Sim.MoleculeCount) {
        Sim.TagLastX = Mol.X[Sim.TaggedMolecule];
        Sim.TagLastY = Mol.Y[Sim.TaggedMolecule];
    }
}

void SetUpViewers(const ExampleDescription& d) {
    // Distribution settings given without the viewer line are dropped without an error, unlike
    // traces, which BuildExample refuses.
    if (d.distributionViewer) {
        Sim.DistViewerOpen = 1;
        Sim.DistType = d.distType;
        Sim.DistAxis = d.distAxis;
        Sim.DistSpecies = d.distSpecies;
        Sim.DistAutoUpdate = d.autoUpdate ? 1 : 0;
    }
    if (d.timeViewer) {
        Sim.TimeViewerOpen = 1;
        Sim.TracesUnset = 0; // the traces below are the viewer's settings
        Sim.SampleEvery = d.sampleEvery;
        Sim.SampleCounter = 0;
        // The parser caps the number of traces, which keeps t inside the arrays. Traces not
        // described keep what the set-up left.
        for (std::size_t t = 0; t < d.traces.size(); ++t) {
            Sim.TraceQuantity[t] = d.traces[t].quantity;
            Sim.TraceSpecies[t] = d.traces[t].species;
            Sim.TraceCentre[t] = d.traces[t].centre;
            Sim.TraceHalfSpan[t] = d.traces[t].halfSpan;
            Sim.TraceStart[t] = TraceLength; // empty: the samples start with the example
        }
    }
}

} // namespace

ExampleWindows BuildExample(const ExampleDescription& d) {
    const cli::RunOptions options = SetupOptions(d);
    HostForSetup host(*options.seed);
    cli::ApplySetup(options, host.Host());
    if (d.removeWall) {
        // Checked before the command, since the command is a menu switch and would not take away a
        // wall that is not there.
        if (Sim.HoleInWall == 0) throw DescriptionError("remove-wall: the set-up has no wall");
        host.Command(command::HoleInWall); // off: the gas stays where it is
    }
    PlaceMolecules(d.molecules);
    if (d.track) {
        if (Sim.TagOne == 0) throw DescriptionError("track: no molecule is tagged (tag I)");
        host.Command(command::TrackIt);
    }
    if (d.trackAll) host.Command(command::TrackAll);
    if (d.grid) host.Command(command::Grid);
    if (!d.traces.empty() && !d.timeViewer)
        throw DescriptionError("trace: the traces need the time viewer (time-viewer X Y)");
    SetUpViewers(d);
    Sim.Running = d.running ? 1 : 0;

    ExampleWindows windows;
    windows.main = d.window;
    windows.boxWidth = Sim.ClientWidth;
    windows.boxHeight = Sim.ClientHeight;
    windows.distributionViewer = d.distributionViewer;
    windows.distributionViewerAt = d.distributionAt;
    windows.timeViewer = d.timeViewer;
    windows.timeViewerAt = d.timeViewerAt;
    return windows;
}

} // namespace velmox::examples
