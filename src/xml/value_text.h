// Values as element text, in locale 2057. Every road uses these, so that each reads what the others write.
// Text that does not convert throws the conversion's status.
#pragma once

#include <array>

#include "framework/variant.h"

namespace quorvel::xml {

// The decimal text of an integer, laid out as an automation string without touching the heap.
class IntegerText {
public:
    explicit IntegerText(std::int64_t value);

    TextView view() const { return {characters_.data(), byteLength_ / sizeof(OLECHAR)}; }
    BSTR bstr() const { return const_cast<BSTR>(characters_.data()); }

private:
    std::uint32_t byteLength_;
    std::array<OLECHAR, 22> characters_;
};

// The platform's 15 digits where they give the value back, else as many as it takes. Infinity and NaN throw.
Bstr DoubleToText(double value);

// Empty text is 0.
LONG TextToLong(TextView text);
ULONG TextToULong(TextView text);
SHORT TextToShort(TextView text);
double TextToDouble(TextView text);

// Only "true", in any case, is true.
bool TextToBool(TextView text);

// The "VariantType" of a value. A date is not written with one, but with the type attribute "dateTime".
Name VarTypeToTypeName(VARTYPE type);

// The type that an element's "VariantType" and type attributes (null when absent) stand for.
VARTYPE VariantTypeOfElement(BSTR variantType, BSTR type);

// For every type but the object types.
Bstr VariantToText(const VARIANT& value);
Variant TextToVariant(TextView text, VARTYPE type);

}  // namespace quorvel::xml
