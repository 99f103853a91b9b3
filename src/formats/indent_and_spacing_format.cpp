/*
 * Keeps a paragraph's indents and line spacing as one format object, with the same values listed
 * as properties and as XML elements.
 */
#include "xml/model.h"

namespace quorvel {

struct CZOLIndentAndSpacingFormatProperties {
    // A plain LONG, so it can go below zero for a hanging first line, unlike the indents on either
    // side.
    LONG FirstLineIndent = 0;
    AtLeastZero<LONG> LeftIndent;
    AtLeastZero<LONG> RightIndent;
    VqLineSpacingTypeEnum LineSpacingType = vqLineSpacingTypeMultiple;
    // Read it together with LineSpacingType: the default 1.0 means one line height under the
    // multiple type, but one twip under the exact type. Change both when switching.
    AtLeastZero<double> LineSpacing{1.0};  // in line heights, or in twips when the type is exact
};

class CZOLIndentAndSpacingFormat : public Format<CZOLIndentAndSpacingFormat, IZOLIndentAndSpacingFormat>,
                                   public CZOLIndentAndSpacingFormatProperties {
public:
    using Interfaces = InterfacesWithErrorInfo;

    QV_PROPERTY(FirstLineIndent)
    QV_PROPERTY(LeftIndent)
    QV_PROPERTY(RightIndent)
    QV_PROPERTY(LineSpacingType)
    QV_PROPERTY(LineSpacing)

    static constexpr ElementMap kElements{
        QV_ROW(FirstLineIndent), QV_ROW(LeftIndent), QV_ROW(RightIndent), QV_ROW(LineSpacingType), QV_ROW(LineSpacing),
    };
};

QV_IMPLEMENTS(CZOLIndentAndSpacingFormat, IndentAndSpacingFormat)

}  // namespace quorvel
