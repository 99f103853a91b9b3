/*
 * Checks the request records, the way they nest, and the logon record. A table states the
 * interfaces, saved elements and defaults of the classes; the other tests cover error information
 * from getters, ownership of an array, the stored form of switches, equality after transport, and
 * the handling of a password. No test relies on objects from another. Where error information is
 * examined, TakeError has to run before the call as well as after it, because it also empties what
 * earlier calls left behind.
 */
#include <algorithm>

#include "host/document.h"
#include "tests/every_class/classes.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

TEST(RequestRecords, Facts) {
    // Interface lists are compared in order, so each order needs its own helper. This one has
    // Persistence before ISupportErrorInfo, find has them the other way round, part has no
    // IMarshal, and navigation starts with the class's own interface.
    const auto viewer = [](const std::string& name) {
        return "IDispatch IZOL" + name + " Persistence ISupportErrorInfo IMarshal IZOLObject";
    };
    const auto find = [](const std::string& name) {
        return "IDispatch IZOL" + name + " ISupportErrorInfo Persistence IMarshal IZOLObject";
    };
    const auto part = [](const std::string& name) {
        return "IDispatch IZOL" + name + " ISupportErrorInfo IZOLObject Persistence";
    };
    const auto navigation = [](const std::string& name) {
        return "IZOL" + name + " IDispatch ISupportErrorInfo IMarshal IZOLObject Persistence";
    };
    // The third column holds element names as they are saved, which can differ from the property
    // names. ReportStateInfo has the property ViewTimeSelectionFormula but saves
    // ViewTimeSelecitonFormula, and SubreportRequestContext has XPosition but saves XOffset.
    // Correcting a spelling here makes the comparison fail.
    ExpectFacts({
        {"RequestContext", "IZOLRequestContext IDispatch ISupportErrorInfo Persistence IMarshal IZOLObject",
         "SubreportContext TotallerNodeID ReportStateInfo ClientCapability"},
        {"ReportStateInfo", "IZOLReportStateInfo IDispatch IZOLObject Persistence",
         "ParameterFields ConnectionInfos SelectionFormula ViewTimeSelecitonFormula GroupSelectionFormula"},
        {"PageRequestContext",
         "IDispatch Persistence IZOLPageRequestContext ISupportErrorInfo IMarshal IZOLObject",
         "RequestContext PageNumber AllowIncompletePage AllowIncompletePageCount",
         {{"PageNumber", 1}}},
        {"DrillDownRequestContext", viewer("DrillDownRequestContext"), "PageRequestContext XPosition YPosition"},
        {"SubreportRequestContext",
         "IZOLSubreportRequestContext IDispatch Persistence ISupportErrorInfo IMarshal IZOLObject",
         "TotallerNodeID SubreportName XOffset YOffset PageNumber",
         {{"PageNumber", 1}}},
        {"FindTextRequestContext", find("FindTextRequestContext"), "PageRequestContext Text SearchDirection"},
        {"FindGroupRequestContext", find("FindGroupRequestContext"), "GroupPath RequestContext"},
        {"TotallerNodeID", viewer("TotallerNodeID"), "GroupPath GroupName GroupNamePath"},
        {"TotallerRequestContext", viewer("TotallerRequestContext"),
         "NumberLevelsPastRoot StartingChildNumber RequestContext RootGroupPath"},
        {"ReportPartFetchOptions",
         part("ReportPartFetchOptions"),
         "Bookmark IsSearchForward PageNumber PageSize",
         {{"BookmarkDataContext", ""}}},
        {"ReportPartRequestContext", part("ReportPartRequestContext"),
         "ReportPartIDs ReportPartFetchOptions ReportStateInfo ClientCapability"},
        {"DrillReportPartRequestContext", part("DrillReportPartRequestContext"),
         "ReportPartIDs XOffset YOffset ReportStateInfo ClientCapability"},
        {"ReportPartNavigationRequestContext",
         navigation("ReportPartNavigationRequestContext"),
         "ReportPartID ReportStateInfo ClientCapability",
         {{"ReportPart", Child{"ReportPartID"}}}},
        {"ReportPartNavigationResult", navigation("ReportPartNavigationResult"),
         "PageNumber SectionNumber DrillDownContext"},
        {"PromptingRequestInfo",
         "IZOLPromptingRequestInfo Persistence IDispatch ISupportErrorInfo IMarshal IZOLObject",
         "All IncludeOndemandSubreport ReportName RequestOptions ReportStateInfo",
         {{"All", true}, {"ReportName", ""}}},
        {"RepositoryLogonInfo",
         "IZOLRepositoryLogonInfo IDispatch Persistence ISPersistXmlContentReference IMarshal IZOLObject",
         "UserName Password ServerName Authentication"},
    });
}

