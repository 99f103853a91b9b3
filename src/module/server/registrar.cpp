#include "module/server/registrar.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "framework/com_error.h"

namespace quorvel {
namespace {

void CheckRegistry(LSTATUS status) { Check(HRESULT_FROM_WIN32(status)); }

struct KeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

Key CreateKey(const Text& path) {
    HKEY key = nullptr;
    CheckRegistry(RegCreateKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                  nullptr, &key, nullptr));
    return Key(key);
}

void SetValue(const Text& path, const Text& name, const Text& value) {
    const auto size = static_cast<DWORD>((value.size() + 1) * sizeof(OLECHAR));
    const auto* bytes = reinterpret_cast<const BYTE*>(value.c_str());
    CheckRegistry(RegSetValueExW(CreateKey(path).get(), name.c_str(), 0, REG_SZ, bytes, size));
}

void DeleteKey(const Text& path) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, path.c_str());
    if (status != ERROR_FILE_NOT_FOUND) CheckRegistry(status);
}

// script = "HKCR" block
// block  = "{" { "val" name value | ["NoRemove" | "ForceRemove"] name [value] [block] } "}"
// value  = "=" "s" text
class Registrar {
public:
    Registrar(TextView script, std::span<const Replacement> replacements, Direction direction)
        : rest_(script), replacements_(replacements), registering_(direction == Direction::kRegister) {}

    void Run() {
        Expect(OLESTR("HKCR"));
        Expect(OLESTR("{"));
        RunBlock(Text());
    }

private:
    void RunBlock(const Text& path) {
        while (!Accept(OLESTR("}"))) {
            if (Accept(OLESTR("val"))) {
                const Text name = TakeText();
                Expect(OLESTR("="));
                RunValue(path, name);
            } else {
                RunKey(path);
            }
        }
    }

    void RunKey(const Text& parent) {
        const bool stays = Accept(OLESTR("NoRemove"));
        const bool writtenAnew = Accept(OLESTR("ForceRemove"));
        const Text name = TakeText();
        // With no name, the parent itself would be deleted.
        if (name.empty()) Fail(E_UNEXPECTED);
        const Text path = parent.empty() ? name : parent + OLESTR("\\") + name;

        if (registering_ ? writtenAnew : !stays) DeleteKey(path);
        if (registering_) CreateKey(path);
        if (Accept(OLESTR("="))) RunValue(path, Text());
        if (Accept(OLESTR("{"))) RunBlock(path);
    }

    void RunValue(const Text& path, const Text& name) {
        Expect(OLESTR("s"));
        const Text value = TakeText();
        if (registering_) SetValue(path, name, value);
    }

    // The next word, or quoted text with its quotes.
    TextView Peek() {
        constexpr TextView kBlanks = OLESTR(" \t\r\n");
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        return rest_.substr(0, rest_.starts_with('\'') ? rest_.find('\'', 1) + 1 : rest_.find_first_of(kBlanks));
    }

    bool Accept(TextView word) {
        if (Peek() != word) return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    void Expect(TextView word) {
        if (!Accept(word)) Fail(E_UNEXPECTED);
    }

    // A replacement is a whole token and is never parsed, so a path may hold quotes and per cent signs.
    Text TakeText() {
        TextView token = Peek();
        if (token.empty()) Fail(E_UNEXPECTED);
        rest_.remove_prefix(token.size());
        if (token.starts_with('\'')) token = token.substr(1, token.size() - 2);
        if (!token.starts_with('%')) return Text(token);

        const auto found = std::ranges::find(replacements_, token.substr(1, token.size() - 2), &Replacement::name);
        if (found == replacements_.end()) Fail(E_UNEXPECTED);
        return Text(found->value);
    }

    TextView rest_;
    std::span<const Replacement> replacements_;
    bool registering_;
};

}  // namespace

void RunRegistryScript(TextView script, std::span<const Replacement> replacements, Direction direction) {
    Registrar(script, replacements, direction).Run();
}

}  // namespace quorvel
