// The words that stand for an enumeration's values in XML.
#pragma once

#include <optional>
#include <span>

#include "framework/text.h"

namespace quorvel::xml {

struct TagPair {
    LONG value;
    Name tag;
};

struct CEnumXmlTag {
    std::span<const TagPair> pairs;        // in ascending order of value
    std::optional<TagPair> fallback = {};  // stands in for a value or a tag that the map lacks
};

// Defined in tags/ for every enumeration that is persisted.
template <class Enum>
const CEnumXmlTag& TagMapOf();

// Null when the value has no tag and the map no fallback.
Name LookupEnumTag(const CEnumXmlTag& map, LONG value);

// Tags are matched exactly. One that the map lacks gives its fallback, or else `current`.
LONG LookupEnumValue(const CEnumXmlTag& map, TextView tag, LONG current);

// ORs the values of a comma-separated list of tags. Null text gives `current`; no known tag gives the fallback, or 0.
LONG ParseBitwiseEnumTags(const CEnumXmlTag& map, BSTR text, LONG current);

}  // namespace quorvel::xml

// Ties an array of pairs to its enumeration. A fallback pair may follow.
#define QV_TAG_MAP(Enum, ...)                           \
    template <>                                         \
    const CEnumXmlTag& TagMapOf<Enum>() {               \
        static constexpr CEnumXmlTag kMap{__VA_ARGS__}; \
        return kMap;                                    \
    }
