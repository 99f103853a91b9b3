// What a font takes from the platform.
#pragma once

#include "framework/com_ptr.h"

namespace quorvel {

// Ten points, in the face and character set of the user's language. Looked up once: a report holds thousands of fonts.
const FONTDESC& DefaultFont();

// The platform's own font object, as a source of type information and names. Throws.
ComPtr<IFontDisp> NewPlatformFont();

}  // namespace quorvel
