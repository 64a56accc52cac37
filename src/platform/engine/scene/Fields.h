#pragma once

// A class lists its authored fields once, in its .cpp file, and that list loads it from a template and clones it:
//
//     const RegisterComponents<UIClock> kClock;
//
//     void UIClock::Describe(Fields<UIClock>& fields) {
//         fields.Base<ScriptComponent>();
//         fields("target", &UIClock::target)("format", &UIClock::format)("onTick", &UIClock::onTick);
//         fields.Call("Stop", &UIClock::Stop);
//     }
//
// A field may be a bool, number, text, vector, Color, Rect, Curve or enumeration; a Handle, Held or Ref of an object,
// component or asset; an Event; a plain class with a Describe of its own, by value or by Ref; or a std::vector of any
// of these. For another type, specialise FieldCodec.

#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "platform/engine/assets/Asset.h"
#include "platform/engine/assets/Data.h"
#include "platform/engine/scene/Event.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

// What the references in a file lead to: `{"object": "path/from/root"}`, optionally with a "component" type, or
// `{"asset": "name"}`.
class References {
public:
    using Test = bool (*)(Object&);

    explicit References(AssetFinder assets, SceneObject* root = nullptr) : mAssets(std::move(assets)), mRoot(root) {}

    // Null for a null reference, and for an asset that the finder excuses.
    template <class T>
    T* Resolve(const Data& reference) {
        const Test accepts = [](Object& object) { return As<T>(&object) != nullptr; };
        return As<T>(Resolve(reference, accepts, typeid(T)));
    }
    std::vector<AuthoredCall> ResolveCalls(const Data& calls);

    // The assets that were referred to. Whoever keeps mere handles into them has to keep these too.
    const std::vector<Ref<Asset>>& Assets() const { return mFound; }

private:
    Object* Resolve(const Data& reference, Test accepts, const std::type_info& type);
    Object* ResolveAsset(const Data& name, Test accepts);
    Object* ResolveObject(const Data& reference, Test accepts);

    AssetFinder mAssets;
    SceneObject* mRoot;
    std::vector<Ref<Asset>> mFound;
};

// One copy of a tree of objects in the making.
class Cloning {
public:
    void Pair(const Object& original, Object& copy);
    // The copy of something inside the tree; anything else stays itself.
    template <class T>
    T* Counterpart(T* original) const {
        const auto pair = mCopies.find(AsObject(original));
        return pair == mCopies.end() ? original : dynamic_cast<T*>(pair->second);
    }
    void CopyFields() const;

private:
    std::unordered_map<const Object*, Object*> mCopies;
};

// What one run through a Describe is for: reading from `data`, copying for `cloning`, or finding `operation`, which
// is also called when there is an `argument`.
struct FieldWalk {
    const Data* data = nullptr;
    References* references = nullptr;
    const Cloning* cloning = nullptr;
    std::string_view operation;
    const Value* argument = nullptr;
    bool found = false;
};

// How a field's type is read and cloned. This one serves the types that Data can give.
template <class T>
struct FieldCodec {
    static void Read(const Data& data, T& field, References&) { field = data.As<T>(); }
    static void Copy(const T& from, T& to, const Cloning&) { to = from; }
};

template <class T>
class Fields {
public:
    Fields(T& target, const T* original, FieldWalk& walk) : mTarget(target), mOriginal(original), mWalk(walk) {}

    // Runs T's Describe, or the one that it inherits.
    static void Walk(T& target, const T* original, FieldWalk& walk) { Run(&T::Describe, target, original, walk); }

    template <class Parent>
    Fields& Base() {
        Fields<Parent>::Walk(mTarget, mOriginal, mWalk);
        return *this;
    }

    template <class Member, class Owner>
    Fields& operator()(std::string_view name, Member Owner::*member) {
        if (mOriginal) {
            FieldCodec<Member>::Copy(mOriginal->*member, mTarget.*member, *mWalk.cloning);
        } else if (const Data* data = mWalk.data ? mWalk.data->Find(name) : nullptr) {
            FieldCodec<Member>::Read(*data, mTarget.*member, *mWalk.references);
        }
        return *this;
    }

    // An operation that authored events and SendMessage may call by name. It takes nothing, or one bool, number, text
    // or Value. Of two with one name, the first listed is called.
    template <class Result, class Owner, class... Parameter>
    Fields& Call(std::string_view name, Result (Owner::*operation)(Parameter...)) {
        if (mWalk.found || name != mWalk.operation) return *this;
        mWalk.found = true;
        if (mWalk.argument) (mTarget.*operation)(ArgumentAs<std::remove_cvref_t<Parameter>>()...);
        return *this;
    }

private:
    template <class Owner>
    static void Run(void (*describe)(Fields<Owner>&), T& target, const T* original, FieldWalk& walk) {
        Fields<Owner> fields(target, original, walk);
        describe(fields);
    }

