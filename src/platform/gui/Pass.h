#pragma once

#include "platform/gui/Gui.h"
#include "platform/gui/InputFeed.h"
#include "platform/gui/Overlay.h"

namespace Gui {

// One frame of the GUI library. It is opened by the frame's first control and closed after the last OnGUI; the library
// and its font are loaded by the first control of all.
class Pass {
public:
    static Pass& Current();

    // Moves to where the next control goes, and gives a name for it that stays when its caption changes.
    std::string NextControl();

    // What the controls leave for those after them.
    struct Flow {
        Color color = kWhite;
        bool changed = false;
        bool inRow = false;
        bool rowHasControl = false;
        float gapInRow = 0;
        int controls = 0;
    };
    Flow flow;

private:
    Pass();
    void Open();
    void Close();

    Overlay mOverlay;
    InputFeed mInput;
    bool mIsOpen = false;
};

}  // namespace Gui
