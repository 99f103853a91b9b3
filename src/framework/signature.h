// Reads types off the members of an interface, so that a class need not repeat what the IDL says.
#pragma once

#include <tuple>
#include <type_traits>

#include "framework/platform.h"

namespace quorvel {

template <class Method>
struct Signature;

template <class I, class... Parameters>
struct Signature<HRESULT (STDMETHODCALLTYPE I::*)(Parameters...)> {
    using Owner = I;
    using ParameterTypes = std::tuple<Parameters...>;
};

// The interface that declares a method.
template <auto Method>
using OwnerOf = typename Signature<decltype(Method)>::Owner;

template <auto Method, std::size_t Index>
using ParameterOf = std::tuple_element_t<Index, typename Signature<decltype(Method)>::ParameterTypes>;

// The interface in terms of which I, or the base that I has them from, declares Clone, CopyTo and Equals.
template <class I>
using BaseInterfaceOf = std::remove_pointer_t<ParameterOf<&I::CopyTo, 0>>;

}  // namespace quorvel
