#pragma once

#include <string>

namespace Orvik {

// The defaults that every game gets: data/ of the source tree that this program was built in.
std::string DataFolder();

// Makes an installable application of a game's folder, laid over `data`:
//
//   app.zip    the application package: the start-screen picture and, for a packed install, base.zip
//   assets/    the packaged data folder: settings, languages and, for a raw install, the scrambled scripts and bundles
//   builtin    the first scene and the built-in resources
//   base.zip   the installed tree, which a server offers for a net install
//
// The same input gives the same bytes. Faults in the game are an Error, one a line with its file and place, and then
// nothing has been written.
void Pack(const std::string& game, const std::string& app, const std::string& data = DataFolder());

}  // namespace Orvik
