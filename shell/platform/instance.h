// One running instance of the program per user and display.
#pragma once

#include <string_view>

namespace velmox::platform {

// Claims the program's instance lock (a file lock in the user's runtime directory).
// False when another process holds it; the lock goes with the process that held it,
// however it ends. It is held until ReleaseSingleInstance or the end of the process.
bool ClaimSingleInstance(std::string_view name);
void ReleaseSingleInstance();

} // namespace velmox::platform
