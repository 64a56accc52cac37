#pragma once

#include "orvik/ui/Updatable.h"
#include "platform/engine/graphics/TextMesh.h"

namespace Orvik {

// Gives a text that stands in the world a key. It is no script component, so a group has it only through AddUI.
class UITextMesh : public Updatable<Component> {
public:
    static void Describe(Fields<UITextMesh>& fields);

    void SetValue(const Value& value) override;

    // Unless one is given, that of its own object.
    Handle<TextMesh> textMesh;
};

}  // namespace Orvik
