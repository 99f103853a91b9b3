// A foreign object of any interface in the type libraries. It records each call and passes it on to a real object.
//
//     Spy<IZOLBorder> target(New<IZOLBorder, Border>());
//     target.FailOn("put_TopLineStyle", E_FAIL);
//     EXPECT_STATUS(border->CopyTo(target.get(), VARIANT_TRUE), E_FAIL);
//     EXPECT_EQ(target.calls(), (Names{"put_LeftLineStyle", "put_RightLineStyle", "put_TopLineStyle"}));
//
// It answers that interface and its bases, and no other: it can be neither saved nor reached as IZOLObject.
#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "tests/support/calls.h"

namespace quorvel::test {

class AnySpy {
public:
    // From now on this operation returns the status and is not passed on.
    void FailOn(const std::string& operation, HRESULT status);
    // From now on this operation first runs the action, as a host's object may call back into its caller.
    void DoFirstOn(const std::string& operation, std::function<void()> action);
    const std::vector<std::string>& calls() const;

protected:
    AnySpy(ComPtr<IUnknown> real, const IID& iid, const std::type_info& type);

    ComPtr<IUnknown> proxy_;
};

template <class I>
class Spy : public AnySpy {
public:
    explicit Spy(const AnyObject& real) : AnySpy(As<I>(real).get(), __uuidof(I), typeid(I)) {}

    I* get() const { return static_cast<I*>(proxy_.get()); }
};

// A spy on an interface that is known only at run time, such as the item interface of any list.
class SpyOn : public AnySpy {
public:
    SpyOn(const AnyObject& real, const IID& iid);

    const ComPtr<IUnknown>& get() const { return proxy_; }

private:
    SpyOn(const ComPtr<IUnknown>& facet, const IID& iid);
};

}  // namespace quorvel::test
