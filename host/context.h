#pragma once

#include <optional>

#include "framework/bstr.h"
#include "framework/id_map.h"
#include "host/content_index.h"
#include "host/factory.h"
#include "host/reference_budget.h"
#include "host/writer_base.h"
#include "host/xml.h"

namespace quorvel::host {

// The bookkeeping of one save or one load. Make it with MakeObject<Context>(options).
//
// Every written object gets an id, so that one held twice comes back as one. A content reference comes back as a
// copy, so that equal objects stay distinct.
class Context final : public ComObject<ISXmlContext, ISerializationContext> {
public:
    explicit Context(const Options& options = {}) : options_(options) {}

    const Options& options() const { return options_; }
    ObjectFactory& factory() const { return *factory_; }

    // Lets content references leave alone whatever holds an object that is also held elsewhere.
    void PrepareToSave(IUnknown* root);

    // The library does not read the root element's id, yet has to recognise a reference to it.
    void PrepareToLoad(IUnknown* root, LONG id);

    // Refuses references once they stand for far more than a document of this size.
    void LimitReferences(std::size_t documentSize) { budget_.emplace(documentSize); }

    // Throws what made a reference fail, a spent budget as a Refusal. The library's DOM reader takes a refused
    // reference for a miss and goes on, and may fail later for it, so check this before the load's own status.
    void CheckReferences() const;

    STDMETHODIMP GetObjectId(IUnknown* written, LONG* objectId) override;
    STDMETHODIMP GetContentId(IUnknown* written, LONG* contentId) override;
    STDMETHODIMP RecordContent(LONG objectId, IUnknown* recorded) override;

    STDMETHODIMP FindObjectById(LONG objectId, IUnknown** found) override;
    STDMETHODIMP FindObjectByContentId(LONG contentId, IUnknown** found) override;
    STDMETHODIMP AddObjectById(LONG objectId, IUnknown* added) override;

    STDMETHODIMP GetFlags(LONG* flags) override;
    STDMETHODIMP GetObjectFactory(ISXmlObjectFactory** factory) override;
    STDMETHODIMP GetXmlVersion(BSTR* xmlVersion) override;
    STDMETHODIMP PutXmlVersion(BSTR xmlVersion) override;

    QV_PLACEHOLDER(3)
    QV_PLACEHOLDER(4)
    QV_PLACEHOLDER(5)
    QV_PLACEHOLDER(6)
    QV_PLACEHOLDER(7)
    QV_PLACEHOLDER(8)
    QV_PLACEHOLDER(9)
    QV_PLACEHOLDER(10)
    QV_PLACEHOLDER(11)
    QV_PLACEHOLDER(12)
    QV_PLACEHOLDER(13)
    QV_PLACEHOLDER(14)
    QV_PLACEHOLDER(15)
    QV_PLACEHOLDER(16)
    QV_PLACEHOLDER(17)
    QV_PLACEHOLDER(18)
    QV_PLACEHOLDER(20)
    QV_PLACEHOLDER(21)

private:
    struct Written {
        ComPtr<IUnknown> object;  // held, so that no other object takes its address
        LONG id;
    };

    ComPtr<IUnknown> Follow(LONG id);

    Options options_;
    ComPtr<ObjectFactory> factory_ = MakeObject<ObjectFactory>();
    Bstr version_;

    IdMap<IUnknown*, Written> written_;
    ContentIndex contents_;
    IdMap<LONG, LONG> contentIds_;  // by content number

    IdMap<LONG, ComPtr<IUnknown>> loaded_;
    LONG rootId_ = 0;
    LONG missedId_ = 0;
    std::optional<ReferenceBudget> budget_;
    HRESULT referenceStatus_ = S_OK;
};

}  // namespace quorvel::host
