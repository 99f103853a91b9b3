// The state of the server that this code is linked into. Each server has its own.
#pragma once

#include <optional>
#include <span>

#include "framework/class_info.h"
#include "framework/com_ptr.h"

namespace quorvel {

// The registry scripts, by resource number.
enum class RegistryScript { kClassOnly = 300, kWithProgId = 301 };

struct ClassMapEntry {
    const ClassInfo& (*info)();
    RegistryScript script;
};

// The look-up tables and class factories take fixed storage, so that making them cannot fail.
inline constexpr std::size_t kMaxClasses = 128;

struct ClassMap : std::span<const ClassMapEntry> {
    template <class Array>
    constexpr ClassMap(const Array& entries) : span(entries) {
        static_assert(sizeof(Array) / sizeof(ClassMapEntry) <= kMaxClasses);
    }
};

struct ServerInfo {
    const GUID* typeLibrary;
    ClassMap classMap;
};

// Defined by each server, beside its class-object map.
const ServerInfo& ThisServer();

namespace module {

// Every live object holds one lock.
LONG Lock() noexcept;
LONG Unlock() noexcept;
bool IsLocked() noexcept;

// Null in a program, which is how the platform names the program's own file.
HINSTANCE Instance() noexcept;
void SetInstance(HINSTANCE instance) noexcept;

// The full path of the module's file, and its two halves; the directory keeps its last separator. Empty when unknown.
Text GetModulePath();
Text GetModuleDirectory();
Text GetModuleFileNameOnly();

// A class's position in the class-object map. Constant time.
std::optional<std::size_t> FindClass(REFCLSID clsid) noexcept;

// Whether the class-object map has a class of this programmatic identifier, registered or not. Constant time.
bool HasClass(TextView progId);

// The description of a dual interface, loaded from the registered type library on first use. Throws.
ComPtr<ITypeInfo> TypeInfoOf(REFIID iid);

// Lets go of those descriptions. Only for when the module is unloaded.
void ReleaseTypeInfos() noexcept;

}  // namespace module
}  // namespace quorvel
