/*
 * Registers the tween components with the script binder. kTweens hands over one function that
 * exports TweenBase first, then the tweens that name it as their base, and last the widget
 * variants, which stand either on one of those tweens or directly on TweenBase. WithValues adds
 * the fields that several of the classes repeat, and ExportGraphicTween wraps it for the tweens
 * that share the graphic fields.
 */
#include "orvik/script/exports/WidgetMembers.h"
#include "orvik/ui/tweens/UITweens.h"

namespace Orvik {
namespace {

// The members are named through T, so each tween can have its own value type, and a T that lacks
// one of the three does not compile. The builder is returned so that the caller can chain on
// further members.
template <class T>
Binding::ClassBuilder<T> WithValues(Binding::ClassBuilder<T> type) {
    return type.template Field<&T::source>("source").template Field<&T::target>("target").template Field<&T::curve>(
        "curve");
}

template <class T>
void ExportGraphicTween(const Module& orvik, const std::string& name) {
    WithValues(Widget<T, TweenBase>(orvik, name))
        .template Field<&T::EffectChild>("EffectChild")
        .template Field<&T::ImageOnly>("ImageOnly")
        .template Field<&T::IncludeUnActive>("IncludeUnActive")
        .template Field<&T::ListGraphic>("ListGraphic");
}

// Play and Reverse are each registered twice, once for the plain method and once for the one with
// a callback, which also keeps a name of its own. The strings are what scripts look up, so
// ingoreTimeScale has to keep its spelling.
void ExportTweenBase(const Module& orvik) {
    orvik.Class<TweenBase, ScriptComponent>("TweenBase")
        .Method<&TweenBase::Init>("Init")
        .Method<&TweenBase::Play>("Play")
        .Method<&TweenBase::PlayWithCallback>("Play")
        .Method<&TweenBase::PlayWithCallback>("PlayWithCallback")
        .Method<&TweenBase::Reverse>("Reverse")
        .Method<&TweenBase::ReverseWithCallback>("Reverse")
        .Method<&TweenBase::ReverseWithCallback>("ReverseWithCallback")
        .Method<&TweenBase::TweenToSource>("TweenToSource")
        .Method<&TweenBase::TweenToTarget>("TweenToTarget")
        .Method<&TweenBase::Stop>("Stop")
        .Method<&TweenBase::Pause>("Pause")
        .Method<&TweenBase::Continue>("Continue")
        .Method<&TweenBase::SetToSource>("SetToSource")
        .Method<&TweenBase::SetToTarget>("SetToTarget")
        .Method<&TweenBase::Resize>("Resize")
        .Method<&TweenBase::Reset>("Reset")
        .Field<&TweenBase::modeType>("modeType")
        .Field<&TweenBase::IsPlayOnActive>("IsPlayOnActive")
        .Field<&TweenBase::duration>("duration")
        .Field<&TweenBase::delay>("delay")
        .Field<&TweenBase::ingoreTimeScale>("ingoreTimeScale")
        .Property<&TweenBase::IsReverse>("IsReverse")
        .Property<&TweenBase::Progress>("Progress");
}

const Exports kTweens([](const ScriptModules& modules) {
    const Module& orvik = modules.orvik;
    ExportTweenBase(orvik);
    WithValues(orvik.Class<TweenEuler, TweenBase>("TweenEuler")).Field<&TweenEuler::spaceWorld>("spaceWorld");
    WithValues(orvik.Class<TweenPosition, TweenBase>("TweenPosition"))
        .Field<&TweenPosition::spaceWorld>("spaceWorld")
        .Field<&TweenPosition::radius>("radius");
    WithValues(orvik.Class<TweenScale, TweenBase>("TweenScale"));
    // A path has no WithValues: its list of points is exported instead.
    orvik.Class<TweenPath, TweenBase>("TweenPath").Field<&TweenPath::mListTweenPathPoint>("mListTweenPathPoint");

    // The first three widgets need no WithValues, because their base classes were exported with
    // those fields above.
    Widget<UITweenEuler, TweenEuler>(orvik, "UITweenEuler");
    Widget<UITweenPosition, TweenPosition>(orvik, "UITweenPosition")
        .Property<&Component::rectTransform>("rectTransform");
    Widget<UITweenScale, TweenScale>(orvik, "UITweenScale").Property<&Component::rectTransform>("rectTransform");
    // Unlike the three before it, this one stands directly on TweenBase, so it has to add the
    // value fields itself.
    WithValues(Widget<UITweenSize, TweenBase>(orvik, "UITweenSize"))
        .Property<&Component::rectTransform>("rectTransform");
    ExportGraphicTween<UITweenAlpha>(orvik, "UITweenAlpha");
    ExportGraphicTween<UITweenColor>(orvik, "UITweenColor");
});

}  // namespace
}  // namespace Orvik
