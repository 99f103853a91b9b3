// The one table of a class. It drives DOM save, DOM load, the event handler, the writer, copy and compare.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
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

// Of the length and three characters, which tell the names of one map apart well enough, whatever their length.
constexpr std::size_t HashOfElement(TextView element) {
    const std::size_t size = element.size();
    if (size == 0) return 0;
    return (size * 31 + element[0]) * 31 + element[size / 2] * 7 + element[size - 1];
}

// Names are short, so a loop that takes four characters at a time beats a call.
inline bool SameCharacters(const OLECHAR* a, const OLECHAR* b, std::size_t size) {
    std::size_t index = 0;
    for (; index + 4 <= size; index += 4) {
        std::uint64_t left, right;
        std::memcpy(&left, a + index, sizeof left);
        std::memcpy(&right, b + index, sizeof right);
        if (left != right) return false;
    }
    for (; index < size; ++index) {
        if (a[index] != b[index]) return false;
    }
    return true;
}

// A slot of the table of names. It holds the name itself, so that a miss reads no row.
struct NameSlot {
    const OLECHAR* name = nullptr;
    std::uint16_t size = 0;
    std::uint16_t first = 0;  // the position of the name's first row, plus one; 0 in an empty slot
};

// A map's rows, and the same rows by element name, which the event road looks up at every element. The names are in
// an open-addressed table; rows of one name follow one another in map order, so the first of them still wins.
struct RowTable {
    std::span<const Row> rows;
    std::span<const NameSlot> slots;          // as many as a power of two
    std::span<const std::uint16_t> sameName;  // for each row, the next of its name, plus one

    const Row* First(TextView element) const {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t slot = HashOfElement(element) & mask; slots[slot].first; slot = (slot + 1) & mask) {
            const NameSlot& entry = slots[slot];
            if (entry.size == element.size() && SameCharacters(entry.name, element.data(), element.size())) {
                return &rows[entry.first - 1];
            }
        }
        return nullptr;
    }

    const Row* Next(const Row& row) const {
        const std::uint16_t next = sameName[&row - rows.data()];
        return next ? &rows[next - 1] : nullptr;
    }
};

// Rows in the order in which they are written, copied and compared. A base's map may stand among them.
template <std::size_t N>
class ElementMap {
public:
    template <class... Parts>
    constexpr ElementMap(const Parts&... parts) {
        Row* next = rows_.data();
        (Append(next, parts), ...);
        for (std::size_t index = N; index-- > 0;) Index(index);
    }

    constexpr operator std::span<const Row>() const { return rows_; }
    constexpr operator RowTable() const { return {rows_, slots_, sameName_}; }

private:
    static constexpr std::size_t kSlots = std::bit_ceil(2 * N);

    static constexpr void Append(Row*& next, const Row& row) { *next++ = row; }
    static constexpr void Append(Row*& next, std::span<const Row> rows) {
        for (const Row& row : rows) *next++ = row;
    }

    // Rows come last to first, so each one goes before those of its name that are there already.
    constexpr void Index(std::size_t index) {
        const TextView element = rows_[index].element.view();
        if (element.find('/') != TextView::npos) throw "an element name is one element";
        const auto position = static_cast<std::uint16_t>(index + 1);
        std::size_t slot = HashOfElement(element) & (kSlots - 1);
        for (; slots_[slot].first; slot = (slot + 1) & (kSlots - 1)) {
            if (rows_[slots_[slot].first - 1].element.view() == element) {
                sameName_[index] = std::exchange(slots_[slot].first, position);
                return;
            }
        }
        slots_[slot] = {element.data(), static_cast<std::uint16_t>(element.size()), position};
    }

    std::array<Row, N> rows_{};
    std::array<NameSlot, kSlots> slots_{};
    std::array<std::uint16_t, N> sameName_{};
};

template <class Part>
inline constexpr std::size_t kRowCount = 1;

template <std::size_t N>
inline constexpr std::size_t kRowCount<ElementMap<N>> = N;

template <class... Parts>
ElementMap(const Parts&...) -> ElementMap<(kRowCount<Parts> + ...)>;

}  // namespace quorvel
