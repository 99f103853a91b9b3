/*
 * Carries out late-bound calls through a type library's tables. Invoke finds the member by id and
 * kind, and a Frame then pairs the caller's arguments with the parameters, converts them and calls
 * the member's function. Bind must succeed before Call, which passes on the values that Bind set
 * up. Converted values belong to the frame and go with it, apart from those written back to the
 * caller. The caller's result is set only when the whole call succeeds.
 */
#include "typeinfo/invoke.h"

#include <vector>

#include "typeinfo/members.h"

namespace quorvel::typeinfo {
namespace {

struct OwnedVariant : VARIANT {
    OwnedVariant() : VARIANT{} {}
    ~OwnedVariant() { VariantClear(this); }
    OwnedVariant(const OwnedVariant&) = delete;
    OwnedVariant& operator=(const OwnedVariant&) = delete;

    // Leaves VT_EMPTY behind, so the destructor frees nothing that the receiver now owns.
    VARIANT detach() { return std::exchange<VARIANT>(*this, {}); }
};

// A caller marks an argument that it leaves out with this error value, either directly or behind a
// reference to a variant.
bool IsMissing(const VARIANT& argument) {
    const bool indirect = argument.vt == (VT_BYREF | VT_VARIANT) && argument.pvarVal;
    const VARIANT& value = indirect ? *argument.pvarVal : argument;
    return value.vt == VT_ERROR && value.scode == DISP_E_PARAMNOTFOUND;
}

// A reference to the value in `holder`, for the member to write a value of type `vt` through.
VARIANT ReferenceInto(VARIANT& holder, VARTYPE vt) {
    VARIANT reference{};
    reference.vt = VT_BYREF | vt;
    if (vt == VT_VARIANT) {
        reference.byref = &holder;
    } else {
        // Set before the call, so that what the member writes is later freed as the right type.
        // The value fields of the union share an address, so &byref is where a BSTR, a long or a
        // double goes.
        holder.vt = vt;
        reference.byref = &holder.byref;
    }
    return reference;
}

// GetErrorInfo takes the error object away from the thread. When there is none, only the status is
// reported. The strings become the caller's to free.
void DescribeFailure(HRESULT status, EXCEPINFO& exception) {
    exception = {};
    exception.scode = status;
    IErrorInfo* info = nullptr;
    if (GetErrorInfo(0, &info) != S_OK) return;
    info->GetSource(&exception.bstrSource);
    info->GetDescription(&exception.bstrDescription);
    info->GetHelpFile(&exception.bstrHelpFile);
    info->GetHelpContext(&exception.dwHelpContext);
    info->Release();
}

// One call of one member: pairs the caller's arguments with the parameters and owns their converted values.
class Frame {
public:
    // values_ has a slot for each declared parameter, the result included, but bindings_ only for
    // those that the caller supplies. A getter with one index has two values and one binding.
    Frame(const Library& library, const Member& member, const Invocation& call)
        : library_(library),
          member_(member),
          call_(call),
          parameters_(ArgumentsOf(member)),
          bindings_(parameters_.size()),
          values_(member.parameters.size()) {}

    HRESULT Bind() {
        if (const HRESULT status = PairArguments(); FAILED(status)) return status;
        for (std::size_t i = 0; i < parameters_.size(); ++i) {
            const VARIANT* argument = bindings_[i].argument;
            // The missing marker counts as an omission only for an optional parameter. Elsewhere
            // it is converted like any other value.
            const bool given = argument && !(parameters_[i].flags & PARAMFLAG_FOPT && IsMissing(*argument));
            const HRESULT status = given ? Convert(i) : FillIn(i);
            // The position reported is that in the caller's array, which runs backwards: the first
            // of three unnamed arguments is number 2.
            if (FAILED(status)) return argument ? Blame(argument - call_.arguments.rgvarg, status) : status;
        }
        return S_OK;
    }

