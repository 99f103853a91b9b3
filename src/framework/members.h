// The types of a data record's members, beyond numbers, enumerations, bool, Bstr, Variant and ComPtr.
#pragma once

#include <atomic>
#include <source_location>

#include "framework/com_ptr.h"
#include "framework/errors.h"

namespace quorvel {

// The colour of a background that is not filled.
inline constexpr OLE_COLOR kNoColor = 0xFFFFFFFF;

// A switch whose getter hands back the very word that was put. A copy and a load make it -1 or 0.
struct BoolWord {
    VARIANT_BOOL word = VARIANT_FALSE;

    explicit operator bool() const { return word != VARIANT_FALSE; }
};

// Numbers that a put refuses with E_INVALIDARG. A load does not check them.
template <class T>
struct AtLeastZero {
    T value{};

    static bool Accepts(T candidate) { return !(candidate < 0); }
};

template <LONG Least, LONG Most>
struct InRange {
    LONG value = Least;

    static bool Accepts(LONG candidate) { return candidate >= Least && candidate <= Most; }
};

// A child pointer that threads may read while one of them fills it, since every read is an atomic load. Only a getter
// fills it while others read: a host serializes puts and loads on one object with every other call on it.
template <class I>
class AtomicChild {
public:
    AtomicChild() = default;
    AtomicChild(const AtomicChild&) = delete;
    ~AtomicChild() {
        if (I* child = get()) child->Release();
    }

    I* get() const { return pointer_.load(std::memory_order_acquire); }
    ComPtr<I> Held() const { return get(); }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    // The new value is in place before the old one is released.
    AtomicChild& operator=(ComPtr<I> value) noexcept {
        const auto old = ComPtr<I>::attach(pointer_.load(std::memory_order_relaxed));
        pointer_.store(value.detach(), std::memory_order_release);
        return *this;
    }
    [[nodiscard]] I* detach() noexcept { return pointer_.exchange(nullptr, std::memory_order_acq_rel); }

    // Keeps `made` unless another thread has filled the pointer first, and answers the child that stays.
    I& Settle(ComPtr<I> made) noexcept {
        I* kept = nullptr;
        if (pointer_.compare_exchange_strong(kept, made.get(), std::memory_order_acq_rel, std::memory_order_acquire)) {
            return *made.detach();
        }
        return *kept;
    }

private:
    std::atomic<I*> pointer_ = nullptr;
};

// A child that its getter makes when there is none. With an error name, a failure carries error information. Threads
// that ask at once get one child: each may make one, and all but the first to settle it release theirs.
template <class I, class Coclass, BstrLiteral ErrorName = "">
struct Lazy {
    AtomicChild<I> value;

    I& Ensure(std::source_location where = std::source_location::current()) {
        if (I* existing = value.get()) return *existing;
        ComPtr<I> made;
        const HRESULT status = CreateInstance(__uuidof(Coclass), made);
        if constexpr (ErrorName.byteLength != 0) ThrowIfFailed(status, Name(ErrorName), where);
        Check(status);
        return value.Settle(std::move(made));
    }
};

// What a member stores: the `value` of a wrapper such as those above, else the member itself.
template <class Member>
constexpr auto& Stored(Member& member) {
    if constexpr (requires { member.value; }) {
        return member.value;
    } else {
        return member;
    }
}

template <class Member>
using StoredType = std::remove_reference_t<decltype(Stored(std::declval<Member&>()))>;

}  // namespace quorvel
