/*
 * Registers UIScrollView as a component, and adds no behaviour to it.
 */
#include "orvik/ui/widgets/UIScrollView.h"

#include "platform/engine/scene/Fields.h"

namespace Orvik {

const RegisterComponents<UIScrollView> kUIScrollView;

}  // namespace Orvik
