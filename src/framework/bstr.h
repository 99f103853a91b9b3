#pragma once

#include <utility>

#include "framework/text.h"

namespace quorvel {

// An owned automation string. Null and empty are different values. A copy that cannot be made throws.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(TextView text);
    Bstr(const Bstr& other) : Bstr(other ? Bstr(other.view()) : Bstr()) {}
    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}
    ~Bstr() {
        if (text_) SysFreeString(text_);
    }

    Bstr& operator=(Bstr other) noexcept {
        std::swap(text_, other.text_);
        return *this;
    }

    // Room for so many characters, which the caller fills.
    static Bstr OfLength(std::size_t length);

    // The text up to its first zero; null stays null.
    static Bstr CopyOf(const OLECHAR* text) { return text ? Bstr(TextView(text)) : Bstr(); }

    static Bstr attach(BSTR text) {
        Bstr result;
        result.text_ = text;
        return result;
    }
    [[nodiscard]] BSTR detach() { return std::exchange(text_, nullptr); }

    // Empties the string for use as an out-parameter.
    BSTR* put() {
        *this = Bstr();
        return &text_;
    }

    BSTR get() const { return text_; }
    TextView view() const { return ViewOf(text_); }
    bool empty() const { return view().empty(); }
    explicit operator bool() const { return text_ != nullptr; }

private:
    BSTR text_ = nullptr;
};

enum class CompareOption { kCaseSensitive, kCaseInsensitive };

// Null equals empty.
bool CompareBSTR(BSTR a, BSTR b, CompareOption option = CompareOption::kCaseSensitive);

// Null equals only null.
bool StrictEqualBSTR(BSTR a, BSTR b);

// Hands out a copy, and empty text as null.
HRESULT CopyStringToBSTR(const OLECHAR* text, BSTR* out) noexcept;

}  // namespace quorvel
