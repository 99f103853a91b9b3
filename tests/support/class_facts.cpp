/*
 * Compares a table of expected facts with the classes themselves. For each row, ExpectFacts finds
 * the class by name, compares its interface list and the elements that a new object saves, and
 * then reads its properties. Expected and actual values are both reduced to the text in Default,
 * so values of different variant types can be compared as strings.
 */
#include "tests/support/class_facts.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "tests/every_class/classes.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// Zero, false, null and an empty variant all share this text, "0".
const Default kNothing(0);

Names Words(const std::string& text) {
    std::istringstream words(text);
    return {std::istream_iterator<std::string>(words), {}};
}

Names ExpectedInterfaces(const ClassFacts& facts) {
    Names names;
    for (const std::string& word : Words(facts.interfaces)) {
        if (word == "Persistence") {
            names.insert(names.end(), {"IVQSAXEventHandler", "IVQXmlSerialize", "ISPersistXml"});
        } else {
            names.push_back(word);
        }
    }
    return names;
}

std::string InterfaceName(const IID& iid) {
#define NAME_OF(I) \
    if (iid == __uuidof(I)) return #I;
    NAME_OF(IDispatch)
    NAME_OF(IFontDisp)
    NAME_OF(IMarshal)
    NAME_OF(ISupportErrorInfo)
    NAME_OF(IVQSAXEventHandler)
    NAME_OF(IVQXmlSerialize)
    NAME_OF(ISPersistXml)
    NAME_OF(ISPersistXmlContentReference)
#undef NAME_OF
    const Interface* described = FindInterface(iid);
    return described ? described->name : "an unknown interface";
}

Default AsDefault(const VARIANT& value) {
    switch (value.vt) {
        case VT_EMPTY:
            return kNothing;
        case VT_I2:
        case VT_BOOL:
            return int{value.iVal};
        case VT_I4:
        // Unsigned values are read as signed, so a colour of 0xFFFFFFFF becomes -1, as the table
        // writes it.
        case VT_UI4:
            return static_cast<int>(value.lVal);
        case VT_R8:
        case VT_DATE:
            return value.dblVal;
        case VT_CY:
            // The raw integer is kept, so an amount of 1.5 appears as 15000.
            return static_cast<double>(value.cyVal.int64);
        case VT_BSTR:
            return value.bstrVal ? Default(ToUtf8(ViewOf(value.bstrVal)).c_str()) : kNothing;
        case VT_UNKNOWN:
        case VT_DISPATCH:
            return value.punkVal ? Default(Child{ClassOfObject(value.punkVal).name}) : kNothing;
    }
    return ValueText(value).c_str();
}

void ExpectDefaults(const Class& info, const Defaults& defaults) {
    std::map<const Property*, Default> named;
    // Keyed by the property and not by the spelling in the table, so the loop below can look it up
    // directly.
    for (const auto& [name, value] : defaults) named.emplace(&info.PropertyNamed(name), value);
    for (const Property& property : info.properties) {
        const bool isNamed = named.contains(&property);
        // What is only computed is checked where the table names it.
        if (!isNamed && (!property.putter || property.Is(kView))) continue;
        const std::string& expected = (isNamed ? named.at(&property) : kNothing).text;
        // Only kVaries leaves the text empty; such a property is not even read.
        if (expected.empty()) continue;
        // Each property is read from a new object, so a getter that creates a child cannot affect
        // the next one.
        EXPECT_EQ(AsDefault(property.Get(info.New()).get()).text, expected) << property.path;
    }
}

}  // namespace

Default::Default(int number) : Default(static_cast<double>(number)) {}

Default::Default(double number) {
    std::ostringstream digits;
    // Seventeen significant digits keep any two different doubles apart, while whole numbers still
    // print plainly, so 1 and 1.0 both give "1".
    digits.precision(17);
    digits << number;
    text = digits.str();
}

Defaults operator+(const Defaults& base, Defaults own) {
    // insert does not replace existing keys, which is why the right side wins.
    own.insert(base.begin(), base.end());
    return own;
}

void ExpectFacts(const std::vector<ClassFacts>& table) {
    for (const ClassFacts& facts : table) {
        // Failures below also name the table row and the class, since the assertions themselves
        // all point to this function.
        const testing::ScopedTrace trace(facts.where.file_name(), facts.where.line(), facts.name);
        const auto info = std::ranges::find_if(Classes(), [&](const Class& c) { return SameName(c.name, facts.name); });
        if (info == Classes().end()) Abandon("there is no class " + facts.name, facts.where);

        Names interfaces;
        std::ranges::transform(info->listed, std::back_inserter(interfaces), InterfaceName);
        EXPECT_EQ(interfaces, ExpectedInterfaces(facts));
        EXPECT_EQ(SavedNames(info->New()), Words(facts.elements));
        ExpectDefaults(*info, facts.defaults);
    }
}

}  // namespace quorvel::test
