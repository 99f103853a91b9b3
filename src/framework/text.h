// Wide text: views, compile-time constants and comparison.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/platform.h"

namespace quorvel {

using Text = std::basic_string<OLECHAR>;
using TextView = std::basic_string_view<OLECHAR>;

// The whole of an automation string; null counts as empty.
inline TextView ViewOf(BSTR text) { return text ? TextView(text, SysStringLen(text)) : TextView(); }

// The text up to its first zero; null counts as empty.
inline TextView ViewUpToZero(const OLECHAR* text) { return text ? TextView(text) : TextView(); }

bool EqualIgnoringCase(TextView a, TextView b);

// ASCII text laid out as an automation string, so that a constant can be handed to a host without a copy.
template <std::size_t N>
struct BstrLiteral {
    constexpr BstrLiteral(const char (&ascii)[N]) { std::copy_n(ascii, N, characters); }

    std::uint32_t byteLength = (N - 1) * sizeof(OLECHAR);
    OLECHAR characters[N] = {};
};

// A constant automation string, written "Border"_name. The default one is null.
class Name {
public:
    constexpr Name() = default;
    template <std::size_t N>
    constexpr explicit Name(const BstrLiteral<N>& literal) : view_(literal.characters, N - 1) {}

    constexpr TextView view() const { return view_; }
    constexpr operator TextView() const { return view_; }
    BSTR bstr() const { return const_cast<BSTR>(view_.data()); }

private:
    TextView view_;
};

template <BstrLiteral Literal>
constexpr Name operator""_name() {
    return Name(Literal);
}

}  // namespace quorvel
