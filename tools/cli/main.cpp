// velmox-cli: reproducible headless runs of the gas with measurements as JSON.
#include "cli.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    try {
        const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
        return velmox::cli::RunCli(args, std::cout, std::cerr, velmox::cli::ProcessEnvironment());
    } catch (const std::exception& e) {
        std::cerr << "velmox-cli: " << e.what() << '\n';
        return velmox::cli::ExitRunFailed;
    }
}
