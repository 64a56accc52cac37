/*
 * Installs small views and atlases as bundles made up on the spot, shows the views on one panel,
 * and turns taps, pixels and recorded events into values that a test can compare. ShowView builds
 * on AddView and hands over the live view. Time moves only by explicit steps, so Click also steps
 * the clock past the button's pause, and TakeEvents empties the record it reads.
 */
#include "support/ui/UiTest.h"

#include <fmt/core.h>

#include "orvik/ui/AtlasFolder.h"
#include "orvik/ui/widgets/UIMsgClickable.h"
#include "platform/runtime/Text.h"

namespace Orvik {
namespace {

constexpr double kBetweenClicks = 0.4;

// The first match decides: a clickable gives the text of its arguments, a component or object its
// name, and an array its elements joined by commas. Nested arrays leave no brackets, so [1, [2,
// 3]] becomes "1, 2, 3".
std::string TextOf(const Value& param) {
    if (const auto* clickable = param.As<UIMsgClickable>()) return TextOf(clickable->Arguments());
    if (const auto* component = param.As<Component>()) return component->Name();
    if (const auto* object = param.As<SceneObject>()) return object->Name();
    const auto* arguments = param.If<Value::Array>();
    if (!arguments) return param.ToString();
    std::vector<std::string> texts;
    for (const Value& argument : *arguments) texts.push_back(TextOf(argument));
    return Text::Join(texts, ", ");
}

}  // namespace

UiTest::UiTest() {
    AddManager(Ui());
    Ui().AddCanvasPanel(kPanel, 0);
    // To a button, the clock's zero is its last click.
    StepSeconds(kBetweenClicks);
    RecordLuaEvents();
}

void UiTest::AddView(const std::string& name, std::string_view children, const std::string& fields,
                     const Names& needs) {
    // Doubled braces are fmt's way to print one. Fields of "a": 1 give {"type": "UIView", "a": 1},
    // and the comma is added here, so `fields` must not begin with one.
    AddBundle(name,
              fmt::format(R"({{"rect": {{}}, "components": [{{"type": "UIView"{}}}], "children": [{}]}})",
                          fields.empty() ? "" : ", " + fields, children),
              needs);
}

UIView& UiTest::ShowView(std::string_view children, const Names& needs) {
    // The counter gives each view its own bundle name, ui_view_1, then ui_view_2, so one test can
    // show several.
    const std::string name = fmt::format("ui_view_{}", ++mViews);
    AddView(name, children, "", needs);
    if (!Ui().ShowView(kPanel, name, true)) throw Error(Text::Join(TakeErrors(), "\n"));
    std::ignore = TakeLuaEvents();
    Step();
    return Require(Ui().GetView(name));
}

void UiTest::AddAtlas(const std::string& word, const std::map<std::string, Color>& sprites, int size) {
    const std::string name = std::string(AtlasFolder::kPrefix) + word;
    FileTree pictures;
    // Each sprite is a square picture, filled with its colour, that goes through the real packer,
    // so the bundle has the packer's own layout.
    for (const auto& [sprite, color] : sprites) pictures[sprite + ".png"] = Text::ToBytes(Png(size, size, color));
    Contents files;
    for (const auto& [path, content] : AtlasFolder::Pack(name, pictures)) files[path] = Text::AsText(content);
    AddFiles(name, files);
}

void UiTest::Click(const Component& component, Vector2 local) const {
    Tap(component, local);
    StepSeconds(kBetweenClicks);
}

Color32 UiTest::PixelAt(const Component& component, Vector2 local) {
    const Vector2 point = ScreenPointOf(component, local);
    return Shoot().At(ToInt(point.x), ToInt(point.y));
}

std::vector<std::string> UiTest::TakeEvents() {
    std::vector<std::string> texts;
    for (const auto& [key, param] : TakeLuaEvents()) {
        const std::string text = TextOf(param);
        // An event whose parameter has no text, such as an empty array, is listed by its key
        // alone, without brackets.
        texts.push_back(text.empty() ? key.ToString() : fmt::format("{}({})", key.ToString(), text));
    }
    return texts;
}

}  // namespace Orvik
