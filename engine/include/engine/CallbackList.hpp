#pragma once
// An ordered list of callbacks that may be added and removed at any time, also from inside one
// of them: a callback removed during a call is not called later in that call, one added during
// a call waits for the next call. Calling allocates nothing.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <class... Args>
class CallbackList {
public:
    using Fn = std::function<void(Args...)>;

    // 0 when fn is empty.
    ListenerId add(Fn fn) {
        if (!fn) return 0;
        const ListenerId id = nextId_++;
        entries_.push_back({id, std::make_shared<Fn>(std::move(fn))});
        return id;
    }

    bool remove(ListenerId id) {
        if (id == 0) return false;
        for (auto& e : entries_) {
            if (e.id != id) continue;
            e.id = 0;
            compact();
            return true;
        }
        return false;
    }

    void clear() {
        for (auto& e : entries_) e.id = 0;
        compact();
    }

    void call(Args... args) {
        ++depth_;
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].id == 0) continue;
            // Shared: the callback stays alive even if it removes itself while it runs.
            std::shared_ptr<Fn> fn = entries_[i].fn;
            (*fn)(args...);
        }
        --depth_;
        compact();
    }

    std::size_t size() const {
        return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.id != 0; }));
    }
    bool empty() const { return size() == 0; }

private:
    struct Entry {
        ListenerId id;
        std::shared_ptr<Fn> fn;
    };
    void compact() {
        if (depth_ == 0) std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }
    std::vector<Entry> entries_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace engine
