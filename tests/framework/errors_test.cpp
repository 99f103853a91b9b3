/*
 * Checks how a failed status becomes an exception and then a status again, with an error object
 * left on the thread. Guard runs a lambda and returns the status of what it throws; the tests then
 * read the error through TakeError or GetErrorInfo. The thread's current error is shared state, so
 * tests that depend on what was there before set or clear it first.
 */
#include "framework/errors.h"

#include "tests/support/support.h"

namespace quorvel::test {
namespace {

// The number counts from 0x80040200, where the interface's own codes begin: 0x8004F2AA -
// 0x80040200 = 0xF0AA = 61610.
constexpr HRESULT kInterfaceError = static_cast<HRESULT>(0x8004F2AA);  // number 61610
constexpr HRESULT kUnknownError = static_cast<HRESULT>(0xA0AB00CD);

// Asks the system for the text, so the expectation follows the language of the machine. The last
// two characters are the line break that the system's messages end with.
std::string SystemText(HRESULT status) {
    OLECHAR text[256] = {};
    const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, status, 0, text, std::size(text), nullptr);
    EXPECT_GT(length, 2u);
    return ToUtf8(TextView(text).substr(0, length - 2));
}

// The system's own error object has no status, file or line, which makes it the plain case beside
// IExtendedErrorInfo.
void LeavePlainError() {
    ComPtr<ICreateErrorInfo> builder;
    ASSERT_OK(CreateErrorInfo(builder.put()));
    builder->SetDescription("disk on fire"_name.bstr());
    builder->SetSource("host.exe"_name.bstr());
    builder->SetHelpFile("host.chm"_name.bstr());
    builder->SetHelpContext(7);
    builder->SetGUID(__uuidof(IDispatch));
    SetErrorInfo(0, Query<IErrorInfo>(builder).get());
}

TEST(Errors, SuccessOfAnyKindPassesAndLeavesTheThreadAlone) {
    LeavePlainError();
    for (const HRESULT status : {S_OK, S_FALSE}) {
        EXPECT_OK(Guard([&] { ThrowIfFailed(status, "Border"_name); }));
        EXPECT_OK(Guard([&] { CheckHResult(status); }));
    }
    EXPECT_EQ(TakeError().value().description, "disk on fire");
}

TEST(Errors, ANamedFailureSaysWhatAndWhereAndChainsNothing) {
    LeavePlainError();
    // Must stay directly above the call that throws, since it computes that call's line.
    const LONG line = __LINE__ + 1;
    // The name holds "%1", which FormatMessage would treat as an insert; it has to come out
    // unchanged.
    const HRESULT status = Guard([] { ThrowIfFailed(E_ACCESSDENIED, "100%1"_name); });
    EXPECT_STATUS(status, E_ACCESSDENIED);

    const TakenError error = TakeError().value();
    EXPECT_EQ(error.description, SystemText(E_ACCESSDENIED) + " - 100%1");
    EXPECT_TRUE(error.source == "quorvel_tests" || error.source == "quorvel_tests.exe") << error.source;
    EXPECT_STATUS(error.status, E_ACCESSDENIED);
    EXPECT_EQ(error.file, "tests/framework/errors_test.cpp");
    EXPECT_EQ(error.line, line);
    EXPECT_FALSE(error.hasInner);
}

TEST(Errors, AStatusIsDescribedByTheSystemOrElseByItsNumber) {
    const std::tuple<HRESULT, std::string, std::string> cases[] = {
        {E_ACCESSDENIED, SystemText(E_ACCESSDENIED), SystemText(E_ACCESSDENIED)},
        {kInterfaceError, "IDispatch error #61610", "Unknown error 0x8004F2AA"},
        {kUnknownError, "Unknown error 0xA0AB00CD", "Unknown error 0xA0AB00CD"},
    };
    // An error already on the thread would lend its description to CheckHResult and hide the text
    // expected here.
    SetErrorInfo(0, nullptr);
    for (const auto& [status, whenThrown, whenReported] : cases) {
        EXPECT_STATUS(Guard([failure = status] { CheckHResult(failure); }), status);
        EXPECT_EQ(TakeError().value().description, whenThrown);
        EXPECT_STATUS(ReportSystemError(status), status);
        EXPECT_EQ(TakeError().value().description, whenReported);
    }
}

TEST(Errors, EachCheckChainsTheErrorBeforeItAndAPlainOneIsCopiedIn) {
    LeavePlainError();
    const auto first = std::source_location::current();
    const auto second = std::source_location::current();
    // The inner check fails at `first` and chains the plain error; its status then fails the outer
    // check at `second`. The chain therefore reads second, first, plain error.
    const HRESULT status = Guard([&] { CheckHResult(Guard([&] { CheckHResult(E_ABORT, first); }), second); });
    EXPECT_STATUS(status, E_ABORT);

    ComPtr<IErrorInfo> outer;
    ASSERT_OK(GetErrorInfo(0, outer.put()));
    EXPECT_EQ(Get(outer, &IErrorInfo::GetDescription), "disk on fire");
    // The description is passed up the chain, but the help file stays with the cause.
    EXPECT_EQ(Get(outer, &IErrorInfo::GetHelpFile), nullptr);
    EXPECT_EQ(Get(outer, &IExtendedErrorInfo::get_Line), static_cast<LONG>(second.line()));

    const auto middle = Get(outer, &IExtendedErrorInfo::get_Inner);
    EXPECT_EQ(Get(middle, &IExtendedErrorInfo::get_Line), static_cast<LONG>(first.line()));

    const auto cause = Get(middle, &IExtendedErrorInfo::get_Inner);
    EXPECT_STATUS(Get(cause, &IExtendedErrorInfo::get_HResult), E_ABORT);
    EXPECT_EQ(Get(cause, &IExtendedErrorInfo::get_Description), "disk on fire");
    EXPECT_EQ(Get(cause, &IExtendedErrorInfo::get_Source), "host.exe");
    // The plain error had no place to copy, so the file is null and the line is -1.
    EXPECT_EQ(Get(cause, &IExtendedErrorInfo::get_File), nullptr);
    EXPECT_EQ(Get(cause, &IExtendedErrorInfo::get_Line), -1);
    EXPECT_FALSE(Get(cause, &IExtendedErrorInfo::get_Inner));
    EXPECT_EQ(Get(cause, &IErrorInfo::GetHelpFile), "host.chm");
    EXPECT_EQ(Get(cause, &IErrorInfo::GetHelpContext), 7u);
    GUID guid{};
    EXPECT_OK(Query<IErrorInfo>(cause)->GetGUID(&guid));
    EXPECT_TRUE(guid == __uuidof(IDispatch));
}

TEST(Errors, WithoutTheExtendedObjectThePlainOneCarriesTheDescription) {
    // While the class can't be created, the failure must still keep its own status and a readable
    // description; just the file is lost.
    const Unregistered missing(__uuidof(ExtendedErrorInfo));
    EXPECT_STATUS(Guard([] { ThrowIfFailed(kUnknownError, "Border"_name); }), kUnknownError);

    const TakenError error = TakeError().value();
    EXPECT_EQ(error.description, "Unknown error 0xA0AB00CD - Border");
    EXPECT_TRUE(error.source.starts_with("quorvel_tests"));
    EXPECT_EQ(error.file, "");
}

}  // namespace
}  // namespace quorvel::test
