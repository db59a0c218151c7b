// The program's resources compiled in from resources/: the menu and the icon.
#pragma once

namespace velmox {

inline constexpr const char* GasMenuName = "GasMenu";
inline constexpr int ProgramIconId = 2;

// Registers the menu "GasMenu" and icon 2 with the windowing layer. Returns false if a
// resource does not parse (a build fault).
bool RegisterProgramResources();

} // namespace velmox
