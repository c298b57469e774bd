// Storage of one value-cache field: written whole by one thread, read whole by any thread.
//
// Threads: Set on the panel thread only (one writer); Get and the conversion on any thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>

// A scalar held in a std::atomic and moved with relaxed loads and stores: every read sees one
// whole value that some write stored, never a mix of two. No ordering between fields is implied.
template <typename T>
class CacheField {
  public:
    static_assert(std::atomic<T>::is_always_lock_free);

    T Get() const { return value.load(std::memory_order_relaxed); }
    operator T() const { return Get(); }
    void Set(T newValue) { value.store(newValue, std::memory_order_relaxed); }

  private:
    std::atomic<T> value{};
};

using CachedFlag = CacheField<std::uint8_t>;
using CachedShort = CacheField<std::int16_t>;
using CachedInt = CacheField<std::int32_t>;
using CachedFloat = CacheField<float>;
using CachedDouble = CacheField<double>;

// A wide text of at most 15 characters and a terminating zero. The characters are atomics behind
// a sequence count that is odd while a write is under way (a sequence lock): a reader copies the
// characters and keeps the copy only when the count was even and unchanged around it, so it sees
// the old text or the new one, never a part of each. Characters are stored with release and
// loaded with acquire: a reader that loads a character of a write under way also sees that
// write's odd count when it checks the count again.
class CachedWideText {
  public:
    static constexpr std::size_t kCapacity = 16;

    struct Text {
        wchar_t chars[kCapacity]{};
        const wchar_t* c_str() const { return chars; }
    };

    Text Get() const {
        Text copy;
        for (;;) {
            const std::uint32_t before = sequence.load(std::memory_order_acquire);
            if ((before & 1U) != 0) {
                std::this_thread::yield();
                continue;
            }
            for (std::size_t i = 0; i < kCapacity; ++i) {
                copy.chars[i] = chars[i].load(std::memory_order_acquire);
            }
            if (sequence.load(std::memory_order_relaxed) == before) return copy;
        }
    }

    // Stores the first kCapacity - 1 characters of `text` and a terminating zero.
    void Set(const Text& text) {
        const std::uint32_t count = sequence.load(std::memory_order_relaxed);
        sequence.store(count + 1, std::memory_order_relaxed);
        for (std::size_t i = 0; i + 1 < kCapacity; ++i) {
            chars[i].store(text.chars[i], std::memory_order_release);
        }
        chars[kCapacity - 1].store(L'\0', std::memory_order_release);
        sequence.store(count + 2, std::memory_order_release);
    }

  private:
    std::atomic<std::uint32_t> sequence{0};
    std::atomic<wchar_t> chars[kCapacity]{};
};
