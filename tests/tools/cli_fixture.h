// Runs velmox-cli in-process and reads back what it wrote.
#pragma once

#include "tools/cli/cli.h"

#include "core/host.h"
#include "core/sim_state.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace velmox::test {

using Json = nlohmann::json;

struct CliResult {
    int status = -1;
    std::string out;
    std::string err;

    // The stdout lines, each parsed as one JSON object.
    std::vector<Json> Objects() const {
        std::vector<Json> objects;
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);)
            objects.push_back(Json::parse(line));
        return objects;
    }
    // The last object: the final report.
    Json Final() const {
        const std::vector<Json> objects = Objects();
        return objects.empty() ? Json() : objects.back();
    }
};

class CliTest : public ::testing::Test {
  protected:
    void SetUp() override { ProgramStartState(); }
    void TearDown() override {
        SetHost(nullptr);
        ProgramStartState();
    }

    // velmox-cli with exactly these arguments.
    CliResult RunRaw(const std::vector<std::string>& args) const {
        std::ostringstream out;
        std::ostringstream err;
        CliResult result;
        result.status = cli::RunCli(args, out, err, environment);
        result.out = out.str();
        result.err = err.str();
        return result;
    }
    // velmox-cli run with these options.
    CliResult Run(std::vector<std::string> options) const {
        options.insert(options.begin(), "run");
        return RunRaw(options);
    }

    // A clock that never moves, and stderr not a terminal, unless a test says otherwise.
    cli::CliEnvironment environment{false, [] { return std::int64_t{1'000'000'000}; },
                                    [] { return 0.0; }};
};

} // namespace velmox::test
