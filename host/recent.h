// The most recent entries of a record that the host keeps for tests (element-routine calls,
// named-variable writes, key events...): at most a fixed number, the oldest dropped first, so
// that a host that nobody asks holds a fixed amount however long it runs. Panel thread only.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace host {

template <typename T, std::size_t Capacity>
class Recent {
  public:
    using value_type = T;
    using iterator = typename std::deque<T>::const_iterator;
    using const_iterator = iterator;

    static constexpr std::size_t kCapacity = Capacity;

    void push_back(T entry) {
        if (entries_.size() == Capacity) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    // The entries kept, oldest first; none are kept after.
    std::vector<T> Take() {
        std::vector<T> taken(std::make_move_iterator(entries_.begin()),
                             std::make_move_iterator(entries_.end()));
        entries_.clear();
        return taken;
    }

    iterator begin() const { return entries_.begin(); }
    iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    bool operator==(const std::vector<T>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

  private:
    std::deque<T> entries_;
};

}  // namespace host
