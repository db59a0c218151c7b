#include "verify_regions.h"

#include "host.h"
#include "regions.h"
#include "sim_state.h"
#include "species.h"

#include <cstdio>
#include <string>

namespace velmox {

namespace {

int Report(const std::string& text) {
    CurrentHost().ShowMessageBox(Window::Main, text, "Error!", BoxButtons::Ok,
                                 BoxIcon::Exclamation);
    return 1;
}

template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buffer[320];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Checks one region's list; returns 1 if it reported a fault.
int VerifyRegion(int r, const std::string& caller) {
    const int count = Sim.MoleculeCount;
    int m = Mol.RegionHead[r];
    // A head outside the arrays cannot be followed at all; it is reported as stuffed.
    if (m != NoLink && (m < 0 || m >= MaxMolecules))
        return Report(
            Format("Head Linked for region %d is stuffed\rCalled from %s", r, caller.c_str()));
    if (m != NoLink && Mol.RegionPrev[m] != NoLink)
        return Report(
            Format("First back link not NOLINK for region %d\rCalled from %s", r, caller.c_str()));
    if (m >= count)
        return Report(
            Format("Head Linked for region %d is stuffed\rCalled from %s", r, caller.c_str()));
    int prev = NoLink;
    int steps = 0;
    while (m != NoLink) {
        if (Mol.MoleculeRegion[m] != r)
            return Report(Format("Crossed Links for regions %d  and %d\rCalled from %s", r,
                                 Mol.MoleculeRegion[m], caller.c_str()));
        if (Mol.RegionPrev[m] != prev)
            return Report(
                Format("Bad back link %d  in region %d\rCalled from %s", m, r, caller.c_str()));
        prev = m;
        m = Mol.RegionNext[m];
        ++steps;
        if (steps >= 2 * count || m >= count || m < NoLink)
            return Report(
                Format("Linked list for region %d is stuffed\rCalled from %s", r, caller.c_str()));
    }
    return 0;
}

} // namespace

int VerifyRegions(std::string_view callerName) {
    const std::string caller(callerName);
    const int regions = GridColumns() * GridRows();
    int faults = 0;
    for (int r = 0; r < regions; ++r)
        faults += VerifyRegion(r, caller);
    const int n = LiveCount();
    for (int i = 0; i < n; ++i) {
        if (Mol.RegionNext[i] == i || Mol.RegionPrev[i] == i)
            faults += Report(
                Format("Self referenced link on atom %d\rCalled from %s", i, caller.c_str()));
    }
    return faults;
}

} // namespace velmox
