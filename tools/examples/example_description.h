// The readable description of an example simulation (resources/examples/*.txt): what
// the example sets up, as a person would set it up in the window program.
//
// One instruction a line, words separated by blanks, "#" to the end of a line a
// comment. Lines whose first word is one of the words below belong to the example;
// every other line is a set-up option of `velmox-cli run` written without its dashes
// ("molecules 200", "box 500x300", "seed 7", "wall"), range-checked as the runner
// checks it. The gas is set up from those options first, as the runner sets it up;
// the example's own lines then act on the gas placed:
//
//   window X Y                  the main window's frame at screen position X, Y (50 50)
//   remove-wall                 the dividing wall and its hole go; the gas stays where
//                               the wall kept it
//   molecule I X Y VX VY        molecule I at X, Y with velocity VX, VY (pixels and
//                               pixels per tick, y downwards as the box stores them)
//   track                       the tagged molecule draws its trail (Track it)
//   track-all                   every molecule draws its trail (Track All)
//   grid                        the display grid is shown
//   distribution-viewer X Y     the Distribution Viewer open at screen position X, Y
//   distribution TYPE AXIS SPECIES
//                               what it shows: speed, velocity, energy or position;
//                               x, y or grid; one, two or both
//   auto-update                 the viewer redraws after every tick
//   time-viewer X Y             the Functions of time viewer open at X, Y
//   sample-every N              a sample every N ticks, 1 to 100
//   trace QUANTITY SPECIES CENTRE HALF-SPAN
//                               the next trace (black, red, ... in order): quantity code
//                               1 to 23, species one, two or both, the value drawn at
//                               mid-height and half the range drawn
//   running                     saved running: the example runs as soon as it is read
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmox::examples {

// A description that cannot be used: the message names the line and what is wrong.
class DescriptionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct ScreenPosition {
    int x = 0;
    int y = 0;
};

struct MoleculeLine {
    int index = 0;
    double x = 0, y = 0, vx = 0, vy = 0;
};

struct TraceLine {
    std::int16_t quantity = 0; // 1..23
    std::int16_t species = 9;  // selection code 9, 10 or 11
    double centre = 0;
    double halfSpan = 0;
};

struct ExampleDescription {
    // The runner's set-up options, dashes restored: {"--molecules", "200", "--wall"}.
    std::vector<std::string> setupArguments;

    ScreenPosition window{50, 50};
    bool removeWall = false;
    std::vector<MoleculeLine> molecules;
    bool track = false;
    bool trackAll = false;
    bool grid = false;

    bool distributionViewer = false;
    ScreenPosition distributionAt;
    std::int16_t distType = 5;    // 5 speed, 6 velocity, 7 energy, 8 position
    std::int16_t distAxis = 2;    // 2 x, 3 y, 4 grid
    std::int16_t distSpecies = 9; // selection code
    bool autoUpdate = false;

    bool timeViewer = false;
    ScreenPosition timeViewerAt;
    std::int16_t sampleEvery = 1;
    std::vector<TraceLine> traces; // at most 8

    bool running = false;
};

// Reads a description; throws DescriptionError for a line it cannot use. The set-up
// options are only collected here: the runner's parser checks them.
ExampleDescription ParseDescription(std::string_view text);

} // namespace velmox::examples
