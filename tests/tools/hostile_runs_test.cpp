// Valid but extreme set-ups run to the end without a crash and report finite numbers.
#include "cli_fixture.h"

#include <cmath>

namespace velmox::test {
namespace {

using HostileRuns = CliTest;

// Every number in the object is finite (a NaN or infinity would be written as null).
void ExpectFiniteNumbers(const Json& j, const std::string& where) {
    if (j.is_number_float()) {
        EXPECT_TRUE(std::isfinite(j.get<double>())) << where;
    } else if (j.is_structured()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            ExpectFiniteNumbers(*it, where + "/" + (j.is_object() ? it.key() : "[]"));
    }
}

TEST_F(HostileRuns, ExtremeSetUpsRunToTheEnd) {
    const std::vector<std::vector<std::string>> setups = {
        {"--box", "10x10", "--wall", "--tube", "--molecules", "1000"},
        {"--box", "40x40", "--radius", "20", "--radius-two", "20", "--molecules", "1000",
         "--gravity", "100", "--wall", "--free-wall"},
        {"--max-speed", "1000", "--randomising-walls", "--wall", "--molecules", "300"},
        {"--max-speed", "0", "--gravity", "100", "--molecules", "500"},
        {"--box", "32767x32767", "--molecules", "1000", "--tube", "--recirculate"},
        {"--box", "32767x10", "--flow", "100,1", "--max-speed", "1000"},
        {"--molecules", "1", "--tube", "--recirculate", "--free-wall", "--wall-x", "20", "--hole",
         "300"},
        {"--speed-weights", "0,0,0,0,0,0,0,0,0,0", "--speed-weights-two",
         "1000,1000,1000,1000,1000,1000,1000,1000,1000,1000"},
        {"--molecules", "1000", "--species-one", "0", "--wall", "--tube", "--mfp", "--tag", "999"},
        {"--molecules", "1000", "--species-one", "1000", "--wall", "--flow", "0,0"},
        {"--mass-two", "1000", "--wall", "--free-wall", "--gravity", "100", "--radius-two", "20",
         "--wall-x", "80"},
        {"--hole", "0", "--wall", "--free-wall", "--randomising-walls", "--gravity", "100"},
    };
    for (std::vector<std::string> setup : setups) {
        std::string shown;
        for (const std::string& a : setup)
            shown += a + " ";
        SCOPED_TRACE(shown);
        setup.insert(setup.end(), {"--ticks", "300", "--seed", "77", "--every", "100"});
        const CliResult result = Run(setup);
        ASSERT_EQ(result.status, 0) << result.err;
        const std::vector<Json> objects = result.Objects();
        ASSERT_FALSE(objects.empty());
        for (const Json& object : objects) {
            ExpectFiniteNumbers(object, "");
            EXPECT_TRUE(object["mean_kinetic_energy"].is_number());
        }
        for (int i = 0; i < Sim.MoleculeCount; ++i) {
            ASSERT_TRUE(std::isfinite(Mol.X[i]) && std::isfinite(Mol.Y[i])) << i;
            ASSERT_TRUE(std::isfinite(Mol.Vx[i]) && std::isfinite(Mol.Vy[i])) << i;
        }
        ProgramStartState();
    }
}

} // namespace
} // namespace velmox::test
