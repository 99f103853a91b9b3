/*
 * Builds the default font description once and makes platform font objects from it. The
 * description points at its face name without owning it, so the name must outlive it.
 */
#include "formats/platform_font.h"

namespace quorvel {
namespace {

// A CY counts ten-thousandths, so 100,000 / 10,000 gives 10 points.
constexpr LONGLONG kTenPoints = 100'000;

FONTDESC DescribeDefaultFont() {
    // Static, as is guiFont, because lpstrName keeps a bare pointer into the buffer after this
    // function returns.
    static OLECHAR japaneseFace[] = OLESTR("\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF");
    static LOGFONTW guiFont;  // its face stays empty when the platform cannot describe it

    FONTDESC font{};
    font.cbSizeofstruct = sizeof font;
    font.cySize.int64 = kTenPoints;
    font.sWeight = FW_NORMAL;
    if (PRIMARYLANGID(GetUserDefaultLangID()) == LANG_JAPANESE) {
        font.lpstrName = japaneseFace;
        font.sCharset = SHIFTJIS_CHARSET;
    } else {
        GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof guiFont, &guiFont);
        font.lpstrName = guiFont.lfFaceName;
        font.sCharset = DEFAULT_CHARSET;
    }
    return font;
}

}  // namespace

const FONTDESC& DefaultFont() {
    // The language is read at the first call; a later change of it has no effect in this process.
    static const FONTDESC kFont = DescribeDefaultFont();
    return kFont;
}

ComPtr<IFontDisp> NewPlatformFont() {
    // A copy, because OleCreateFontIndirect takes a pointer to a description that is not const.
    FONTDESC description = DefaultFont();
    ComPtr<IFontDisp> font;
    Check(OleCreateFontIndirect(&description, __uuidof(IFontDisp), font.put_void()));
    return font;
}

}  // namespace quorvel
