// What the program leaves behind when it crashes.
#pragma once

#include <string>

// From now on a fatal signal writes "crash-<seconds since 1970>.txt" into the disk folder, then ends the program as
// it would have. The report holds the signal and a backtrace but no memory, so no password can be in it.
void InstallCrashHandler(const std::string& folder);
