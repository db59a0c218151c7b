/*
 * Reads a description line by line into an ExampleDescription, without touching the simulation.
 * Each non-blank line becomes a Line, whose accessors check its words and throw DescriptionError
 * with the line number and key. Apply then picks the field from the first word. Words it does not
 * know are passed on as set-up options, so their values are checked later by the runner's parser.
 * For repeated single settings the last line wins, while molecules and traces accumulate.
 */
#include "example_description.h"

#include "core/sim_state.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace velmox::examples {

namespace {

// The runner's options that are about the run, not about the set-up.
const std::set<std::string, std::less<>> RunOnlyOptions = {"ticks", "every", "dump", "quiet"};

// Word 0 is the key and values count from 1. There must be at least one word, because Key takes
// the first unchecked; ParseDescription skips empty lines for this reason.
class Line {
  public:
    Line(int number, std::vector<std::string> words) : number_(number), words_(std::move(words)) {}

    const std::string& Key() const { return words_.front(); }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw DescriptionError("line " + std::to_string(number_) + " (" + Key() + "): " + problem);
    }
    // Call this before reading values: a missing word would otherwise surface as std::out_of_range
    // from at(), without the line number.
    void Expect(std::size_t values, const char* what) const {
        if (words_.size() != values + 1) Fail(std::string("expected ") + what);
    }
    int Whole(std::size_t i, int low, int high) const {
        const std::string& w = words_.at(i);
        int value = 0;
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // The end test demands that the whole word was used, so "12px" fails instead of reading as
        // 12. A number too large for int is reported through error.
        if (error != std::errc{} || end != w.data() + w.size() || value < low || value > high)
            Fail("\"" + w + "\" is not a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high));
        return value;
    }
    double Number(std::size_t i) const {
        const std::string& w = words_.at(i);
        double value = 0;
        const auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
        // from_chars accepts "inf" and "nan" as doubles, hence the finite test. Exponents are
        // fine: "1e3" is 1000.
        if (error != std::errc{} || end != w.data() + w.size() || !std::isfinite(value))
            Fail("\"" + w + "\" is not a number");
        return value;
    }
    // One of the names, as its code.
    std::int16_t Choice(std::size_t i,
                        std::initializer_list<std::pair<const char*, int>> names) const {
        // The match is exact, capitals included, so "X" is not "x".
        for (const auto& [name, code] : names)
            if (words_.at(i) == name) return static_cast<std::int16_t>(code);
        std::string known;
        for (const auto& [name, code] : names)
            known += (known.empty() ? "" : ", ") + std::string(name);
        Fail("\"" + words_.at(i) + "\" is not one of " + known);
    }
    std::int16_t Species(std::size_t i) const {
        return Choice(
            i, {{"one", SpeciesCodeOne}, {"two", SpeciesCodeTwo}, {"both", SpeciesCodeBoth}});
    }
    // Checks the word count itself, so callers need no Expect of their own. Negative positions are
    // allowed, within the signed 16-bit range.
    ScreenPosition Position() const {
        Expect(2, "a screen position X Y");
        return {Whole(1, -32768, 32767), Whole(2, -32768, 32767)};
    }
    const std::vector<std::string>& Words() const { return words_; }

  private:
    int number_;
    std::vector<std::string> words_;
};

void Apply(const Line& line, ExampleDescription& d) {
    const std::string& key = line.Key();
    if (key == "window") {
        d.window = line.Position();
    } else if (key == "remove-wall") {
        line.Expect(0, "no value");
        d.removeWall = true;
    } else if (key == "molecule") {
        line.Expect(5, "I X Y VX VY");
        d.molecules.push_back({line.Whole(1, 0, MaxMolecules - 1), line.Number(2), line.Number(3),
                               line.Number(4), line.Number(5)});
    } else if (key == "track") {
        line.Expect(0, "no value");
        d.track = true;
    } else if (key == "track-all") {
        line.Expect(0, "no value");
        d.trackAll = true;
    } else if (key == "grid") {
        line.Expect(0, "no value");
        d.grid = true;
    } else if (key == "distribution-viewer") {
        d.distributionViewer = true;
        d.distributionAt = line.Position();
    } else if (key == "distribution") {
        line.Expect(3, "TYPE AXIS SPECIES");
        d.distType =
            line.Choice(1, {{"speed", 5}, {"velocity", 6}, {"energy", 7}, {"position", 8}});
        d.distAxis = line.Choice(2, {{"x", 2}, {"y", 3}, {"grid", 4}});
        d.distSpecies = line.Species(3);
    } else if (key == "auto-update") {
        line.Expect(0, "no value");
        d.autoUpdate = true;
    } else if (key == "time-viewer") {
        d.timeViewer = true;
        d.timeViewerAt = line.Position();
    } else if (key == "sample-every") {
        line.Expect(1, "N");
        d.sampleEvery = static_cast<std::int16_t>(line.Whole(1, 1, 100));
    } else if (key == "trace") {
        line.Expect(4, "QUANTITY SPECIES CENTRE HALF-SPAN");
        // Tested before the push, so a line too many is refused. A trace's place in the vector
        // becomes its trace number in SetUpViewers, which makes the order of the lines
        // significant.
        if (d.traces.size() == TraceCount) line.Fail("at most 8 traces");
        const TraceLine trace{static_cast<std::int16_t>(line.Whole(1, 1, 23)), line.Species(2),
                              line.Number(3), line.Number(4)};
        if (!(trace.halfSpan > 0)) line.Fail("the half-span must be above 0");
        d.traces.push_back(trace);
    } else if (key == "running") {
        line.Expect(0, "no value");
        d.running = true;
    } else if (RunOnlyOptions.contains(key)) {
        line.Fail("an option of the run, not of the set-up");
    } else {
        // The line "box 500x300" becomes the two arguments "--box" and "500x300". A misspelt
        // example word also ends up here and is left to the runner's parser.
        d.setupArguments.push_back("--" + key);
        d.setupArguments.insert(d.setupArguments.end(), line.Words().begin() + 1,
                                line.Words().end());
    }
}

} // namespace

ExampleDescription ParseDescription(std::string_view text) {
    ExampleDescription description;
    std::istringstream lines{std::string(text)};
    std::string raw;
    // Blank and comment lines are counted too, so the numbers in messages match those in a text
    // editor.
    for (int number = 1; std::getline(lines, raw); ++number) {
        // The cut is made wherever the sign stands, even inside a word: "grid#on" reads as "grid".
        if (const std::size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream wordStream(raw);
        std::vector<std::string> words;
        // Extraction skips all white space, including the carriage return left at the end of lines
        // in Windows text files.
        for (std::string w; wordStream >> w;)
            words.push_back(w);
        if (!words.empty()) Apply(Line(number, std::move(words)), description);
    }
    return description;
}

} // namespace velmox::examples
