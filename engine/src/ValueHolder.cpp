/*
 * Keeps a Value on the heap that may be absent: copying duplicates the Value, moving hands over
 * the pointer and leaves the source empty.
 */
#include "engine/ValueHolder.hpp"

#include "engine/Value.hpp"

namespace engine {

ValueHolder::ValueHolder() = default;

ValueHolder::ValueHolder(Value v) : value_(std::make_unique<Value>(std::move(v))) {}

ValueHolder::ValueHolder(const ValueHolder& other)
    : value_(other.value_ ? std::make_unique<Value>(*other.value_) : nullptr) {}

ValueHolder& ValueHolder::operator=(const ValueHolder& other) {
    if (this != &other) value_ = other.value_ ? std::make_unique<Value>(*other.value_) : nullptr;
    return *this;
}

ValueHolder::ValueHolder(ValueHolder&& other) noexcept = default;

ValueHolder& ValueHolder::operator=(ValueHolder&& other) noexcept = default;

ValueHolder::~ValueHolder() = default;

// An empty holder gets a default Value here, so the reference can be written through.
Value& ValueHolder::get() {
    if (!value_) value_ = std::make_unique<Value>();
    return *value_;
}

const Value& ValueHolder::get() const {
    // Reading an empty holder allocates nothing in it; such holders share this one default Value.
    static const Value none;
    return value_ ? *value_ : none;
}

}  // namespace engine
