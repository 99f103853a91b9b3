#include "module/server/registration.h"

#include <iterator>

#include "framework/module.h"
#include "registry_scripts.h"

namespace quorvel {
namespace {

// The product's version, which is not that of the type library.
constexpr TextView kRegisteredVersion = OLESTR("11.5");

Text GuidText(REFGUID guid) {
    OLECHAR text[39] = {};
    StringFromGUID2(guid, text, std::size(text));
    return text;
}

void UpdateRegistry(const ClassMapEntry& entry, TextView modulePath, Direction direction) {
    const ClassInfo& info = entry.info();
    const Text clsid = GuidText(*info.clsid);
    const Text helpString = Text(info.name.view()) + OLESTR(" Class");
    const Text typeLibrary = GuidText(*ThisServer().typeLibrary);
    const Replacement replacements[] = {
        {OLESTR("ClassUUID"), clsid},
        {OLESTR("HelpString"), helpString},
        {OLESTR("TypeLibVersion"), kRegisteredVersion},
        {OLESTR("TypeLibUUID"), typeLibrary},
        {OLESTR("ProgID"), info.progId},
        {OLESTR("MODULE"), modulePath},
    };
    const Name script = entry.script == RegistryScript::kWithProgId ? kWithProgIdScript : kClassOnlyScript;
    RunRegistryScript(script, replacements, direction);
}

void UpdateTypeLibrary(Text modulePath, Direction direction) {
    ComPtr<ITypeLib> library;
    Check(LoadTypeLibEx(modulePath.c_str(), REGKIND_NONE, library.put()));
    if (direction == Direction::kRegister) {
        Check(RegisterTypeLib(library.get(), modulePath.data(), nullptr));
        return;
    }
    TLIBATTR* borrowed = nullptr;
    Check(library->GetLibAttr(&borrowed));
    const TLIBATTR id = *borrowed;
    library->ReleaseTLibAttr(borrowed);
    Check(UnRegisterTypeLib(id.guid, id.wMajorVerNum, id.wMinorVerNum, id.lcid, id.syskind));
}

}  // namespace

void UpdateServerRegistry(Direction direction) {
    const Text modulePath = module::GetModulePath();
    if (modulePath.empty()) Fail(E_FAIL);
    for (const ClassMapEntry& entry : ThisServer().classMap) UpdateRegistry(entry, modulePath, direction);
    UpdateTypeLibrary(modulePath, direction);
}

}  // namespace quorvel