    HRESULT Call(OwnedVariant& result) {
        // The result is the last parameter, and Bind leaves its slot for this line to fill.
        if (const Parameter* parameter = ResultOf(member_)) values_.back() = ReferenceInto(result, parameter->vt);

        // A member that fails without error information must not be described by an earlier failure's.
        SetErrorInfo(0, nullptr);
        if (const HRESULT status = member_.call(call_.instance, values_.data()); FAILED(status)) {
            if (call_.exception) DescribeFailure(status, *call_.exception);
            return DISP_E_EXCEPTION;
        }
        // Reached only on success, so a failed call leaves these variants as they were. The old
        // value is freed first, and detach keeps the frame from freeing the new one.
        for (Binding& binding : bindings_) {
            if (!binding.writeBack) continue;
            VariantClear(binding.writeBack);
            *binding.writeBack = binding.converted.detach();
        }
        return S_OK;
    }

private:
    struct Binding {
        const VARIANT* argument = nullptr;
        OwnedVariant converted;
        VARIANT* writeBack = nullptr;  // The caller's variant, when it is to receive an [out] value.
    };

    HRESULT Blame(UINT argument, HRESULT status) const {
        if (call_.badArgument) *call_.badArgument = argument;
        return status;
    }

    // The caller's array holds the named arguments, then the others from last to first.
    HRESULT PairArguments() {
        const DISPPARAMS& given = call_.arguments;
        // A put must have its new value as the first named argument, under DISPID_PROPERTYPUT.
        if (IsPut(member_) && (given.cNamedArgs == 0 || given.rgdispidNamedArgs[0] != DISPID_PROPERTYPUT)) {
            return DISP_E_PARAMNOTFOUND;
        }
        // Checked before pairing, so the loop below stays inside bindings_, and a put that gets
        // past here has at least one parameter for its new value.
        if (given.cArgs > parameters_.size()) return DISP_E_BADPARAMCOUNT;

        for (UINT i = 0; i < given.cArgs - given.cNamedArgs; ++i) {
            bindings_[i].argument = &given.rgvarg[given.cArgs - 1 - i];
        }
        for (UINT i = 0; i < given.cNamedArgs; ++i) {
            // The new value of a put goes to the last parameter. Any other name is taken as a
            // position, and a negative one turns into a huge number that fails the range check.
            const std::size_t position = IsPut(member_) && i == 0 ? parameters_.size() - 1 : given.rgdispidNamedArgs[i];
            if (position >= parameters_.size() || bindings_[position].argument) return Blame(i, DISP_E_PARAMNOTFOUND);
            bindings_[position].argument = &given.rgvarg[i];
        }
        return S_OK;
    }

    // Stands in for an argument that was left out. An optional variant without a default gets the
    // missing marker, so that the member can tell; other types get a zeroed value.
    HRESULT FillIn(std::size_t i) {
        const Parameter& parameter = parameters_[i];
        VARIANT& value = bindings_[i].converted;
        if (!(parameter.flags & PARAMFLAG_FOPT)) return DISP_E_BADPARAMCOUNT;
        if (parameter.flags & PARAMFLAG_FHASDEFAULT) {
            value = DefaultOf(parameter);
        } else if (parameter.vt == VT_VARIANT) {
            value.vt = VT_ERROR;
            value.scode = DISP_E_PARAMNOTFOUND;
        }
        values_[i] = parameter.pointers ? ReferenceInto(value, parameter.vt) : value;
        return S_OK;
    }

    HRESULT Convert(std::size_t i) {
        const Parameter& parameter = parameters_[i];
        Binding& binding = bindings_[i];
        const VARIANT& argument = *binding.argument;
        const bool byReference = argument.vt & VT_BYREF;
        if (byReference && !argument.byref) return E_INVALIDARG;

        const bool isOutOnly = (parameter.flags & (PARAMFLAG_FIN | PARAMFLAG_FOUT)) == PARAMFLAG_FOUT;
        const bool hasExactType = parameter.pointers ? argument.vt == (VT_BYREF | parameter.vt)
                                                     : argument.vt == parameter.vt || parameter.vt == VT_VARIANT;
        // A fitting argument is passed as it is, and through a reference the member then writes
        // straight into the caller's variable. An object that goes in must first be asked for the
        // parameter's interface, so it takes the longer way.
        if (hasExactType && (isOutOnly || !IsObject(parameter.vt))) {
            values_[i] = argument;
            return S_OK;
        }

        if (parameter.flags & PARAMFLAG_FOUT && byReference) {
            // When the types differ, only a reference to a whole variant can take the value back,
            // because its type may have to change.
            if (argument.vt != (VT_BYREF | VT_VARIANT)) return DISP_E_TYPEMISMATCH;
            binding.writeBack = argument.pvarVal;
        }
        // What an [out] argument holds beforehand is not read, so it cannot cause a mismatch.
        if (!isOutOnly) {
            if (const HRESULT status = Coerce(argument, parameter, binding.converted); FAILED(status)) return status;
        }
        values_[i] = parameter.pointers ? ReferenceInto(binding.converted, parameter.vt) : binding.converted;
        return S_OK;
    }

