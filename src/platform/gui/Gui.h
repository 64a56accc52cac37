#pragma once

// The immediate-mode GUI: call these in a component's OnGUI, in every frame in which the controls are to show. They
// lie over everything else, and follow the first touch and the typed text. A frame without a call costs nothing.
//
// Lengths are pixels, and places count from the screen's upper left corner. Controls go one below the other, from the
// corner of the innermost Area, ScrollView or Window, or of the screen. They are told apart by their order in the pass.

#include <string>
#include <string_view>

#include "platform/engine/math/Geometry.h"

namespace Gui {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;

inline constexpr Color kWhite{1, 1, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kYellow{1, 1, 0, 1},
    kCyan{0, 1, 1, 1};

// Without a width a control takes the rest of the line; a button in a Row, only what its caption needs.
// Without a height it takes what its text needs.
struct Size {
    float width = 0;
    float height = 0;
};

// Colours the controls that follow. Every pass starts white.
void SetColor(Color color);
// Whether a button was pressed or a text edited so far in this pass.
bool Changed();

void Space(float pixels);
// Darkens a part of the screen, and takes no room.
void Shade(Rect area);

// These wrap their lines. The first two understand <color=...> tags, each within one line.
void Label(std::string_view text, float width = 0);
void Box(std::string_view text, float width = 0);
void PlainBox(std::string_view text, float width = 0);

// True in the pass in which the touch leaves it.
bool Button(const std::string& caption, Size size = {});

enum class Echo { Plain, Masked };
void TextField(std::string& text, Size size = {});
// Takes several lines.
void TextArea(std::string& text, Size size = {}, Echo echo = Echo::Plain);

// Holds the controls that are made while it exists.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
};

// Its controls stand side by side. It holds no further Scope.
class Row : Scope {
public:
    Row();
    ~Row();
};

// What would lie beyond the screen is cut off.
class Area : Scope {
public:
    explicit Area(Rect area);
    ~Area();
};

// Fills the rest of what it is in. The vertical bar always shows, the horizontal one when it is needed.
class ScrollView : Scope {
public:
    explicit ScrollView(Vector2& position);
    ~ScrollView();
};

// Grows to hold its controls, and is dragged by any point outside them; `place` follows.
class Window : Scope {
public:
    Window(int id, Rect& place, const std::string& title);
    ~Window();
};

}  // namespace Gui
