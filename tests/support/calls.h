// Calling an interface with plain values:
//
//     Put(border, &IZOLBorder::put_HasDropShadow, true);
//     EXPECT_EQ(Get(formula, &IZOLConditionFormula::get_Text), "x > 1");
//     EXPECT_STATUS(Try(list, &IZOLReportObjects::Remove, "no such name"), E_INVALIDARG);
//
// The object and every object argument are queried for the interface that the operation wants.
#pragma once

#include <string>
#include <tuple>
#include <type_traits>

#include "framework/utf8.h"
#include "framework/variant.h"
#include "tests/support/failure.h"

namespace quorvel::test {

// Any object, or none, and the line of the test that passed it.
class AnyObject {
public:
    AnyObject(std::nullptr_t, Where where = Where::current()) : where_(where) {}
    template <class I>
    AnyObject(I* object, Where where = Where::current()) : where_(where) {
        if (object) Require(object->QueryInterface(__uuidof(IUnknown), identity_.put_void()), "IUnknown", where);
    }
    template <class I>
    AnyObject(const ComPtr<I>& object, Where where = Where::current()) : AnyObject(object.get(), where) {}

    IUnknown* identity() const { return identity_.get(); }
    Where where() const { return where_; }

private:
    ComPtr<IUnknown> identity_;
    Where where_;
};

// Ends the test when there is no object or it lacks the interface.
template <class I>
ComPtr<I> As(const AnyObject& object) {
    if (!object.identity()) Abandon("the object is null", object.where());
    ComPtr<I> found;
    Require(object.identity()->QueryInterface(__uuidof(I), found.put_void()), "QueryInterface", object.where());
    return found;
}

namespace detail {

// Holds an argument of type T for the length of a call.
template <class T>
struct In {
    template <class From>
    In(const From& from) : value(static_cast<T>(from)) {}
    In(bool flag) requires std::is_same_v<T, VARIANT_BOOL> : value(flag ? VARIANT_TRUE : VARIANT_FALSE) {}
    T get() const { return value; }

    T value;
};

template <>
struct In<BSTR> {
    In(std::nullptr_t) {}
    In(const char* utf8) : value(utf8 ? BstrFromUtf8(utf8) : Bstr()) {}
    In(const std::string& utf8) : value(BstrFromUtf8(utf8)) {}
    In(const Bstr& text) : value(text) {}
    BSTR get() const { return value.get(); }

    Bstr value;
};

template <>
struct In<VARIANT> {
    In(const VARIANT& borrowed) : value(borrowed) {}
    In(const Variant& borrowed) : value(borrowed.get()) {}
    In(LONG number) : owned(number), value(owned.get()) {}
    In(const char* utf8) : owned(BstrFromUtf8(utf8)), value(owned.get()) {}
    VARIANT get() const { return value; }

    Variant owned;
    VARIANT value;
};

template <std::derived_from<IUnknown> I>
struct In<I*> {
    In(const AnyObject& object) : value(object.identity() ? As<I>(object) : nullptr) {}
    I* get() const { return value.get(); }

    ComPtr<I> value;
};

// What receives the result behind an out-parameter.
template <class Parameter>
struct Out;
template <>
struct Out<BSTR*> {
    using Owner = Bstr;
};
template <>
struct Out<VARIANT*> {
    using Owner = Variant;
};
template <class T>
struct Out<T*> {
    using Owner = T;
};
template <std::derived_from<IUnknown> I>
struct Out<I**> {
    using Owner = ComPtr<I>;
};

}  // namespace detail

// The operation's status.
template <class I, class... Parameters, class... Arguments>
[[nodiscard]] HRESULT Try(const AnyObject& object, HRESULT (STDMETHODCALLTYPE I::*operation)(Parameters...),
                          const Arguments&... arguments) {
    return (As<I>(object).get()->*operation)(detail::In<Parameters>(arguments).get()...);
}

// A put, or any other operation without a result. A failure ends the test.
template <class Operation, class... Arguments>
void Put(const AnyObject& object, Operation operation, const Arguments&... arguments) {
    Require(Try(object, operation, arguments...), "the call", object.where());
}

// The result, in an owner: ComPtr, Bstr, Variant or a number. A failure ends the test.
template <class I, class... Parameters, class... Arguments>
auto Get(const AnyObject& object, HRESULT (STDMETHODCALLTYPE I::*operation)(Parameters...),
         const Arguments&... arguments) {
    typename detail::Out<std::tuple_element_t<sizeof...(Arguments), std::tuple<Parameters...>>>::Owner result{};
    if constexpr (requires { result.put(); }) {
        Put(object, operation, arguments..., result.put());
    } else {
        Put(object, operation, arguments..., &result);
    }
    return result;
}

}  // namespace quorvel::test
