// Simulation files read and written without windows: a program that has its first box
// and gas, a recording file host, a folder of its own per case, and a snapshot of the
// whole program-wide state to tell whether anything changed.
#pragma once

#include "core/box_size.h"
#include "core/host.h"
#include "core/reset.h"
#include "core/sim_state.h"
#include "files/headless_file_host.h"
#include "files/sim_file_io.h"
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace velmox::test {

// The headless file host, recording what the reader asks of the program around it.
class RecordingFileHost final : public SimFileHost {
  public:
    void SendCommand(int command) override {
        commands.push_back(command);
        inner.SendCommand(command);
    }
    void SetMenuCheck(int item, bool checked) override { marks[item] = checked; }
    void MoveMainWindow(const FileRect& rect) override {
        calls.push_back("move main");
        inner.MoveMainWindow(rect);
    }
    FileRect MainWindowRect() override { return inner.MainWindowRect(); }
    void CloseViewer(FileViewer v) override {
        calls.push_back(Name("close", v));
        inner.CloseViewer(v);
    }
    void ReinitialiseViewer(FileViewer v) override {
        calls.push_back(Name("reinitialise", v));
        inner.ReinitialiseViewer(v);
    }
    void OpenViewer(FileViewer v) override {
        calls.push_back(Name("open", v));
        inner.OpenViewer(v);
    }
    void MoveViewer(FileViewer v, const FileRect& rect) override {
        calls.push_back(Name("move", v));
        inner.MoveViewer(v, rect);
    }
    FileRect ViewerRect(FileViewer v) override { return inner.ViewerRect(v); }
    ColourTable& Colours() override { return inner.Colours(); }
    void RebuildSprites() override { calls.push_back("sprites"); }
    void RepaintBox() override { calls.push_back("repaint"); }

    static std::string Name(const char* what, FileViewer v) {
        return std::string(what) +
               (v == FileViewer::Distributions ? " distributions" : " functions of time");
    }

    HeadlessFileHost inner;
    std::vector<int> commands;
    std::vector<std::string> calls;
    std::map<int, bool> marks;
};

// Every byte of the program-wide state and of the colour table.
struct StateBytes {
    std::vector<unsigned char> sim, mol;
    ColourTable colours{};

    static StateBytes Of(SimFileHost& host) {
        StateBytes s;
        s.sim.resize(sizeof(SimState));
        s.mol.resize(sizeof(MoleculeArrays));
        std::memcpy(s.sim.data(), &Sim, sizeof(SimState));
        std::memcpy(s.mol.data(), &Mol, sizeof(MoleculeArrays));
        s.colours = host.Colours();
        return s;
    }
    bool operator==(const StateBytes&) const = default;
};

class SimFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        ProgramStartState();
        quiet.SetClock(1'000'000'000);
        SetHost(&quiet);
        folder = fs::temp_directory_path() /
                 (std::string("velmox-simfile-") +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                  std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // A program as it stands after its window's first size.
        SetBoxSize(500, 300);
        ResetGas();
        quiet.ClearEvents();
    }
    void TearDown() override {
        SetHost(nullptr);
        ProgramStartState();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path file = folder / name;
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    static std::vector<std::uint8_t> Contents(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The boxes shown, as "caption: text".
    std::vector<std::string> Boxes() const {
        std::vector<std::string> shown;
        for (const HostEvent& e : quiet.Events())
            if (e.kind == HostEvent::Kind::Box)
                shown.push_back(std::string(e.Caption()) + ": " + std::string(e.Text()));
        return shown;
    }

    QuietHost quiet;
    RecordingFileHost host;
    std::filesystem::path folder;
};

} // namespace velmox::test
