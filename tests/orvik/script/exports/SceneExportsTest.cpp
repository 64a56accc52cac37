/*
 * Builds, searches, copies and destroys scene objects from Lua, then checks the error for a
 * component that needs a rectangle. Everything is asserted inside the chunks without stepping a
 * frame, so the changes have to take effect at once.
 */
#include "support/script/ScriptTest.h"

namespace Orvik {
namespace {

using SceneExports = ScriptTest;

TEST_F(SceneExports, AScriptBuildsSearchesAndDestroysObjects) {
    StartScripts();
    // The child sits at (5, 6) + (0, 1) = (5, 7). While it is inactive GetComponentInChildren
    // passes it over unless the second argument is true. The copy keeps the name, so Find returns
    // it once the original is destroyed. GetChild counts from 0, so index 1 is out of range for
    // one child.
    Lua(R"(
        local panel, child = Engine.SceneObject.New("panel"), Engine.SceneObject.New("child")
        local rect = panel:AddComponent(typeof(Engine.RectTransform))
        rect.anchoredPosition = Vector2.New(5, 6)
        child.transform:SetParent(rect, false)
        child.transform.localPosition = Vector3.up
        assert(child.transform.position == Vector3.New(5, 7, 0) and rect.rect.size == Vector2.New(100, 100))

        local script = child:AddComponent(typeof(Engine.ScriptComponent))
        child:SetActive(false)
        assert(script.sceneObject == child and script.name == "child" and not script.isActiveAndEnabled)
        assert(child:GetComponent(typeof(Engine.Behaviour)) == script and child:GetComponent("Behaviour") == script)
        assert(not panel:GetComponentInChildren(typeof(Engine.Behaviour)))
        assert(panel:GetComponentInChildren(typeof(Engine.Behaviour), true) == script)
        assert(script:GetComponentInParent(typeof(Engine.RectTransform)) == rect)

        local copy = panel:Instantiate()
        panel:Destroy()
        assert(not IsAlive(script) and Engine.SceneObject.Find("panel") == copy and copy.transform.childCount == 1)
        assert(not pcall(copy.transform.GetChild, copy.transform, 1) and not pcall(copy.transform.Destroy, copy.transform))
        assert(not pcall(copy.AddComponent, copy, typeof(Engine.SceneObject)))
    )");
}

TEST_F(SceneExports, AComponentThatNeedsARectangleOnAPlainTransformSaysSo) {
    StartScripts();
    // Both uses must raise an error that names the object, while group.rectTransform just gives
    // nil. The last line shows that the object can still be used afterwards.
    Lua(R"(
        local plain = Engine.SceneObject.New("plain")
        local tween = plain:AddComponent(typeof(Orvik.UITweenScale))
        local group = plain:AddComponent(typeof(Orvik.UIUpdateGroup))
        for _, use in ipairs{function() return tween.rectTransform end, function() group:GetAnchoredPosition() end} do
            local ok, message = pcall(use)
            assert(not ok and message:find('"plain" has a plain Transform, not a RectTransform', 1, true), message)
        end
        assert(group.rectTransform == nil and plain.transform.position == Vector3.zero))");
}

}  // namespace
}  // namespace Orvik
