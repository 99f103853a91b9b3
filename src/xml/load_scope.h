// The objects that this thread is loading, innermost first. It keeps a document from building a tree that holds itself,
// or one too deep to load, copy or destroy on the stack. Both faults throw E_UNEXPECTED.
#pragma once

#include <optional>

#include "framework/id_map.h"

namespace quorvel::xml {

class LoadScope {
public:
    // The id is the element's, or 0.
    LoadScope(IUnknown* identity, LONG id);
    LoadScope(const LoadScope&) = delete;
    ~LoadScope();

    // The object has loaded.
    void Finish();

    static bool IsInnermost(IUnknown* identity);
    static void RefuseIdBeingLoaded(LONG id);

    // The innermost object is about to hold one that was loaded earlier.
    static void AdmitEarlierObject(IUnknown* identity);

private:
    LoadScope* parent_;
    LoadScope& root_;
    IUnknown* identity_;
    LONG id_;
    int depth_;
    int height_ = 1;
    std::optional<IdMap<IUnknown*, int>> heights_;  // in the root: of the objects loaded so far, where above 1
};

}  // namespace quorvel::xml
