#pragma once

// Who owns what. There are two kinds of Object:
//
//  - one made by New<T>() is counted, and lives while a Ref<T> holds it: assets, and plain objects that scripts make;
//  - any other belongs to someone (the scene, an enclosing object, the process) and ends when its owner says so.
//
// A Handle<T> watches either kind and is empty from the moment that its object ends. A Held<T> does the right thing
// for an object of unknown kind. None of the three can dangle, and using an empty one throws NullReferenceError.
// Counts are atomic; handles are for the main thread.

#include <atomic>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/runtime/Error.h"

namespace Runtime {

template <class T>
class Ref;

// An object's place in the table of watched objects. The default one is never current.
struct Slot {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool IsCurrent() const { return index != 0 && sGenerations[index] == generation; }
    bool operator==(const Slot&) const = default;

private:
    friend class Object;
    static inline const uint32_t* sGenerations = nullptr;
};

// Anything that a Value, a callback or a script can hold.
class Object {
public:
    Object() = default;
    // A copy is a new object: nobody holds or watches it yet.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Expire(); }

    // False once the object has been destroyed or unloaded, though its memory is still there.
    bool IsAlive() const { return mAlive; }
    int RefCount() const { return mCount.load(std::memory_order_relaxed); }

    // The class's name without its namespace.
    std::string TypeName() const;
    virtual std::string ToString() const { return TypeName(); }

    // The counted object that keeps this one alive; none when only its owner can.
    virtual Object* Keeper() { return mCounted ? this : nullptr; }
    // Memory that the object keeps apart from itself, such as pixels: what a script's collector should weigh it at.
    virtual size_t HeldBytes() const { return 0; }
    Slot Watch() const;

protected:
    // Empties every handle to the object, for good.
    void Expire();

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend Ref<T> New(Args&&... args);

    void AddRef() const { mCount.fetch_add(1, std::memory_order_relaxed); }
    void DropRef() const;

    // The first count is the maker's, so references alone never delete an object that New did not make.
    mutable std::atomic<int> mCount = 1;
    mutable Slot mSlot;
    bool mCounted = false;
    bool mAlive = true;
};

// Also sees through an interface to the object that implements it.
template <class T>
Object* AsObject(T* pointer) {
    auto* writable = const_cast<std::remove_const_t<T>*>(pointer);
    if constexpr (std::derived_from<T, Object>) {
        return writable;
    } else {
        return dynamic_cast<Object*>(writable);
    }
}

// What Ref, Handle and Held share: they read like the pointer that their Get() gives.
template <class Self, class T>
class PointerLike {
public:
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* pointer = *this;
        if (!pointer) ThrowNullReference();
        return *pointer;
    }
    operator T*() const { return static_cast<const Self&>(*this).Get(); }  // NOLINT(*-explicit-*)
};

// A counted reference. T may be incomplete wherever the reference is only copied, read or dropped.
template <class T>
class Ref : public PointerLike<Ref<T>, T> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : Ref(pointer, AsObject(pointer)) {}
    Ref(const Ref& other) : Ref(other.mPointer, other.mObject) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.mPointer, other.mObject) {}
    Ref(Ref&& other) noexcept
        : mPointer(std::exchange(other.mPointer, {})), mObject(std::exchange(other.mObject, {})) {}
    ~Ref() {
        if (mObject) mObject->DropRef();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(mPointer, other.mPointer);
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* Get() const { return mPointer; }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, Object* object) : mPointer(pointer), mObject(object) {
        if (mObject) mObject->AddRef();
    }

    T* mPointer = nullptr;
    Object* mObject = nullptr;
};

template <class T, class... Args>
Ref<T> New(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    Object& object = *made.Get();
    object.mCounted = true;
    object.mCount.fetch_sub(1, std::memory_order_relaxed);
    return made;
}

// Watches an object without keeping it. T may be an interface that the object implements.
template <class T>
class Handle : public PointerLike<Handle<T>, T> {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* pointer) : mPointer(pointer) {
        if (const Object* object = AsObject(pointer)) mSlot = object->Watch();
    }
    Handle(T& object) : Handle(&object) {}
    template <class Other, class U>
        requires std::convertible_to<U*, T*>
    Handle(const PointerLike<Other, U>& other) : Handle(static_cast<U*>(other)) {}

    T* Get() const { return mSlot.IsCurrent() ? mPointer : nullptr; }

private:
    T* mPointer = nullptr;
    Slot mSlot;
};

// Keeps an object alive where a count can, and watches it where not. Empty once the object has ended.
template <class T>
class Held : public PointerLike<Held<T>, T> {
public:
    Held() = default;
    Held(std::nullptr_t) {}
    Held(T* pointer) : mPointer(pointer) {
        Object* object = AsObject(pointer);
        if (!object) return;
        mKeeper = object->Keeper();
        mIsKept = mKeeper.Get() == object;
        if (!mIsKept) mSlot = object->Watch();
    }
    Held(T& object) : Held(&object) {}
    template <class Other, class U>
        requires std::convertible_to<U*, T*>
    Held(const PointerLike<Other, U>& other) : Held(static_cast<U*>(other)) {}

    T* Get() const { return (mIsKept ? mKeeper && mKeeper->IsAlive() : mSlot.IsCurrent()) ? mPointer : nullptr; }

private:
    T* mPointer = nullptr;
    Ref<Object> mKeeper;
    Slot mSlot;
    bool mIsKept = false;
};

inline bool IsAlive(const Object* object) {
    return object && object->IsAlive();
}

// The object as a T, or null. Takes a pointer, a Ref, a Handle or a Held.
template <class T>
T* As(Object* object) {
    return dynamic_cast<T*>(object);
}

// For a result that must be there: `Require(GetComponent<Image>()).SetColor(red)`.
template <class T>
T& Require(T* pointer, std::source_location site = std::source_location::current()) {
    if (!pointer) ThrowNullReference(site);
    return *pointer;
}

std::string TypeName(const std::type_info& type);

}  // namespace Runtime