// Those of the class's getters that set error information for a null out-parameter must be these, in slot order.
template <class Coclass>
void ExpectReportingGetters(const Names& expected) {
    const auto object = New<IUnknown, Coclass>();
    const Class& info = ClassOfObject(object);
    // Slot numbers belong to the default interface, so the calls below must go through that
    // pointer and not through IUnknown.
    const auto self = As(object, info.defaultInterface);
    Names reporting;
    for (const Property& property : info.properties) {
        // Drops what an earlier getter left, which would otherwise be credited to this one.
        TakeError();
        EXPECT_STATUS(CallSlot(self.get(), property.getter->slot, static_cast<void*>(nullptr)), E_POINTER);
        if (TakeError()) reporting.push_back(property.name());
    }
    // The order counts as well as the names, and a failure prints the list that was found.
    EXPECT_TRUE(std::ranges::equal(reporting, expected, SameName)) << info.name << testing::PrintToString(reporting);
}

TEST(RequestRecords, OnlySomeGettersSetErrorInformation) {
    ExpectReportingGetters<ExportOptions>({"ExportFormatType"});
    ExpectReportingGetters<RequestContext>({"SubreportRequestContext", "ReportStateInfo"});
    ExpectReportingGetters<ReportStateInfo>({"DatabaseLogOnInfos"});
    ExpectReportingGetters<PageRequestContext>({"RequestContext", "PageNumber"});
    ExpectReportingGetters<DrillDownRequestContext>({"PageRequestContext", "XPosition", "YPosition"});
    ExpectReportingGetters<SubreportRequestContext>(
        {"SubreportName", "PageNumber", "XPosition", "YPosition", "TotallerNodeID"});
    ExpectReportingGetters<FindTextRequestContext>({"PageRequestContext", "Text", "SearchDirection"});
    ExpectReportingGetters<FindGroupRequestContext>({"RequestContext", "GroupPath"});
    ExpectReportingGetters<TotallerNodeID>({"GroupPath"});
    ExpectReportingGetters<TotallerRequestContext>(
        {"RequestContext", "StartingChildNumber", "NumberLevelsPastRoot", "MaxNodeCounts", "RootGroupPath"});
    ExpectReportingGetters<PromptingRequestInfo>({"ReportStateInfo", "RequestOptions"});
    // An empty list still checks something: every getter of the class must return E_POINTER, and
    // none may set error information.
    ExpectReportingGetters<ReportPartRequestContext>({});
}

TEST(RequestRecords, TheTotallerKeepsADeepCopyOfAnArrayOfNodeCounts) {
    const auto request = New<IZOLTotallerRequestContext, TotallerRequestContext>();
    {
        // The inner scope destroys the caller's variant, and the array with it, before anything is
        // read back. A request that had only borrowed the array would then hold freed memory.
        Variant counts;
        VARIANT& array = *counts.put();
        array.vt = VT_ARRAY | VT_VARIANT;
        // The lower bound is 1 instead of the usual 0, so that a copy which rebuilds the array
        // with a default bound is noticed below.
        array.parray = SafeArrayCreateVector(VT_VARIANT, 1, 2);
        auto* elements = static_cast<VARIANT*>(array.parray->pvData);
        // The array takes over each value and frees it when it is destroyed. Without detach the
        // temporary would free the string as well.
        elements[0] = Variant(LONG{50}).detach();
        elements[1] = Variant(Bstr("all"_name)).detach();
        Put(request, &IZOLTotallerRequestContext::put_MaxNodeCounts, counts);
    }
    // Reading from a clone makes the array survive the put, the cloning and the get in one pass.
    const Variant held = Get(Clone(request), &IZOLTotallerRequestContext::get_MaxNodeCounts);
    ASSERT_EQ(held.type(), VT_ARRAY | VT_VARIANT);
    const SAFEARRAY& array = *held.get().parray;
    EXPECT_EQ(array.rgsabound[0].lLbound, 1);
    ASSERT_EQ(array.rgsabound[0].cElements, 2u);
    EXPECT_EQ(static_cast<VARIANT*>(array.pvData)[0].lVal, 50);
    EXPECT_EQ(Bstr::CopyOf(static_cast<VARIANT*>(array.pvData)[1].bstrVal), "all");
}

// Puts 1 into a switch and reads it back.
template <class Coclass>
VARIANT_BOOL AfterPuttingOne(auto put, auto get) {
    const auto object = New<IUnknown, Coclass>();
    // The literal must stay an int. In<VARIANT_BOOL> casts an int unchanged, so the word 1 reaches
    // the object, whereas true would be turned into VARIANT_TRUE, which is -1.
    Put(object, put, 1);
    return Get(object, get);
}

TEST(RequestRecords, SomeSwitchesKeepTheWordThatWasPut) {
    using Prompting = IZOLPromptingRequestInfo;
    using Fetch = IZOLReportPartFetchOptions;
    using Page = IZOLPageRequestContext;
    EXPECT_EQ(AfterPuttingOne<PromptingRequestInfo>(&Prompting::put_All, &Prompting::get_All), 1);
    EXPECT_EQ(AfterPuttingOne<ReportPartFetchOptions>(&Fetch::put_IsSearchForward, &Fetch::get_IsSearchForward), 1);
    // Unlike the two switches above, this one normalises: 1 goes in and VARIANT_TRUE, -1, comes
    // out.
    EXPECT_EQ(AfterPuttingOne<PageRequestContext>(&Page::put_AllowIncompletePage, &Page::get_AllowIncompletePage), -1);
}

