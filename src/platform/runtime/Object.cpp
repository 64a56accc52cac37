#include "platform/runtime/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

namespace Runtime {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> spare;
};

// Never destroyed: objects with static lifetime give their slots back at exit.
SlotTable& Slots() {
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

std::string Object::TypeName() const {
    return Runtime::TypeName(typeid(*this));
}

Slot Object::Watch() const {
    if (!mAlive || mSlot.index != 0) return mSlot;
    auto& [generations, spare] = Slots();
    if (spare.empty()) {
        spare.push_back(static_cast<uint32_t>(generations.size()));
        generations.push_back(0);
        Slot::sGenerations = generations.data();
    }
    mSlot.index = spare.back();
    mSlot.generation = generations[mSlot.index];
    spare.pop_back();
    return mSlot;
}

void Object::Expire() {
    mAlive = false;
    if (mSlot.index == 0) return;
    auto& [generations, spare] = Slots();
    // A slot whose generations are used up retires, so that an old handle can never match again.
    if (++generations[mSlot.index] != UINT32_MAX) spare.push_back(mSlot.index);
    mSlot = {};
}

void Object::DropRef() const {
    if (mCount.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // Handles go empty before the derived parts are taken apart.
    const_cast<Object*>(this)->Expire();
    delete this;
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

}  // namespace Runtime
