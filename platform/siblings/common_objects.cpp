// The stand-ins that the library holds but never looks into. Each has a little text, so that a loss would show.
#include "xml/model.h"

namespace quorvel {
namespace {

template <class I>
class ContentHolder : public Model<ContentHolder<I>, I> {
public:
    using Self = ContentHolder;

    Bstr Content;

    QV_PROPERTY(Content)

    static constexpr ElementMap kElements{QV_ROW_OF(I, Content)};
};

class SummaryInfoStandIn : public Model<SummaryInfoStandIn, IZOLSummaryInfo> {
public:
    Bstr Title;
    Bstr Author;

    QV_PROPERTY(Title)
    QV_PROPERTY(Author)

    static constexpr ElementMap kElements{QV_ROW(Title), QV_ROW(Author)};
};

class CubeViewDocumentStandIn : public Model<CubeViewDocumentStandIn, IZOLCubeViewDocument> {
public:
    Bstr Name;

    QV_PROPERTY(Name)

    static constexpr ElementMap kElements{QV_ROW(Name)};
};

class GroupPathStandIn : public Model<GroupPathStandIn, IZOLGroupPath> {
public:
    Bstr Path;

    QV_PROPERTY(Path)

    static constexpr ElementMap kElements{QV_ROW(Path)};
};

class ConnectionInfosStandIn : public Model<ConnectionInfosStandIn, IZOLConnectionInfos> {
public:
    Bstr ServerName;
    Bstr UserName;
    Bstr Password;

    QV_PROPERTY(ServerName)
    QV_PROPERTY(UserName)
    QV_PROPERTY(Password)

    static constexpr ElementMap kElements{QV_ROW(ServerName), QV_ROW(UserName),
                                          QV_ROW(Password, xml::EncryptedStringSerializer)};
};

}  // namespace

QV_IMPLEMENTS(ContentHolder<IZOLPropertyBag>, PropertyBag)
QV_IMPLEMENTS(ContentHolder<IZOLStorage>, Storage)
QV_IMPLEMENTS(SummaryInfoStandIn, SummaryInfo)
QV_IMPLEMENTS(CubeViewDocumentStandIn, CubeViewDocument)
QV_IMPLEMENTS(GroupPathStandIn, GroupPath)
QV_IMPLEMENTS(ConnectionInfosStandIn, ConnectionInfos)

}  // namespace quorvel
