/*
 * Holds two suppression switches of a text object, exposed as properties and as XML elements.
 */
#include "xml/model.h"

namespace quorvel {

struct CTextObjectFormatProperties {
    // These use BoolWord where the other formats use bool, so do not swap the type without
    // checking its users.
    BoolWord EnableSuppressIfDuplicated;
    BoolWord EnableSuppressEmbedBlankLines;
};

class CTextObjectFormat : public Format<CTextObjectFormat, IZOLTextObjectFormat>, public CTextObjectFormatProperties {
public:
    QV_PROPERTY(EnableSuppressIfDuplicated)
    QV_PROPERTY(EnableSuppressEmbedBlankLines)

    static constexpr ElementMap kElements{
        // The element names leave out the Enable prefix.
        QV_ROW(EnableSuppressIfDuplicated).Named("SuppressIfDuplicated"_name),
        QV_ROW(EnableSuppressEmbedBlankLines).Named("SuppressEmbedBlankLines"_name),
    };
};

QV_IMPLEMENTS(CTextObjectFormat, TextObjectFormat)

}  // namespace quorvel
