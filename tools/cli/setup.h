// Putting the gas a command line asks for into the program-wide state.
#pragma once

#include "headless_host.h"
#include "run_options.h"

#include "files/headless_file_host.h"
#include "files/sim_file_image.h"

namespace velmox::cli {

// Starts from the program's start state, gives the box its size as the window's first
// size does (placing a first gas), applies the options in the order the window program's
// commands would be used (so that dependent switches follow each other as they do there)
// and resets the gas. The reset seeds from the host's clock; the host must be installed
// and carries out the commands that the set-up sends and posts.
void ApplySetup(const RunOptions& options, HeadlessHost& host);

// --load: starts from the program's start state with the checked file applied through
// `files` (which keeps the window places and colours for a later save), then applies
// the options given, in the same order, to that state. No reset of its own: only one
// the commands ask for (a new molecule count, a new box, the wall switched on).
void ApplyLoadedSetup(const SimFileImage& file, const RunOptions& options, HeadlessHost& host,
                      HeadlessFileHost& files);

} // namespace velmox::cli
