/*
 * Keeps the settings for showing a text field, such as line limit, character spacing, wrapping and
 * reading order. Indents and line spacing sit in a child object of their own, reached through one
 * property.
 */
#include "xml/model.h"

namespace quorvel {

struct CZOLStringFieldFormatProperties {
    AtLeastZero<LONG> MaxNumberOfLines;
    AtLeastZero<LONG> CharacterSpacing;
    // The leading :: is needed: inside this struct the plain name is the member being declared,
    // not the type-library class.
    Lazy<IZOLIndentAndSpacingFormat, ::IndentAndSpacingFormat, "IndentAndSpacingFormat"> IndentAndSpacingFormat;
    VqTextFormatEnum TextFormat = vqTextFormatStandardText;
    bool EnableWordWrap = true;
    VqReadingOrderEnum ReadingOrder = vqReadingOrderLeftToRight;
};

class CZOLStringFieldFormat : public Format<CZOLStringFieldFormat, IZOLStringFieldFormat>,
                              public CZOLStringFieldFormatProperties {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(IndentAndSpacingFormat, kCreatesBeforeNullOut)
    QV_PROPERTY(CharacterSpacing)
    QV_PROPERTY(MaxNumberOfLines)
    QV_PROPERTY(TextFormat)
    QV_PROPERTY(ReadingOrder)
    QV_PROPERTY(EnableWordWrap)

    static constexpr ElementMap kElements{
        // The child is one row among the plain values, so its own fields are not listed here.
        QV_ROW(MaxNumberOfLines),       QV_ROW(CharacterSpacing), QV_ROW(TextFormat),
        QV_ROW(IndentAndSpacingFormat), QV_ROW(ReadingOrder),     QV_ROW(EnableWordWrap),
    };
};

QV_IMPLEMENTS(CZOLStringFieldFormat, StringFieldFormat)

}  // namespace quorvel
