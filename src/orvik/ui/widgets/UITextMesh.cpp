/*
 * Shows a value as text in a TextMesh.
 */
#include "orvik/ui/widgets/UITextMesh.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UITextMesh> kUITextMesh;

void UITextMesh::Describe(Fields<UITextMesh>& fields) {
    fields.Base<Updatable>()("textMesh", &UITextMesh::textMesh);
}

void UITextMesh::SetValue(const Value& value) {
    // The search is repeated with each value until it finds one, which is then kept.
    if (!textMesh) textMesh = GetComponent<TextMesh>();
    if (textMesh) textMesh->SetText(value.ToString());
}

}  // namespace Orvik
