#pragma once

#include <string>

namespace Orvik {

// Writes the package that turns one packed application's installed tree into another's, as `server`/<old>-<new>.zip,
// and then lists it in `server`/res_version.txt. Clients walk that list in order, so a new package must start where
// the list ends. What cannot be shipped is an Error that says why, and then nothing has been written.
void Diff(const std::string& oldApp, const std::string& newApp, const std::string& server);

}  // namespace Orvik
