// The one table of a class. It drives DOM save, DOM load, the event handler, the writer, copy and compare.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "framework/text.h"
#include "quorvel_persistence.h"
#include "xml/sax_value.h"

namespace quorvel {

class PersistentObject;

namespace xml {
class DomReader;
class DomWriter;
class MapWriter;
}  // namespace xml

// What a row does on the XML roads.
struct XmlOperations {
    void (*save)(PersistentObject&, xml::DomWriter&, Name);
    void (*load)(PersistentObject&, xml::DomReader&, Name);
    void (*write)(PersistentObject&, xml::MapWriter&, Name);
    void (*setValue)(PersistentObject&, const xml::SaxValue&);
    void (*reset)(PersistentObject&) = nullptr;  // only a container has it

    // What the element announces. One with parts has `announce` instead, which gets what follows the row's name in the
    // path, and has no answer for a part that it lacks.
    SAXValueType type = SAXValueNone;
    std::optional<SAXValueType> (*announce)(TextView below) = nullptr;
};

// One row. It takes no part in an operation whose pointer is null.
struct Row {
    using Copy = void (*)(PersistentObject& source, IUnknown& target, bool deep);
    using Compare = bool (*)(PersistentObject& self, IUnknown& other);

    Name element = {};
    const XmlOperations* xml = nullptr;
    Copy copy = nullptr;
    Compare compare = nullptr;

    constexpr Row Named(Name name) const { return {name, xml, copy, compare}; }
    constexpr Row NotInXml() const { return {element, nullptr, copy, compare}; }
    constexpr Row CopiedBy(Copy step) const { return {element, xml, step, compare}; }
    constexpr Row ComparedBy(Compare step) const { return {element, xml, copy, step}; }
};

// Rows in the order in which they are written, copied and compared. A base's map may stand among them.
template <std::size_t N>
class ElementMap {
public:
    template <class... Parts>
    constexpr ElementMap(const Parts&... parts) {
        Row* next = rows_.data();
        (Append(next, parts), ...);
    }

    constexpr operator std::span<const Row>() const { return rows_; }

private:
    static constexpr void Append(Row*& next, const Row& row) { *next++ = row; }
    static constexpr void Append(Row*& next, std::span<const Row> rows) {
        for (const Row& row : rows) *next++ = row;
    }

    std::array<Row, N> rows_{};
};

template <class Part>
inline constexpr std::size_t kRowCount = 1;

template <std::size_t N>
inline constexpr std::size_t kRowCount<ElementMap<N>> = N;

template <class... Parts>
ElementMap(const Parts&...) -> ElementMap<(kRowCount<Parts> + ...)>;

}  // namespace quorvel
