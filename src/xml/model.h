// What a class of the model derives from.
#pragma once

#include "framework/instance.h"
#include "framework/properties.h"
#include "xml/persistent_object.h"
#include "xml/rows.h"

namespace quorvel {

// The three XML roads, which stand together and in this order in most interface lists.
using Persistence = InterfaceList<IVQSAXEventHandler, IVQXmlSerialize, ISPersistXml>;

// The dual interface with everything that all classes share. A base that several classes share derives from this,
// names itself `Self` and has its own kElements.
template <class I>
using Dual = Cloneable<I, PersistentObject>;

namespace detail {

template <class Base>
struct ModelBase : std::type_identity<Dual<Base>> {};

template <std::derived_from<PersistentObject> Base>
struct ModelBase<Base> : std::type_identity<Base> {};

}  // namespace detail

// C has kElements. Base is its dual interface, or a shared base over that interface.
template <class C, class Base>
class Model : public detail::ModelBase<Base>::type {
    using Inherited = typename detail::ModelBase<Base>::type;

public:
    using Self = C;
    using Interface = typename Inherited::Interface;

    // A class may declare either of these again.
    using Interfaces = InterfaceList<Interface, IDispatch, Persistence, IMarshal, IZOLObject>;
    using CopyTarget = Interface;  // without it, an object is not equal and cannot be copied into

    // The other lists that many classes have.
    using InterfacesWithErrorInfo =
        InterfaceList<Interface, IDispatch, ISupportErrorInfo, Persistence, IMarshal, IZOLObject>;
    using InterfacesWithMarshalerLast = InterfaceList<Interface, IDispatch, Persistence, IZOLObject, IMarshal>;

protected:
    const RowTable& Table() const final { return kTable; }

    void CopyProperties(IUnknown& target, bool deep) override {
        if constexpr (TakesAnyTarget()) {
            this->CopyRows(target, deep);
        } else {
            this->CopyRows(*Query<typename C::CopyTarget>(&target), deep);
        }
    }

    bool CompareProperties(IUnknown& other) override {
        if constexpr (TakesAnyTarget()) {
            return this->CompareRows(other);
        } else {
            const auto same = TryQuery<typename C::CopyTarget>(&other);
            return same && this->CompareRows(*same);
        }
    }

    HRESULT AskWhetherEqual(IUnknown& other, VARIANT_BOOL* result) final {
        return static_cast<BaseInterfaceOf<Interface>&>(other).Equals(static_cast<Interface*>(this), result);
    }

private:
    static constexpr RowTable kTable = C::kElements;

    static constexpr bool TakesAnyTarget() {
        return std::is_same_v<typename C::CopyTarget, BaseInterfaceOf<Interface>>;
    }
};

// A class whose content a document may write once and refer to afterwards.
template <class C, class Base>
class Format : public Model<C, Base> {
public:
    using Interfaces = InterfaceList<typename Model<C, Base>::Interface, IDispatch, Persistence,
                                     ISPersistXmlContentReference, IMarshal, IZOLObject>;
    using InterfacesWithErrorInfo = InterfaceList<typename Model<C, Base>::Interface, IDispatch, ISupportErrorInfo,
                                                  Persistence, ISPersistXmlContentReference, IMarshal, IZOLObject>;
};

}  // namespace quorvel
