#include "objects/font_colors.h"

namespace quorvel {

void MakeFontColor(ComPtr<IZOLFontColor>& member, SHORT points, unsigned style, std::source_location where) {
    ThrowIfFailed(CreateInstance(__uuidof(::FontColor), member), "FontColor"_name, where);
    ComPtr<IZOLFont> font;
    CheckHResult(member->get_Font(font.put()), where);
    if (style & kBold) CheckHResult(font->put_Bold(TRUE), where);
    if (style & kItalic) CheckHResult(font->put_Italic(TRUE), where);
    CY size{};
    size.int64 = points * 10000;  // a currency value counts ten-thousandths
    CheckHResult(font->put_Size(size), where);
}

}  // namespace quorvel
