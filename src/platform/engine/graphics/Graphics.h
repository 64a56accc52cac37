#pragma once

#include "platform/engine/graphics/Material.h"
#include "platform/engine/graphics/Mesh.h"
#include "platform/engine/graphics/RenderTexture.h"

namespace Engine {

class Camera;

// Making pictures, through the current GraphicsDevice. Without one, nothing here draws.
namespace Graphics {

// Draws the scene as it stands: every enabled camera, then the overlay. The result, of the screen's size, is good
// until the next call. Call it between two frames, and only when somebody is going to look.
const RenderTexture& DrawScreen();

// Draws one camera, enabled or not, into its target texture. Throws when it has none.
void Render(Camera& camera);

// Lets the cameras draw a mesh that has no scene object, in this frame's picture only.
void DrawMesh(Mesh& mesh, Vector3 position, Quaternion rotation, Material& material, int layer = 0);

constexpr int kEveryPass = -1;

// Stretches `source` over `destination`: as it is, or as the main texture of one or every pass of a material.
// Throws RangeError for a pass that the material's shader does not have.
void Blit(const Texture& source, RenderTexture& destination);
void Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass = kEveryPass);

}  // namespace Graphics
}  // namespace Engine
