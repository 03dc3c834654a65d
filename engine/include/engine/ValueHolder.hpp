#pragma once
// The loose value type by name only, and a holder that keeps one out of line. Headers whose
// types carry a value (an object's data, an event's fields, a scene's parameters) include this
// one, so that the JSON library's full header reaches only the files that read or write values;
// those include engine/Value.hpp.
#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {

using Value = nlohmann::json;

// A Value with value semantics (copies copy it), held by pointer so that its type may be
// incomplete where the holder is declared.
class ValueHolder {
public:
    ValueHolder();  // null
    ValueHolder(Value v);
    ValueHolder(const ValueHolder& other);
    ValueHolder(ValueHolder&& other) noexcept;
    ValueHolder& operator=(const ValueHolder& other);
    ValueHolder& operator=(ValueHolder&& other) noexcept;
    ~ValueHolder();

    Value& get();
    const Value& get() const;
    operator const Value&() const { return get(); }

private:
    std::unique_ptr<Value> value_;  // none: null (made when first written)
};

}  // namespace engine
