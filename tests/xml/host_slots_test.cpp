// A host that was built without our headers knows these interfaces by slot number alone.
#include <cstring>

#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// In the C++ ABI of both targets, a pointer to a virtual function starts with 1 plus its offset in the table.
template <class Method>
std::size_t SlotOf(Method method) {
    std::uintptr_t word = 0;
    std::memcpy(&word, &method, sizeof word);
    return (word - 1) / sizeof(void*);
}

template <class... Methods>
std::vector<std::size_t> SlotsOf(Methods... methods) {
    return {SlotOf(methods)...};
}

using Slots = std::vector<std::size_t>;

TEST(HostSlots, OfWhatTheHostSupplies) {
    EXPECT_EQ(SlotsOf(&ISXmlContext::FindObjectById, &ISXmlContext::AddObjectById), (Slots{5, 6}));
    EXPECT_EQ(SlotOf(&ISXmlObjectFactory::CreateObject), 3u);
    EXPECT_EQ(SlotOf(&ISXmlAttributeList::AddAttribute), 10u);

    using C = ISerializationContext;
    EXPECT_EQ(SlotsOf(&C::GetObjectId, &C::GetFlags, &C::GetObjectFactory, &C::GetContentId, &C::FindObjectByContentId,
                      &C::RecordContent, &C::GetXmlVersion, &C::PutXmlVersion),
              (Slots{4, 19, 22, 23, 24, 25, 26, 27}));

    using W = ISXmlWriter;
    EXPECT_EQ(SlotsOf(&W::WriteStartElement, &W::WriteEndElement, &W::WriteObject, &W::WriteString, &W::WriteLong,
                      &W::WriteULong, &W::WriteDouble, &W::WriteBool, &W::WriteVariant, &W::WriteEncryptedString,
                      &W::WriteStringItem, &W::WriteObjectItem),
              (Slots{9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));

    using E = IExtendedErrorInfo;
    EXPECT_EQ(SlotsOf(&E::get_HResult, &E::put_HResult, &E::put_Source, &E::put_Description, &E::put_File, &E::put_Line,
                      &E::put_Inner),
              (Slots{7, 8, 12, 14, 16, 18, 20}));
}

TEST(HostSlots, OfWhatTheHostCalls) {
    using P = ISPersistXml;
    EXPECT_EQ(SlotsOf(&P::GetInterfaceIIDs, &P::GetProgID, &P::Save, &P::Load, &P::GetPersistFlag),
              (Slots{3, 4, 5, 6, 7}));

    using S = IVQXmlSerialize;
    EXPECT_EQ(SlotsOf(&S::GetProgID, &S::GetXmlVersion, &S::AddAttributes, &S::WriteElementMap), (Slots{3, 4, 5, 6}));

    using H = IVQSAXEventHandler;
    EXPECT_EQ(
        SlotsOf(&H::OnStartElement, &H::OnEndElement, &H::OnUnsupportedEvent, &H::OnObjectValue, &H::OnStringValue,
                &H::OnLongValue, &H::OnULongValue, &H::OnDoubleValue, &H::OnVariantValue, &H::OnBoolValue),
        (Slots{3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
}

}  // namespace
}  // namespace quorvel::test
