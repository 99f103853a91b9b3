// The pieces of a paragraph: runs of text, references to fields, and the generic element.
#include "objects/font_colors.h"
#include "xml/list.h"

namespace quorvel {

struct IZOLParagraphElementImplData {
    LazyFontColor<14, kBold> FontColor;
    VqParagraphElementKindEnum Kind = vqParagraphElementKindInvalid;
};

template <VqParagraphElementKindEnum ClassKind, class I>
class IZOLParagraphElementImpl : public Dual<I>, public IZOLParagraphElementImplData {
public:
    using Self = IZOLParagraphElementImpl;

    IZOLParagraphElementImpl() { Kind = ClassKind; }

    QV_PROPERTY(FontColor, kCreatesBeforeNullOut)
    QV_PROPERTY(Kind)
    QV_RESERVED_TEN(reserved)

    static constexpr ElementMap kElements{QV_ROW(FontColor), QV_ROW(Kind)};
};

class CZOLParagraphElement
    : public Model<CZOLParagraphElement,
                   IZOLParagraphElementImpl<vqParagraphElementKindInvalid, IZOLParagraphElement>> {
public:
    // Its kind is neither saved, copied nor compared.
    static constexpr ElementMap kElements{QV_ROW(FontColor)};
};

struct CZOLParagraphTextElementProperties {
    Bstr Text;
    LONG CharacterSpacing = 0;
};

class CZOLParagraphTextElement
    : public Model<CZOLParagraphTextElement,
                   IZOLParagraphElementImpl<vqParagraphElementKindText, IZOLParagraphTextElement>>,
      public CZOLParagraphTextElementProperties {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, IZOLParagraphElement, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(Text)
    QV_PROPERTY(CharacterSpacing)

    static constexpr ElementMap kElements{IZOLParagraphElementImpl::kElements, QV_ROW(Text), QV_ROW(CharacterSpacing)};
};

struct CZOLParagraphFieldElementProperties {
    Bstr DataSource;
    Lazy<IZOLFieldFormat, ::FieldFormat, "FieldFormat"> FieldFormat;
};

class CZOLParagraphFieldElement
    : public Model<CZOLParagraphFieldElement,
                   IZOLParagraphElementImpl<vqParagraphElementKindField, IZOLParagraphFieldElement>>,
      public CZOLParagraphFieldElementProperties {
public:
    using Interfaces = InterfaceList<Interface, IDispatch, IZOLParagraphElement, Persistence, IMarshal, IZOLObject>;

    QV_PROPERTY(DataSource)
    QV_PROPERTY(FieldFormat, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{IZOLParagraphElementImpl::kElements, QV_ROW(DataSource), QV_ROW(FieldFormat)};
};

class CZOLParagraphElements : public List<CZOLParagraphElements, IZOLParagraphElements, "Element"> {
public:
    using Interfaces = InterfacesWithMarshalerLast;
};

QV_IMPLEMENTS(CZOLParagraphElement, ParagraphElement)
QV_IMPLEMENTS(CZOLParagraphTextElement, ParagraphTextElement)
QV_IMPLEMENTS(CZOLParagraphFieldElement, ParagraphFieldElement)
QV_IMPLEMENTS(CZOLParagraphElements, ParagraphElements)

}  // namespace quorvel
