// The fixed names and texts of the stored format.
#pragma once

#include "framework/text.h"

namespace quorvel::xml {

inline constexpr Name kVersionAttribute = "version"_name;
// The prefix is part of the text, so this is the name as it is written, not a namespace and a
// local name.
inline constexpr Name kTypeAttribute = "xsi:type"_name;
inline constexpr Name kIdAttribute = "id"_name;
inline constexpr Name kContentIdAttribute = "content-id"_name;
inline constexpr Name kNilAttribute = "xsi:nil"_name;
inline constexpr Name kVariantTypeAttribute = "VariantType"_name;
inline constexpr Name kEncryptionAttribute = "EncrAlgo"_name;
inline constexpr Name kReportNamespaceAttribute = "xmlns:vqx"_name;

inline constexpr Name kCurrentVersion = "2"_name;
inline constexpr Name kAssumedVersion = "1"_name;
inline constexpr Name kTrue = "true"_name;
inline constexpr Name kFalse = "false"_name;
// Goes into the type attribute of a date, which gets no "VariantType".
inline constexpr Name kDateType = "dateTime"_name;
inline constexpr Name kEncryptionAlgorithm = "TX8-EncryptPasswordDB"_name;
// The value of kReportNamespaceAttribute; the two together make
// xmlns:vqx="urn:vellora-reports:schemas", which the area tests search for word for word.
inline constexpr Name kReportNamespace = "urn:vellora-reports:schemas"_name;

}  // namespace quorvel::xml
