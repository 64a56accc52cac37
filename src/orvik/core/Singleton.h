#pragma once

namespace Orvik {

// Gives T, which derives from it, one instance that any thread may ask for. It is never destroyed.
template <class T>
class Singleton {
public:
    static T& getInstance() {
        static T& instance = Make();
        return instance;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

    // Runs once, after the constructor and before anyone gets the instance.
    virtual void init() {}

private:
    static T& Make() {
        T& made = *new T;
        static_cast<Singleton&>(made).init();
        return made;
    }
};

}  // namespace Orvik
