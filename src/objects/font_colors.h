// Font colours that start with defaults of their holder's, and those that a holder keeps in step with its parts.
#pragma once

#include "framework/children.h"
#include "framework/items.h"
#include "framework/members.h"
#include "quorvel.h"

namespace quorvel {

enum FontStyle : unsigned { kRegular = 0, kBold = 1, kItalic = 2 };

// Fills an empty member as Lazy does, with a font colour that has its defaults before any other thread can see it. When
// a later step throws, the member keeps the defaults set so far.
void MakeFontColor(AtomicChild<IZOLFontColor>& member, SHORT points, unsigned style, std::source_location where);

// Like Lazy. Only a font colour that the getter makes is given the size and the style.
template <SHORT Points, unsigned Style = kRegular>
struct LazyFontColor {
    AtomicChild<IZOLFontColor> value;

    void Ensure(std::source_location where = std::source_location::current()) {
        if (!value) MakeFontColor(value, Points, Style, where);
    }
};

// The font colour of something made of a list of parts, which may be null. Its own shows only while it has no part.
class FontColorOfParts {
public:
    template <class List>
    HRESULT Get(const ComPtr<List>& parts, IZOLFontColor** out) noexcept {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Guard([&] {
            own_.Ensure();
            const auto first = FirstItem(parts);
            *out = (first ? Read(*first, &ItemTypeOf<List>::get_FontColor) : own_.value.Held()).detach();
        });
    }

    // Every part gets a clone of its own.
    template <class List>
    HRESULT Put(const ComPtr<List>& parts, IZOLFontColor* value) noexcept {
        own_.value = value;
        return Guard([&] {
            for (auto& part : Items(parts)) Check(part.put_FontColor(ChildForCopy(value, true).get()));
        });
    }

private:
    Lazy<IZOLFontColor, ::FontColor> own_;
};

}  // namespace quorvel
