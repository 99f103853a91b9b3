// Keeps passwords from standing in XML in the clear. This is not encryption: the table is in the binary.
#pragma once

#include "framework/bstr.h"

namespace quorvel::xml {

// Printable text made from the password's UTF-8 bytes; empty for an empty password.
Bstr EncryptPasswordString(TextView password);

// Accepts the current form, the same without its marker, and bare scrambled bytes.
Bstr DecryptPasswordString(TextView scrambled);

}  // namespace quorvel::xml
