/*
 * A Selectable that passes its clicks on to whatever listens to onClick, while it is usable.
 */
#pragma once

#include "platform/canvas/controls/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(PointerEventData& event) override;

    Event<> onClick;
};

}  // namespace Engine::UI
