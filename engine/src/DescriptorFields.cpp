#include "DescriptorFields.hpp"

#include <cmath>

namespace engine::descriptor {
namespace {

constexpr std::size_t kLongestShown = 40;

std::string fieldName(const char* key) { return std::string("\"") + key + "\""; }

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

}  // namespace

std::string shown(const Value& v) {
    std::string text = v.dump(-1, ' ', true, Value::error_handler_t::replace);
    if (text.size() > kLongestShown) text = text.substr(0, kLongestShown) + "...";
    return text;
}

std::optional<std::string> numberField(const Value& record, const char* key, bool required, double least, bool above,
                                       double most, double& out) {
    const auto it = record.find(key);
    if (it == record.end()) {
        if (!required) return std::nullopt;
        return fieldName(key) + " is missing";
    }
    if (!it->is_number()) return fieldName(key) + " is " + shown(*it) + ", not a number";
    const double v = it->get<double>();
    const bool low = above ? !(v > least) : !(v >= least);
    if (!std::isfinite(v) || low || v > most)
        return fieldName(key) + " is " + shown(*it) + ", not within " + (above ? "(" : "[") + number(least) + ", " +
               number(most) + "]";
    out = v;
    return std::nullopt;
}

std::optional<std::string> wholeField(const Value& record, const char* key, bool required, long long least,
                                      long long most, int& out) {
    const auto it = record.find(key);
    if (it == record.end()) {
        if (!required) return std::nullopt;
        return fieldName(key) + " is missing";
    }
    const std::optional<long long> v = wholeNumberIn(*it, least, most);
    if (!v)
        return fieldName(key) + " is " + shown(*it) + ", not a whole number from " + std::to_string(least) + " to " +
               std::to_string(most);
    out = static_cast<int>(*v);
    return std::nullopt;
}

}  // namespace engine::descriptor
