// The descriptions behind late binding.
#include <mutex>
#include <unordered_map>

#include "framework/module.h"
#include "framework/type_library.h"

namespace quorvel::module {
namespace {

struct IidHash {
    std::size_t operator()(REFIID iid) const { return iid.Data1; }
};
using TypeInfos = std::unordered_map<IID, ComPtr<ITypeInfo>, IidHash>;

std::mutex typeInfosMutex;
// Not a static object: a host's own static objects may still call us after ours were destroyed.
constinit TypeInfos* typeInfos = nullptr;

}  // namespace

ComPtr<ITypeInfo> TypeInfoOf(REFIID iid) {
    const std::lock_guard lock(typeInfosMutex);
    if (!typeInfos) typeInfos = new TypeInfos;
    ComPtr<ITypeInfo>& info = (*typeInfos)[iid];
    if (!info) Check(LoadTypeLibrary(*ThisServer().typeLibrary)->GetTypeInfoOfGuid(iid, info.put()));
    return info;
}

void ReleaseTypeInfos() noexcept { delete std::exchange(typeInfos, nullptr); }

}  // namespace quorvel::module
