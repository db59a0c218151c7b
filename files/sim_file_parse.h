// Reading a simulation file's bytes into the staging copy, checking everything.
#pragma once

#include "files/sim_file_image.h"

#include <cstdint>
#include <span>
#include <string>

namespace velmox {

// Why a file is refused; Kind::None when it is not.
struct SimFileProblem {
    enum class Kind : std::uint8_t {
        None,
        CannotOpen,   // the file could not be opened or read
        WrongVersion, // it does not start with "Version 3"
        Invalid,      // it is cut short, or a count or value is out of its range
    };
    Kind kind = Kind::None;
    std::string text; // what is wrong, in a few words ("the gravity setting is ...")

    explicit operator bool() const { return kind != Kind::None; }
};

// Parses a whole file into image and checks it: the version text, every count and the
// values whose ranges the program relies on, and that no section runs past the end
// (anything after the last section is ignored). tagHistoryMemory says whether the
// reading program keeps a tagged history, which decides whether section 9 is there.
// On a problem the image is partly filled and must not be used.
SimFileProblem ParseSimulationFile(std::span<const std::uint8_t> bytes, bool tagHistoryMemory,
                                   SimFileImage& image);

} // namespace velmox