    HRESULT Coerce(const VARIANT& argument, const Parameter& parameter, VARIANT& converted) const {
        OwnedVariant value;
        // Follows a reference and copies, so the caller's own value stays untouched by the
        // conversion.
        if (const HRESULT status = VariantCopyInd(&value, &argument); FAILED(status)) return status;
        if (parameter.vt == VT_VARIANT) {
            converted = value.detach();
            return S_OK;
        }
        if (!IsObject(parameter.vt)) return VariantChangeType(&converted, &value, 0, parameter.vt);

        if (!IsObject(value.vt)) return DISP_E_TYPEMISMATCH;
        const IID& standard = parameter.vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown;
        const IID& iid = parameter.type == kNoType ? standard : library_.types[parameter.type].guid;
        void* object = nullptr;
        // A null object passes as null. Otherwise the reference that QueryInterface adds belongs
        // to the binding, which releases it after the call.
        if (value.punkVal && FAILED(value.punkVal->QueryInterface(iid, &object))) return DISP_E_TYPEMISMATCH;
        converted.vt = parameter.vt;
        converted.byref = object;
        return S_OK;
    }

    const Library& library_;
    const Member& member_;
    const Invocation& call_;
    const std::span<const Parameter> parameters_;
    std::vector<Binding> bindings_;
    std::vector<VARIANT> values_;  // What the member receives. They own nothing.
};

HRESULT CallMember(const Library& library, const Member& member, const Invocation& call, OwnedVariant& result) {
    Frame frame(library, member, call);
    const HRESULT status = frame.Bind();
    return FAILED(status) ? status : frame.Call(result);
}

// In `border.ConditionFormulas(2)` the property takes no argument: it is meant for the default member of its value.
HRESULT CallDefaultOfProperty(const Library& library, const Member& member, const Invocation& call,
                              OwnedVariant& result) {
    // Reads the property without arguments, then hands the caller's own to the default member of
    // the object it returned. The first call gets no place for a bad argument, since it has none
    // to blame.
    DISPPARAMS none{};
    OwnedVariant property;
    const Invocation get{call.instance, call.member, call.flags, none, nullptr, call.exception, nullptr};
    if (const HRESULT status = CallMember(library, member, get, property); FAILED(status)) return status;
    if (property.vt != VT_DISPATCH || !property.pdispVal) return DISP_E_NOTACOLLECTION;
    return property.pdispVal->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, call.flags, &call.arguments, &result,
                                     call.exception, call.badArgument);
}

// PairArguments subtracts these counts and indexes these arrays without further checks, so it
// depends on this test.
bool IsWellFormed(const DISPPARAMS& arguments) {
    return arguments.cNamedArgs <= arguments.cArgs && (arguments.cArgs == 0 || arguments.rgvarg) &&
           (arguments.cNamedArgs == 0 || arguments.rgdispidNamedArgs);
}

}  // namespace

HRESULT Invoke(const Library& library, TypeIndex type, const Invocation& call) {
    if (!IsWellFormed(call.arguments)) return E_INVALIDARG;
    // The flags may ask for several kinds at once, such as a method or a getter. The first match
    // wins, with the type's own members before inherited ones.
    const Member* member = FindMember(library, type, [&](const Member& candidate) {
        // Restriction hides a member from late binding, except for the standard ones such as the enumerator.
        const bool restricted = candidate.flags & FUNCFLAG_FRESTRICTED && candidate.id >= 0;
        return candidate.id == call.member && candidate.kind & call.flags && candidate.call && !restricted;
    });
    if (!member) return DISP_E_MEMBERNOTFOUND;

    const bool forwards = member->kind == INVOKE_PROPERTYGET && ArgumentsOf(*member).empty() && call.arguments.cArgs;
    OwnedVariant result;
    const HRESULT status = (forwards ? CallDefaultOfProperty : CallMember)(library, *member, call, result);
    // When the caller wants no result, it is freed here on return.
    if (SUCCEEDED(status) && call.result) *call.result = result.detach();
    return status;
}

}  // namespace quorvel::typeinfo
