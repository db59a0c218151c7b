// Functions of time: up to eight traces of 200 samples each (Mol.TraceStore), each with
// its quantity, species selection and sample-box flag (the Trace... arrays of Sim). While
// the Functions of time viewer is open a sample is taken every SampleEvery ticks: every
// trace with a quantity moves its history one place towards the past and appends the
// present value. Point 199 is the newest; the valid points of trace t run from
// TraceStart[t] to 199.
#pragma once

#include "core/sim_state.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace velmox {

// Quantity codes: 0 "None" (not sampled) to 23, the index of the list text.
inline constexpr int TraceQuantityCount = 24;
inline constexpr int TraceNone = 0;

// The list text of a quantity code ("None", "Mean K-Energy", ...); empty for others.
std::string_view TraceQuantityName(int code);

// Whether the sample box restricts the quantity (codes 1 to 3 and 8).
bool QuantityUsesSampleBox(int code);

// Whether the species selection picks the molecules the quantity measures (codes 1 to 6,
// 8, 19 and 20).
bool QuantityUsesSpecies(int code);

// The present value of trace t's quantity with its species selection and sample-box
// flag, or nothing where the quantity gives no value: the running means (11, 12) before
// the ring has gathered two ticks, and the tagged molecule's quantities (13 to 18) when
// there is no live tagged molecule (TaggedMolecule -1 after it left through the tube).
std::optional<double> TraceValue(int t);

// Takes one sample of every trace that has a quantity, traces 0 to 7 in order. A value
// that cannot be had repeats the newest point. When any trace was sampled, the present
// Time is kept as the time of the newest point.
void SampleTraces();

// The Time at which point j of the traces was sampled, or nothing when it is not known
// (samples taken before a simulation file was read, or never taken).
std::optional<std::int32_t> TraceSampleTime(int j);

// The program's name of trace t's colour: "Black", "Red", "Green", "Blue", "Yellow",
// "Magenta", "Cyan", "Grey".
std::string_view TraceColourName(int t);

// Empties trace t (TraceStart = 200); its points and settings stay.
void ClearTrace(int t);

// The first initialisation of the traces: TracesUnset = 0, every trace without a
// quantity, species One, no sample box, empty, shown, range 0 to 1000; CurrentTrace = 0.
void InitTraces();

// The species buttons of the viewer (and the species command after Two Species
// changed), for CurrentTrace: with Two Species off Two and Both are refused (the viewer
// beeps) and One is taken instead. A change of the selection empties the trace.
struct SpeciesChoice {
    int code = SpeciesCodeOne; // the selection now held
    bool refused = false;
};
SpeciesChoice ChooseTraceSpecies(int code);

} // namespace velmox
