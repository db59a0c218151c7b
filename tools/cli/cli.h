// velmox-cli as a function: the whole program between its arguments and its exit
// status, so that tests can run it in-process.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <span>
#include <string>

namespace velmox::cli {

// What the program takes from its surroundings.
struct CliEnvironment {
    bool stderrIsTerminal = false;
    std::function<std::int64_t()> calendarSeconds; // the clock a run without --seed uses
    std::function<double()> steadySeconds;         // drives the progress bar
};

// The surroundings of the real program: the calendar clock, a steady clock and
// whether file descriptor 2 is a terminal.
CliEnvironment ProcessEnvironment();

// Exit statuses.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitRunFailed = 1; // the simulation failed or output could not be written
inline constexpr int ExitUsage = 2;     // wrong command line

// Runs velmox-cli with the arguments after the program name: the reports go to out,
// progress, notes and error messages to err. Returns the exit status. Uses and leaves
// the program-wide simulation state as the run ended; installs its own host for the
// run and puts the previous one back.
int RunCli(std::span<const std::string> args, std::ostream& out, std::ostream& err,
           const CliEnvironment& environment);

} // namespace velmox::cli
