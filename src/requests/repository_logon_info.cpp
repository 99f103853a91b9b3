// The credentials for a repository. The password is plain text in memory and scrambled in XML.
#include "xml/model.h"

namespace quorvel {

struct RepositoryLogonInfoData {
    Bstr UserName;
    Bstr Password;
    Bstr ServerName;
    Bstr Authentication;
};

class RepositoryLogonInfo : public Format<RepositoryLogonInfo, IZOLRepositoryLogonInfo>,
                            public RepositoryLogonInfoData {
public:
    QV_PROPERTY(UserName, kEmptyAsNull)
    QV_PROPERTY(Password, kEmptyAsNull)
    QV_PROPERTY(ServerName, kEmptyAsNull)
    QV_PROPERTY(Authentication, kEmptyAsNull)

    static constexpr ElementMap kElements{
        QV_ROW(UserName),
        QV_ROW(Password, xml::EncryptedStringSerializer),
        QV_ROW(ServerName),
        QV_ROW(Authentication),
    };
};

QV_IMPLEMENTS(RepositoryLogonInfo, RepositoryLogonInfo)

}  // namespace quorvel
