// The manual pages against the programs: every option that --help lists has an entry,
// no option is described that the programs do not take, and every field of a final
// report of velmox-cli is explained.
#include "shell/program_arguments.h"
#include "tools/cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmox {
namespace {

// The page's source with the escapes of option names taken out: "\%\-\-one\-species"
// reads "--one-species".
std::string PageText(const char* page) {
    std::ifstream in(std::string(VELMOX_MAN_DIR) + "/" + page);
    EXPECT_TRUE(in) << page;
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string text;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const std::string_view rest = std::string_view(source).substr(i);
        if (rest.starts_with("\\%")) {
            i += 1;
        } else if (rest.starts_with("\\-")) {
            text += '-';
            i += 1;
        } else if (rest.starts_with("\\f") && rest.size() > 2) {
            i += 2; // a font change: \fB, \fI, \fR, \fP
        } else {
            text += source[i];
        }
    }
    return text;
}

std::set<std::string> LongOptions(const std::string& text) {
    static const std::regex option("--[a-z][a-z0-9-]*[a-z0-9]");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// The options that have an entry of their own: those on the tag line of a .TP.
std::set<std::string> DescribedOptions(const std::string& text) {
    std::set<std::string> found;
    std::istringstream lines(text);
    bool tagLine = false;
    for (std::string line; std::getline(lines, line);) {
        if (tagLine) found.merge(LongOptions(line));
        tagLine = line == ".TP";
    }
    return found;
}

bool HasWord(const std::string& text, const std::string& word) {
    const std::regex whole("(^|[^A-Za-z0-9_])" + word + "([^A-Za-z0-9_]|$)");
    return std::regex_search(text, whole);
}

void CollectKeys(const nlohmann::json& value, std::set<std::string>& keys) {
    if (value.is_object()) {
        for (const auto& [key, inner] : value.items()) {
            keys.insert(key);
            CollectKeys(inner, keys);
        }
    } else if (value.is_array()) {
        for (const auto& inner : value)
            CollectKeys(inner, keys);
    }
}

std::string RunCliText(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    cli::RunCli(args, out, err, cli::ProcessEnvironment());
    return out.str();
}

TEST(ManualPages, VelmoxCliDescribesExactlyTheOptionsItTakes) {
    const std::string page = PageText("velmox-cli.1");
    const std::set<std::string> taken =
        LongOptions(RunCliText({"--help"}) + RunCliText({"run", "--help"}));
    ASSERT_GT(taken.size(), 25u); // the help texts were read
    const std::set<std::string> described = DescribedOptions(page);
    for (const std::string& option : taken)
        EXPECT_TRUE(described.count(option)) << option << " has no entry in velmox-cli.1";
    for (const std::string& option : LongOptions(page))
        EXPECT_TRUE(taken.count(option))
            << "velmox-cli.1 describes " << option << ", which velmox-cli does not take";
}

TEST(ManualPages, VelmoxCliExplainsEveryFieldOfAFullReport) {
    const std::string page = PageText("velmox-cli.1");
    // The optional objects appear with --mfp and --tag; the tube brings exit times.
    const std::string report = RunCliText(
        {"run", "--ticks", "50", "--seed", "3", "--mfp", "--tag", "0", "--tube", "--quiet"});
    const nlohmann::json object = nlohmann::json::parse(report);
    std::set<std::string> keys;
    CollectKeys(object, keys);
    ASSERT_TRUE(keys.count("mfp") && keys.count("tagged") && keys.count("setup"));
    for (const std::string& key : keys)
        EXPECT_TRUE(HasWord(page, key)) << "the report field " << key << " is not in velmox-cli.1";
}

TEST(ManualPages, VelmoxDescribesExactlyTheOptionsItTakes) {
    const std::string page = PageText("velmox.1");
    const std::set<std::string> taken = LongOptions(ProgramHelpText("/usr/share/velmox"));
    ASSERT_GE(taken.size(), 3u);
    const std::set<std::string> described = DescribedOptions(page);
    for (const std::string& option : taken)
        EXPECT_TRUE(described.count(option)) << option << " has no entry in velmox.1";
    for (const std::string& option : LongOptions(page))
        EXPECT_TRUE(taken.count(option))
            << "velmox.1 describes " << option << ", which velmox does not take";
    EXPECT_TRUE(HasWord(page, "FILE.SIM"));
}

} // namespace
} // namespace velmox
