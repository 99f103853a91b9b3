/*
 * Gathers the settings for showing a number: rounding, decimal places, sign, separators and
 * currency symbol. It only stores them; no number is formatted here. The fields live in a plain
 * struct, and the class over it lists them twice, as COM properties and as XML elements, so a new
 * setting needs a field and a line in both lists.
 */
#include "xml/model.h"

namespace quorvel {

struct CKWNumericFieldFormatProperties {
    VqCurrencySymbolTypeEnum CurrencySymbolFormat = vqCurrencySymbolTypeNoSymbol;
    VqRoundingTypeEnum RoundingFormat = vqRoundingTypeRoundToHundredth;
    VqNegativeTypeEnum NegativeFormat = vqNegativeTypeLeadingMinus;
    // Two places agree with the default rounding to a hundredth, but the two are separate fields,
    // and nothing here adjusts one when the other changes.
    InRange<0, 10> NDecimalPlaces{2};
    bool EnableUseLeadZero = false;
    bool EnableSuppressIfZero = false;
    bool ThousandsSeparator = true;
    // Starts as null, like the other strings here, even though ThousandsSeparator is on. Bstr
    // keeps null apart from empty text.
    Bstr ThousandSymbol;
    Bstr DecimalSymbol;
    Bstr CurrencySymbol;
    bool OneCurrencySymbolPerPage = false;
    bool DisplayReverseSign = false;
    Bstr ZeroValueString;
    VqCurrencyPositionFormatEnum CurrencyPosition = vqCurrencyPositionFormatLeadingCurrencyInsideNegative;
    Lazy<IZOLNumericFieldFormatConditionFormulas, ::NumericFieldFormatConditionFormulas> ConditionFormulas;
};

class CKWNumericFieldFormat : public Format<CKWNumericFieldFormat, IZOLNumericFieldFormat>,
                              public CKWNumericFieldFormatProperties {
public:
    QV_PROPERTY(NDecimalPlaces)
    QV_PROPERTY(RoundingFormat)
    QV_PROPERTY(EnableUseLeadZero)
    QV_PROPERTY(NegativeFormat)
    QV_PROPERTY(CurrencySymbolFormat)
    QV_PROPERTY(EnableSuppressIfZero)
    QV_PROPERTY(ThousandsSeparator)
    QV_PROPERTY(ThousandSymbol)
    QV_PROPERTY(DecimalSymbol)
    QV_PROPERTY(CurrencySymbol)
    QV_PROPERTY(OneCurrencySymbolPerPage)
    QV_PROPERTY(CurrencyPosition)
    QV_PROPERTY(DisplayReverseSign)
    QV_PROPERTY(ZeroValueString)
    QV_PROPERTY(ConditionFormulas, kCreatesBeforeNullOut)

    static constexpr ElementMap kElements{
        // A row takes its element name from the field unless Named gives another, as UseLeadZero
        // does for EnableUseLeadZero. Renaming a field therefore changes the XML unless the old
        // name is kept with Named.
        QV_ROW(CurrencySymbolFormat),
        QV_ROW(RoundingFormat),
        QV_ROW(NegativeFormat),
        QV_ROW(NDecimalPlaces),
        QV_ROW(EnableUseLeadZero).Named("UseLeadZero"_name),
        QV_ROW(EnableSuppressIfZero).Named("SuppressIfZero"_name),
        QV_ROW(ThousandsSeparator),
        QV_ROW(ThousandSymbol),
        QV_ROW(DecimalSymbol),
        QV_ROW(CurrencySymbol),
        QV_ROW(OneCurrencySymbolPerPage),
        QV_ROW(DisplayReverseSign),
        QV_ROW(ZeroValueString),
        QV_ROW(CurrencyPosition),
        QV_ROW(ConditionFormulas),
    };
};

QV_IMPLEMENTS(CKWNumericFieldFormat, NumericFieldFormat)

}  // namespace quorvel
