#include "objects/font_colors.h"

namespace quorvel {

namespace {

void SetDefaults(IZOLFontColor& color, SHORT points, unsigned style, std::source_location where) {
    ComPtr<IZOLFont> font;
    CheckHResult(color.get_Font(font.put()), where);
    if (style & kBold) CheckHResult(font->put_Bold(TRUE), where);
    if (style & kItalic) CheckHResult(font->put_Italic(TRUE), where);
    CY size{};
    size.int64 = points * 10000;  // a currency value counts ten-thousandths
    CheckHResult(font->put_Size(size), where);
}

}  // namespace

void MakeFontColor(AtomicChild<IZOLFontColor>& member, SHORT points, unsigned style, std::source_location where) {
    ComPtr<IZOLFontColor> made;
    ThrowIfFailed(CreateInstance(__uuidof(::FontColor), made), "FontColor"_name, where);
    try {
        SetDefaults(*made, points, style, where);
    } catch (...) {
        member.Settle(std::move(made));
        throw;
    }
    member.Settle(std::move(made));
}

}  // namespace quorvel
