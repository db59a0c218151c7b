#include "run_tick.h"

#include "boundaries.h"
#include "collisions.h"
#include "free_wall.h"
#include "host.h"
#include "numeric.h"
#include "pressure_rings.h"
#include "regions.h"
#include "sim_state.h"
#include "species.h"

#include <cstdio>

namespace velmox {

namespace {

// Which molecule image is selected while the molecules are visited in index order:
// the species image switches at SpeciesOneCount, the tagged image is selected for the
// tagged molecule and the species image again for the one after it.
struct SpriteChoice {
    Sprite species = Sprite::One;
    Sprite current = Sprite::One;
    int radius = 0;

    void Select(int i) {
        if (i == Sim.SpeciesOneCount && Sim.TwoSpecies != 0) {
            species = current = Sprite::Two;
            radius = Sim.DrawnRadiusTwo;
        }
        if (Sim.TagOne != 0 && i == Sim.TaggedMolecule)
            current = (i < Sim.SpeciesOneCount || (Sim.TubeOnHole != 0 && Sim.HoleInWall != 0))
                          ? Sprite::TaggedOne
                          : Sprite::TaggedTwo;
        if (Sim.TagOne != 0 && i == Sim.TaggedMolecule + 1) current = species;
    }
};

bool LeavesTrail(int i) {
    return (Sim.TagOne != 0 && Sim.TrackIt != 0 && i == Sim.TaggedMolecule) || Sim.TrackAll != 0;
}

void ReportBrokenLists(int i) {
    char text[128];
    std::snprintf(text, sizeof text,
                  "Number of molecules: %d\r\nProcessing #%d\r\n\r\nProgram will abort.",
                  static_cast<int>(Sim.MoleculeCount), i);
    CurrentHost().ShowMessageBox(Window::Main, text, "Data Structure Error!", BoxButtons::Ok,
                                 BoxIcon::Exclamation);
    CurrentHost().PostCommand(Window::Main, CommandQuit);
}

// Erases, moves, bounds, draws, files and collides molecule i. Returns false when the
// region lists turned out broken.
bool AdvanceMolecule(int i, SpriteChoice& sprite, const ContactDistances& contact, Host& host) {
    sprite.Select(i);
    host.BlitMolecule(sprite.current, sprite.radius, Mol.X[i], Mol.Y[i]);
    const bool trail = LeavesTrail(i);
    const int trailX = TruncToInt16(Mol.X[i]);
    const int trailY = TruncToInt16(Mol.Y[i]);

    MoveMolecule(i);
    if (trail) host.DrawTrail(trailX, trailY, TruncToInt16(Mol.X[i]), TruncToInt16(Mol.Y[i]));

    if (TreatBoundaries(i)) return true; // it left through the tube: nothing more to do
    host.BlitMolecule(sprite.current, sprite.radius, Mol.X[i], Mol.Y[i]);

    MoveToRegion(i, RegionOfPoint(Mol.X[i], Mol.Y[i], InteractionRadius(i)));
    if (Mol.RegionNext[i] == i || Mol.RegionPrev[i] == i) return false;
    if (!IsLink(Mol.RegionNext[i]) || !IsLink(Mol.RegionPrev[i])) return false;
    if (Sim.CollisionsOn != 0 && !CollideWithNeighbours(i, contact)) return false;
    if (Sim.SystemHog == 0) host.YieldBriefly();
    return true;
}

void PostRefreshes(Host& host) {
    if (Sim.Iconic != 0) host.PostPaint(Window::Main);
    if (Sim.DistViewerOpen != 0 && Sim.DistAutoUpdate != 0) host.PostPaint(Window::DistViewer);
    ++Sim.SampleCounter;
    if (Sim.TimeViewerOpen != 0 && Sim.SampleCounter == Sim.SampleEvery) {
        Sim.SampleCounter = 0;
        host.PostCommand(Window::TimeViewer, CommandRefresh);
    }
    if (Sim.EntropyInfoOpen != 0) host.PostCommand(Window::EntropyInfo, CommandRefresh);
    if (Sim.PressureInfoOpen != 0) host.PostCommand(Window::PressureInfo, CommandRefresh);
}

} // namespace

void RunTick() {
    Host& host = CurrentHost();
    if (Sim.MoleculeCount <= 0) {
        host.PostCommand(Window::Main, CommandParameters);
        return;
    }
    if (Sim.HoleInWall != 0 && Sim.TubeOnHole != 0 && Sim.TwoSpecies != 0)
        host.SendCommand(Window::Main, CommandTwoSpecies);

    host.BeginTickDrawing();
    SpriteChoice sprite;
    sprite.radius = Sim.DrawnRadiusOne;
    const ContactDistances contact = ComputeContactDistances();
    Sim.GravityPerTick = Sim.GravitySetting / 100.0;
    StartTickRings();

    // The count falls while the loop runs when molecules leave through the tube; the
    // molecule moved into a freed slot is not treated again in this tick.
    for (int i = 0; i < LiveCount(); ++i) {
        if (!AdvanceMolecule(i, sprite, contact, host)) {
            ReportBrokenLists(i);
            break;
        }
    }

    PostRefreshes(host);
    host.EndTickDrawing();
    if (Sim.StepsLeft == 1) host.SetMenuItemText(CommandRun, "&Run");
    if (Sim.StepsLeft > 0) --Sim.StepsLeft;
    if (Sim.StepsLeft < 0) Sim.StepsLeft = 0;
    Sim.Time = Increment32(Sim.Time);
    Sim.PressureTicks = Increment32(Sim.PressureTicks);
    SettleFreeWall();
    UpkeepRings();
    MoveFreeWall();
}

} // namespace velmox
