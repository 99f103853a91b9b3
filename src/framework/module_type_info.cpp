// The descriptions behind late binding.
#include <mutex>
#include <unordered_map>

#include "framework/module.h"

namespace quorvel::module {
namespace {

constexpr WORD kMajorVersion = 1;
constexpr WORD kMinorVersion = 0;
constexpr LCID kLocale = 0x409;

struct IidHash {
    std::size_t operator()(REFIID iid) const { return iid.Data1; }
};
using TypeInfos = std::unordered_map<IID, ComPtr<ITypeInfo>, IidHash>;

std::mutex typeInfosMutex;
// Not a static object: a host's own static objects may still call us after ours were destroyed.
constinit TypeInfos* typeInfos = nullptr;

ComPtr<ITypeInfo> Load(REFIID iid) {
    ComPtr<ITypeLib> library;
    Check(LoadRegTypeLib(*ThisServer().typeLibrary, kMajorVersion, kMinorVersion, kLocale, library.put()));
    ComPtr<ITypeInfo> info;
    Check(library->GetTypeInfoOfGuid(iid, info.put()));
    return info;
}

}  // namespace

ComPtr<ITypeInfo> TypeInfoOf(REFIID iid) {
    const std::lock_guard lock(typeInfosMutex);
    if (!typeInfos) typeInfos = new TypeInfos;
    ComPtr<ITypeInfo>& info = (*typeInfos)[iid];
    if (!info) info = Load(iid);
    return info;
}

void ReleaseTypeInfos() noexcept { delete std::exchange(typeInfos, nullptr); }

}  // namespace quorvel::module
