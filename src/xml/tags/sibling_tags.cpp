#include "quorvel.h"
#include "xml/tag_map.h"

namespace quorvel::xml {

constexpr TagPair CFieldValueTypeEnumTagMap[] = {
    {vqFieldValueTypeInt8s, "xsd:byte"_name},
    {vqFieldValueTypeInt8u, "xsd:unsignedByte"_name},
    {vqFieldValueTypeInt16s, "xsd:short"_name},
    {vqFieldValueTypeInt16u, "xsd:unsignedShort"_name},
    {vqFieldValueTypeInt32s, "xsd:long"_name},
    {vqFieldValueTypeInt32u, "xsd:unsignedLong"_name},
    {vqFieldValueTypeNumber, "xsd:decimal"_name},
    {vqFieldValueTypeCurrency, "currency"_name},
    {vqFieldValueTypeBoolean, "xsd:boolean"_name},
    {vqFieldValueTypeDate, "xsd:date"_name},
    {vqFieldValueTypeTime, "xsd:time"_name},
    {vqFieldValueTypeString, "xsd:string"_name},
    {vqFieldValueTypeTransientMemo, "transientMemo"_name},
    {vqFieldValueTypePersistentMemo, "persistentMemo"_name},
    {vqFieldValueTypeBlob, "blob"_name},
    {vqFieldValueTypeDateTime, "xsd:dateTime"_name},
    {vqFieldValueTypeDecimal, "decimal"_name},
    {vqFieldValueTypeInt64s, "int64s"_name},
    {vqFieldValueTypeInt64u, "int64u"_name},
    {vqFieldValueTypeBitmap, "bitmap"_name},
    {vqFieldValueTypeIcon, "icon"_name},
    {vqFieldValueTypePicture, "picture"_name},
    {vqFieldValueTypeOle, "ole"_name},
    {vqFieldValueTypeChart, "chart"_name},
    {vqFieldValueTypeSameAsInput, "sameAsInput"_name},
    {vqFieldValueTypeUnknown, "unknown"_name},
};
QV_TAG_MAP(VqFieldValueTypeEnum, CFieldValueTypeEnumTagMap)

constexpr TagPair CFormulaSyntaxEnumTagMap[] = {
    {vqFormulaSyntaxSQL, "SQL"_name},
    {vqFormulaSyntaxVellora, "Vellora"_name},
    {vqFormulaSyntaxBasic, "Basic"_name},
};
QV_TAG_MAP(VqFormulaSyntaxEnum, CFormulaSyntaxEnumTagMap)

constexpr TagPair CFormulaNullTreatmentEnumTagMap[] = {
    {vqFormulaNullTreatmentException, "Exception"_name},
    {vqFormulaNullTreatmentDefault, "Default"_name},
};
QV_TAG_MAP(VqFormulaNullTreatmentEnum, CFormulaNullTreatmentEnumTagMap)

}  // namespace quorvel::xml
