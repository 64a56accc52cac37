/*
 * Joins the toolkit's scroll rect with Updatable, and adds nothing more.
 */
#pragma once

#include "orvik/ui/Updatable.h"
#include "platform/canvas/controls/ScrollRect.h"

namespace Orvik {

class UIScrollView : public Updatable<UI::ScrollRect> {};

}  // namespace Orvik
