// The Distribution Viewer's picture: the histogram the settings ask for, computed from
// the present state and drawn into an off-screen picture.
#pragma once

#include "shell/platform/types.h"

namespace velmox {

// Colours of the picture. The equilibrium curve has a colour that no bar or line uses.
inline constexpr platform::Colour BarColour = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour MeanLineColour = platform::Rgb(255, 0, 0);
inline constexpr platform::Colour SpeciesOneLineColour = platform::Rgb(0, 255, 0);
inline constexpr platform::Colour SpeciesTwoLineColour = platform::Rgb(255, 255, 0);
inline constexpr platform::Colour CurveColour = platform::Rgb(255, 0, 255);

struct DistPicture {
    int binCount = 50; // bars drawn
    int barWidth = 6;  // pixels per bar
    double meanKineticEnergy = 0.0;
};

// Computes the histogram of DistType, DistAxis, DistSpecies, DistHoldX and DistSampleBox,
// takes DistCountScale from it unless DistHoldY is set, and draws into the memory
// context (width x height pixels): white background with a black frame and floor line,
// blue bars or grid cells, the red zero line of the velocity axis, the red rms-speed or
// mean-energy line (green and yellow ones for each species with Both and two species),
// and the equilibrium curve when DistTheoryCurve is set. Returns what was drawn and the
// mean kinetic energy of the selection.
DistPicture DrawDistribution(platform::DcHandle memory, int width, int height);

} // namespace velmox
