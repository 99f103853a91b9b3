/*
 * Works out the user's Windows language number from the locale variables of the environment, and
 * falls back to US English for a locale that the table lacks.
 */
#include <windows.h>

#include <cstdlib>
#include <string_view>

namespace {

struct Language {
    std::string_view name;
    LANGID id;
};

// A language with a territory comes before the language alone.
constexpr Language kLanguages[] = {
    {"en_GB", 0x0809}, {"zh_TW", 0x0404}, {"pt_PT", 0x0816}, {"de", 0x0407}, {"es", 0x0C0A},
    {"fr", 0x040C},    {"it", 0x0410},    {"ja", 0x0411},    {"ko", 0x0412}, {"nl", 0x0413},
    {"pt", 0x0416},    {"ru", 0x0419},    {"sv", 0x041D},    {"zh", 0x0804},
};

// An empty variable counts as unset, so the next one is tried.
std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

}  // namespace

LANGID GetUserDefaultLangID() {
    const std::string_view locale = LocaleName();
    // Cuts off the encoding and modifier: pt_BR.UTF-8 gives pt_BR, and then pt alone. The table
    // has no pt_BR, so pt matches and the result is 0x0416.
    const std::string_view withTerritory = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withTerritory.substr(0, withTerritory.find('_'));
    for (const Language& language : kLanguages) {
        if (language.name == withTerritory || language.name == alone) return language.id;
    }
    return MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
}
