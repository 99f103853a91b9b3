#include "xml/tag_map.h"

namespace quorvel::xml {
namespace {

std::optional<LONG> FindValue(const CEnumXmlTag& map, TextView tag) {
    for (const TagPair& pair : map.pairs) {
        if (pair.tag.view() == tag) return pair.value;
    }
    return std::nullopt;
}

TextView Trim(TextView text) {
    constexpr TextView kWhiteSpace = OLESTR(" \t\n\v\f\r\u00A0\u3000");
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    return first == TextView::npos ? TextView() : text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace

Name LookupEnumTag(const CEnumXmlTag& map, LONG value) {
    for (const TagPair& pair : map.pairs) {
        if (pair.value == value) return pair.tag;
    }
    return map.fallback ? map.fallback->tag : Name();
}

LONG LookupEnumValue(const CEnumXmlTag& map, TextView tag, LONG current) {
    return FindValue(map, tag).value_or(map.fallback ? map.fallback->value : current);
}

LONG ParseBitwiseEnumTags(const CEnumXmlTag& map, BSTR text, LONG current) {
    if (!text) return current;
    std::optional<LONG> flags;
    for (TextView rest = ViewOf(text); !rest.empty();) {
        const std::size_t comma = std::min(rest.find(','), rest.size());
        if (const auto value = FindValue(map, Trim(rest.substr(0, comma)))) flags = flags.value_or(0) | *value;
        rest.remove_prefix(std::min(comma + 1, rest.size()));
    }
    return flags.value_or(map.fallback ? map.fallback->value : 0);
}

}  // namespace quorvel::xml
