#pragma once

#include "platform/engine/scene/Template.h"
#include "support/runtime/TempFolder.h"

// The running game into which inputs come: the built-in resources, the managers and the UI root, on a manual clock.
namespace Fuzz::Stage {

void SetUp();

const Testing::TempFolder& Folder();
// How many have been logged since the last call.
int TakeErrors();

// An instance under the UI root.
Engine::SceneObject& Show(const Engine::Template& shown);
// After the last frame, gathers what would be drawn.
void Step(int frames = 1);
// Destroys whatever has come onto the stage, or gone from there into the pool.
void Clear();

}  // namespace Fuzz::Stage