    template <class Parameter>
    Parameter ArgumentAs() const {
        const Value& argument = *mWalk.argument;
        if constexpr (std::same_as<Parameter, bool>) {
            return argument == Value(true);
        } else if constexpr (std::integral<Parameter>) {
            return ToInt<Parameter>(argument.Number().value_or(0));
        } else if constexpr (std::floating_point<Parameter>) {
            return static_cast<Parameter>(argument.Number().value_or(0));
        } else if constexpr (std::same_as<Parameter, std::string> || std::same_as<Parameter, std::string_view>) {
            const std::string* text = argument.If<std::string>();
            return text ? Parameter(*text) : Parameter();
        } else {
            return argument;
        }
    }

    T& mTarget;
    const T* mOriginal;
    FieldWalk& mWalk;
};

template <class T>
concept Described = requires { &T::Describe; };

template <Described T>
struct FieldCodec<T> {
    static void Read(const Data& data, T& field, References& references) {
        FieldWalk walk{.data = &data, .references = &references};
        Fields<T>::Walk(field, nullptr, walk);
        data.RejectUnread();
    }
    static void Copy(const T& from, T& to, const Cloning& cloning) {
        FieldWalk walk{.cloning = &cloning};
        Fields<T>::Walk(to, &from, walk);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& field, References& references) {
        field = std::vector<T>(data.Items().size());
        for (size_t i = 0; i < field.size(); ++i) FieldCodec<T>::Read(data.Items()[i], field[i], references);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Cloning& cloning) {
        to = std::vector<T>(from.size());
        for (size_t i = 0; i < to.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], cloning);
    }
};

template <class Pointer, class T>
struct ReferenceCodec {
    static void Read(const Data& data, Pointer& field, References& references) { field = references.Resolve<T>(data); }
    static void Copy(const Pointer& from, Pointer& to, const Cloning& cloning) { to = cloning.Counterpart(from.Get()); }
};
template <class T>
struct FieldCodec<Handle<T>> : ReferenceCodec<Handle<T>, T> {};
template <class T>
struct FieldCodec<Held<T>> : ReferenceCodec<Held<T>, T> {};
template <std::derived_from<Asset> T>
struct FieldCodec<Ref<T>> : ReferenceCodec<Ref<T>, T> {};

// A counted part of the component, written in place. Every clone gets its own.
template <Described T>
    requires(!std::derived_from<T, Asset>)
struct FieldCodec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& field, References& references) {
        if (!field) field = New<T>();
        FieldCodec<T>::Read(data, *field, references);
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const Cloning& cloning) {
        if (!from) return;
        if (!to) to = New<T>();
        FieldCodec<T>::Copy(*from, *to, cloning);
    }
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static void Read(const Data& data, Event<Args...>& field, References& references) {
        field.Listeners().authored = references.ResolveCalls(data);
    }
    static void Copy(const Event<Args...>& from, Event<Args...>& to, const Cloning& cloning) {
        if (!from.IsInUse()) return;
        to.Listeners().authored = from.Listeners().authored;
        for (AuthoredCall& call : to.Listeners().authored) call.target = cloning.Counterpart(call.target.Get());
    }
};

// A class of component as templates and scripts know it: by its name without the namespace.
class ComponentType {
public:
    template <std::derived_from<Component> T>
    static void Register() {
        ComponentType type;
        type.mIsInstance = [](Component* component) { return As<T>(component) != nullptr; };
        type.mWalk = [](Component& target, const Component* original, FieldWalk& walk) {
            Fields<T>::Walk(static_cast<T&>(target), static_cast<const T*>(original), walk);
        };
        if constexpr (std::default_initializable<T>) {
            type.mMake = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        }
        Add(typeid(T), std::move(type));
    }

    static const ComponentType* Find(std::string_view name);
    static const ComponentType* Find(const std::type_info& type);
    // Throws for a class that was never registered.
    static const ComponentType& Of(const Component& component);
    // Runs the component's Describe; nothing for a class that was never registered.
    static void Walk(Component& target, const Component* original, FieldWalk& walk);

    const std::string& Name() const { return mName; }
    // Throws for an abstract class.
    std::unique_ptr<Component> Make() const;
    // The object's first component of this class or one derived from it.
    Component* FindOn(const SceneObject& object) const;

private:
    static void Add(const std::type_info& type, ComponentType description);

    std::string mName;
    bool (*mIsInstance)(Component*) = nullptr;
    void (*mWalk)(Component&, const Component*, FieldWalk&) = nullptr;
    std::unique_ptr<Component> (*mMake)() = nullptr;
};

template <class... Types>
struct RegisterComponents {
    RegisterComponents() { (ComponentType::Register<Types>(), ...); }
};

}  // namespace Engine
