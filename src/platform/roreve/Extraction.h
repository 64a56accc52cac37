#pragma once

#include <string>

#include "platform/roreve/RoReve.h"

namespace RoReve {

// Works on several threads, and stops at the first error, which it throws.
void ExtractAll(const std::string& archivePath, const std::string& folder, RoReveProgress progress);
void ExtractOne(const std::string& archivePath, const std::string& name, const std::string& folder);

}  // namespace RoReve
