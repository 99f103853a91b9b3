#include "framework/text.h"

namespace quorvel {
namespace {

OLECHAR ToUpper(OLECHAR character) {
    if (character < 0x80) return character >= 'a' && character <= 'z' ? character - ('a' - 'A') : character;
    CharUpperBuffW(&character, 1);
    return character;
}

}  // namespace

bool EqualIgnoringCase(TextView a, TextView b) {
    return std::ranges::equal(a, b, [](OLECHAR x, OLECHAR y) { return x == y || ToUpper(x) == ToUpper(y); });
}

}  // namespace quorvel