TEST(RequestRecords, ANestedRequestTravelsOverEveryPairOfRoads) {
    const auto state = New<IZOLReportStateInfo, ReportStateInfo>();
    Put(state, &IZOLReportStateInfo::put_ViewTimeSelectionFormula, "{Orders.Amount} < 10");
    Put(state, &IZOLReportStateInfo::put_ParameterFields, New<IZOLFields, Fields>());
    const auto context = New<IZOLRequestContext, RequestContext>();
    Put(context, &IZOLRequestContext::put_ReportStateInfo, state);
    const auto page = New<IZOLPageRequestContext, PageRequestContext>();
    Put(page, &IZOLPageRequestContext::put_RequestContext, context);
    Put(page, &IZOLPageRequestContext::put_PageNumber, 4);
    const auto drill = New<IZOLDrillDownRequestContext, DrillDownRequestContext>();
    Put(drill, &IZOLDrillDownRequestContext::put_PageRequestContext, page);
    Put(drill, &IZOLDrillDownRequestContext::put_YPosition, -3);

    const auto arrivals = RoundTripsUnderEveryFlag(drill);
    for (const auto& [route, arrived] : arrivals) EXPECT_TRUE(AreEqual(drill, arrived)) << route;
    // Only letter case changes, and only in the innermost object of the original, three levels
    // below drill. That every arrival now differs shows that it holds its own copy of the state,
    // and that AreEqual compares down to that depth and respects case.
    Put(state, &IZOLReportStateInfo::put_ViewTimeSelectionFormula, "{orders.amount} < 10");
    for (const auto& [route, arrived] : arrivals) EXPECT_FALSE(AreEqual(drill, arrived)) << route;
}

TEST(RequestRecords, AnyPasswordComesBackAndNeverStandsInTheClear) {
    const auto logon = New<IZOLRepositoryLogonInfo, RepositoryLogonInfo>();
    // Every password starts with this stem, and the search below looks for the stem alone.
    // Escaping could alter the tail in the XML, so a search for the whole password might miss one
    // that was written out.
    const std::string stem = "sesame";
    // The tails are nothing, then markup characters, blanks, line ends and a control character
    // that XML 1.0 cannot hold as text, then characters that take two, three and four bytes in
    // UTF-8.
    for (const std::string tail : {"", " <&>\"\r\n\t\x01 ", "\u00E9\u5BC6\U0001F511"}) {
        const std::string password = stem + tail;
        Put(logon, &IZOLRepositoryLogonInfo::put_Password, password);

        // Truth values only, so that a failure prints no password.
        for (const std::string& xml : {SaveDom(logon), SaveWriter(logon)}) {
            EXPECT_FALSE(xml.find(stem) != std::string::npos);
            EXPECT_TRUE(xml.find("EncrAlgo=\"TX8-EncryptPasswordDB\"") != std::string::npos);
        }
        for (const auto& [route, arrived] : RoundTrips(logon)) {
            EXPECT_TRUE(Get(arrived, &IZOLRepositoryLogonInfo::get_Password) == password) << route;
        }
    }
}

TEST(RequestRecords, TheErrorForABrokenDocumentDoesNotQuoteItsPassword) {
    const std::string password = "sesame";
    // The wrong closing tag makes the parser fail right after it has read the password, when an
    // error message is most likely to quote the text around it.
    const std::string broken = Xml("RepositoryLogonInfo", "<Password>" + password + "</UserName>");
    const auto expectSilent = [&](auto load) {
        try {
            load();
            ADD_FAILURE() << "it loaded";
        } catch (const host::XmlError& error) {
            // Comparing positions means that a failure prints an offset and not the message
            // itself.
            EXPECT_EQ(std::string_view(error.what()).find(password), std::string_view::npos);
        }
    };
    expectSilent([&] { host::LoadWithDom(broken); });
    expectSilent([&] { host::LoadWithEvents(broken); });
}

TEST(RequestRecords, ANullOrEmptyPasswordLoadsFromATreeThatWasJustSaved) {
    for (const char* password : {static_cast<const char*>(nullptr), ""}) {
        const auto saved = New<ISPersistXml, RepositoryLogonInfo>();
        Put(saved, &IZOLRepositoryLogonInfo::put_Password, password);
        // Null and the empty string are not told apart here: the getter gives null after either.
        EXPECT_FALSE(Get(saved, &IZOLRepositoryLogonInfo::get_Password));
        // The tree goes from Save to Load directly, without being written out as text and parsed
        // again in between.
        const auto document = host::Document::New("Logon");
        ASSERT_OK(saved->Save(document.root(), TRUE, nullptr));

        const auto loaded = New<ISPersistXml, RepositoryLogonInfo>();
        // The old value shows that Load really resets the password. If it skipped an absent or
        // empty element, "old" would remain.
        Put(loaded, &IZOLRepositoryLogonInfo::put_Password, "old");
        ASSERT_OK(loaded->Load(document.root(), nullptr));
        EXPECT_TRUE(!Get(loaded, &IZOLRepositoryLogonInfo::get_Password));
    }
}

}  // namespace
}  // namespace quorvel::test
