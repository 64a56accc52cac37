#pragma once

#include "platform/engine/scene/Template.h"

namespace Engine {

// The asset of a .glb file: a template whose root has the file's scene below it, with renderers for its meshes. Its
// parts are its meshes, materials, textures and clips; the clips' paths start at the root.
class Model : public Template {
public:
    using Template::Template;

    // Throws FormatError for a file that is cut or garbled, or that needs another file.
    static Ref<Model> Read(const Bytes& file, const std::string& name);

    std::vector<Ref<Asset>> Parts() const override { return mParts; }

private:
    friend class ModelReader;

    std::vector<Ref<Asset>> mParts;
};

}  // namespace Engine
