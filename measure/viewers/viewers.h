// The modeless measurement viewers. Each command that opens one does nothing while its
// open flag is set; each viewer sets and clears its flag itself and keeps its handle
// for the message loop and the run driver's refresh requests.
#pragma once

namespace velmox {

// The Distribution Viewer (menu command 23).
void OpenDistViewer();
// The Entropy dialog (menu command 51).
void OpenEntropyInfo();
// The Pressure dialog (menu command 50).
void OpenPressureInfo();
// The Functions of time viewer (menu command 54).
void OpenTimeViewer();

// Command id of the Distribution Viewer's plot context menu item "Show theoretical curve".
inline constexpr int CommandTheoryCurve = 70;

} // namespace velmox
