/*
 * Feeds malformed, too deep, self-referring and inflated documents to the DOM and event readers
 * and pins how they are refused. The functions at the top build the documents; MessageOf and
 * StatusOf turn a thrown XmlError into a value that can be compared. BadInput runs each of its
 * tests once per reader, BothRoads compares the messages of the two, and EventRoad covers wording
 * that only the event reader gives. Limits are tested in pairs, the accepted size next to a
 * refused one, so a limit cannot drift unseen in either direction.
 */
#include <gmock/gmock.h>

#include "host/well_formed.h"
#include "tests/support/files.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

using Reader = ComPtr<IUnknown> (*)(std::string_view);

// Gives "loaded" on success, so an expectation about the message fails with a telling text instead
// of an empty one. An exception other than XmlError passes through and fails the test.
std::string MessageOf(Reader read, const std::string& xml) {
    try {
        read(xml);
    } catch (const host::XmlError& error) {
        return error.what();
    }
    return "loaded";
}

// Borders in one another's formula collection, around some content.
std::string Nested(int count, const std::string& inner = "") {
    std::string xml;
    for (int i = 0; i < count; ++i) xml += R"(<ConditionFormulas xsi:type="VelloraReports.Border">)";
    xml += inner;
    for (int i = 0; i < count; ++i) xml += "</ConditionFormulas>";
    return xml;
}

// A reference brings along all that its object holds: here two levels.
std::string WithReferenceBelow(int borders) {
    // The first item defines the collection with id 7 and the formula in it; the second item
    // refers to that collection from below the given number of nested borders. The definition has
    // to come first, so that the reference points back to an object already read.
    const std::string item =
        "<ReportObject xsi:type='VelloraReports.ReportObject'><Border xsi:type='VelloraReports.Border'>";
    const std::string end = "</Border></ReportObject>";
    return Xml("ReportObjects",
               item +
                   "<ConditionFormulas xsi:type='VelloraReports.BorderConditionFormulas' id='7'>"
                   "<Formula><ID/><Value xsi:type='VelloraReports.ConditionFormula'/></Formula></ConditionFormulas>" +
                   end + item + Nested(borders, "<ConditionFormulas id='7'/>") + end);
}

// A border that refers to itself, as the root or inside another object.
std::string HoldingItself(const std::string& reference, bool asRoot) {
    // The reference names id 5 while the border with that id is still being read. The xsi prefix
    // is bound on the border itself because, as the root, it has no element around it to do so.
    const std::string border =
        "<Border xmlns:xsi='urn:x' xsi:type='VelloraReports.Border' id='5'>" + reference + "</Border>";
    return asRoot ? border : Xml("ReportObject", border);
}

// 64 KiB of text, and then references to it: about 400 fit into 16 MiB and a hundred times the document. Each copy's
// element holds the attributes given.
std::string WithCopies(const std::string& attributes, int count) {
    // Ends inside the FontColor start tag, so that the first item can go on with the full
    // definition and the copies with just their attributes and "/>".
    const std::string item = "<ReportObject xsi:type='VelloraReports.FieldObject'><FontColor ";
    std::string items = item +
                        "xsi:type='VelloraReports.FontColor' id='1'><Font xsi:type='VelloraReports.Font'><Name>" +
                        std::string(1 << 16, 'x') + "</Name></Font></FontColor></ReportObject>";
    for (int i = 0; i < count; ++i) items += item + attributes + "/></ReportObject>";
    return Xml("ReportObjects", items);
}

class BadInput : public testing::TestWithParam<Reader> {
protected:
    // Only an XmlError becomes a status. Any other exception escapes and fails the test, so a
    // reader cannot leak a foreign exception unnoticed.
    static HRESULT StatusOf(const std::string& xml) {
        try {
            GetParam()(xml);
            return S_OK;
        } catch (const host::XmlError& error) {
            return error.status;
        }
    }
};

// The names follow the position in Values, so reordering the readers means reordering the names
// too.
INSTANTIATE_TEST_SUITE_P(Host, BadInput, testing::Values(Reader{host::LoadWithDom}, Reader{host::LoadWithEvents}),
                         [](const auto& info) { return info.index == 0 ? "Dom" : "Events"; });

TEST_P(BadInput, MalformedXmlIsRefusedWithItsPlace) {
    // Left without its closing bracket, so that each use can make it a start tag with ">" or an
    // empty element with "/>".
    const std::string root = R"(<a xmlns:xsi="urn:x" xsi:type="VelloraReports.Border")";
    // The repeated attribute stands next to its twin, one apart, and last among ten, so a check of
    // neighbours alone would not do. The byte sequences include an overlong form, an encoded
    // surrogate and a lead byte without its followers.
    for (const char* fault : {"<b></c>",
                              "<b></bb>",
                              "<b c='1' c='2'/>",
                              "<b c='1' d='2' c='3'/>",
                              "<b c='' d='' e='' f='' g='' h='' i='' j='' k='' e=''/>",
                              "<b c='1'd='2'/>",
                              "<b c='<'/>",
                              "<b c/>",
                              "<1/>",
                              "&nbsp;",
                              "& ",
                              "&#0;",
                              "&#xD800;",
                              "&#x110000;",
                              "\x01",
                              "\xC0\x80",
                              "\xED\xA0\x80",
                              "\xEF\xBF\xBF",
                              "\xE9",
                              "]]>",
                              "<!-- -- -->",
                              "<?xml version='1.0'?>",
                              "<!DOCTYPE a>"}) {
        EXPECT_THAT(MessageOf(GetParam(), root + ">\n" + fault + "</a>"), HasSubstr("line 2, column ")) << fault;
    }
    for (const std::string& xml :
         {root + "/>\n<a/>", root + "/>\ntext", "\n<!DOCTYPE a [<!ENTITY e 'x'>]>" + root + "/>",
          "<?xml version='1.0'\nencoding='ISO-8859-1'?>" + root + "/>"}) {
        EXPECT_THAT(MessageOf(GetParam(), xml), HasSubstr("line 2, column ")) << xml;
    }
    // This is "<a/>" in UTF-16. The length is given because the string would otherwise end at the
    // first zero byte.
    EXPECT_THAT(MessageOf(GetParam(), std::string("<\0a\0/\0>\0", 8)), HasSubstr("UTF-8"));
    // The counterpart that must load: a byte order mark, a declaration, a comment and an
    // instruction before the root, spaces inside tags, a quote within the other kind of quotes,
    // and "]]" without the ">" that would make it a fault.
    EXPECT_OK(StatusOf("\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8' standalone='yes' ?><!--c--><?p i?>" + root +
                       " ><é.1 a = \"'\">]]</é.1 ></a><!---->\n"));
}

TEST_P(BadInput, ADocumentCutShortAnywhereIsRefused) {
    // Holds a two-byte character, an entity, a character reference, a CDATA section and a comment,
    // so that the cuts also fall inside each of these.
    const std::string xml = Xml("ConditionFormula", "<Text>é&amp;&#13;<![CDATA[x]]><!--c--></Text>");
    ASSERT_OK(StatusOf(xml));
    // The longest cut lacks just the final ">", and the shortest is the empty document.
    for (std::size_t length = 0; length <= xml.rfind('>'); ++length) {
        EXPECT_THAT(MessageOf(GetParam(), xml.substr(0, length)), HasSubstr("Malformed XML")) << length;
    }
}

TEST_P(BadInput, TheSampleReportCutShortAnywhereIsRefused) {
    const std::string xml = ReadSourceFile("examples/sales_report.xml");
    // What follows the last ">" is left out, because a cut there would still leave a complete
    // document, which loads.
    const std::size_t whole = xml.rfind('>') + 1;
    ASSERT_OK(StatusOf(xml.substr(0, whole)));
    for (std::size_t length = 0; length < whole; ++length) {
        ASSERT_STATUS(StatusOf(xml.substr(0, length)), E_UNEXPECTED) << length;
    }
}

TEST_P(BadInput, OnlyKnownTypesAreCreated) {
    // The second name merely extends that of a known type, so a comparison of prefixes would let
    // it through.
    for (const std::string type : {"Scripting.FileSystemObject", "VelloraReports.ConditionFormulas2", ""}) {
        EXPECT_STATUS(StatusOf(Xml("Border", "<ConditionFormulas xsi:type='" + type + "'/>")), CO_E_CLASSSTRING);
    }
    EXPECT_STATUS(StatusOf("<Border/>"), CO_E_CLASSSTRING);
}

TEST_P(BadInput, ObjectsNestNoDeeperThanTheLimit) {
    // Within the limit, the roads differ over a child of the wrong class.
    const HRESULT withinLimit = GetParam() == Reader{host::LoadWithDom} ? S_OK : E_NOINTERFACE;
    // Counting the root as 1, 127 nested borders reach depth 128, the deepest allowed, and 128
    // reach 129. For the event reader, E_NOINTERFACE here means that the depth was accepted and
    // the load failed later.
    EXPECT_STATUS(StatusOf(Xml("Border", Nested(127))), withinLimit);
    EXPECT_STATUS(StatusOf(Xml("Border", Nested(128))), E_UNEXPECTED);
    // Root, item and border make 3, and 123 nested borders reach 126. The collection referred to
    // is then at 127 and its formula at 128, so one border more is too many, although the
    // reference element itself would still fit.
    EXPECT_STATUS(StatusOf(WithReferenceBelow(123)), withinLimit);
    EXPECT_STATUS(StatusOf(WithReferenceBelow(124)), E_UNEXPECTED);
}

TEST_P(BadInput, AnObjectCannotHoldItself) {
    for (const std::string reference : {"<ConditionFormulas id='5'/>", "<ConditionFormulas content-id='5'/>"}) {
        EXPECT_STATUS(StatusOf(HoldingItself(reference, true)), E_UNEXPECTED);
        EXPECT_STATUS(StatusOf(HoldingItself(reference, false)), E_UNEXPECTED);
    }
}

TEST_P(BadInput, ReferencesCannotStandForFarMoreThanTheDocument) {
    // The document is about 100 KB, so the allowance is near 25.5 MiB. 380 copies of 64 KiB come
    // to 23.75 MiB and fit; 440 come to 27.5 MiB and do not. The allowance grows with the
    // document, so longer attributes move the border.
    EXPECT_OK(StatusOf(WithCopies("id='1'", 380)));
    EXPECT_STATUS(StatusOf(WithCopies("id='1'", 440)), E_UNEXPECTED);
    EXPECT_STATUS(StatusOf(WithCopies("content-id='1'", 440)), E_UNEXPECTED);
}

// Whatever the DOM reader makes of a reference that it was refused, the refusal is what both roads report.
TEST_P(BadInput, AReferencePastTheBudgetIsRefusedAsSuch) {
    for (const std::string attributes : {
             "id='1'", "content-id='1'",
             "id='1' xsi:type='VelloraReports.FontColor'",   // the DOM reader loads a new one in its place
             "id='1' xsi:type='Scripting.FileSystemObject'"  // which the DOM reader refuses to make
         }) {
        try {
            GetParam()(WithCopies(attributes, 440));
            // Without this, a document that loads would pass, since the expectations stand in the
            // handler.
            ADD_FAILURE() << attributes << " loaded";
        } catch (const host::XmlError& error) {
            EXPECT_STATUS(error.status, E_UNEXPECTED) << attributes;
            // The status alone would not do, because a depth or self-reference refusal carries
            // E_UNEXPECTED as well.
            EXPECT_THAT(error.what(), EndsWith(": references stand for too much (0x8000FFFF)")) << attributes;
        }
    }
}

TEST_P(BadInput, ElementsNestNoDeeperThanTheLimitWhateverTheParser) {
    // Plain elements, which the object passes over, down to the depth given; the root is at depth 1.
    const auto reaching = [](std::size_t depth) {
        std::string deep;
        for (const char* tag : {"<x>", "</x>"}) {
            // Starts at 1 because the root takes the first level: a depth of 3 gives two opening
            // and two closing tags.
            for (std::size_t level = 1; level < depth; ++level) deep += tag;
        }
        return Xml("Border", deep);
    };
    EXPECT_OK(StatusOf(reaching(host::kMaxElementDepth)));
    EXPECT_STATUS(StatusOf(reaching(host::kMaxElementDepth + 1)), E_UNEXPECTED);
    EXPECT_STATUS(StatusOf(reaching(100'000)), E_UNEXPECTED);
}

// Both roads judge a document by the same scan, so they refuse it alike. Columns may differ within the construct.
TEST(BothRoads, RefuseAMalformedDocumentAtTheSameLineForTheSameReason) {
    const std::string root = "<a xmlns:xsi='urn:x' xsi:type='VelloraReports.Border'>";
    std::string deep = root;
    // Each element starts a line of its own, so the one at depth n is on line n and the first one
    // too deep is on line kMaxElementDepth + 1.
    for (std::size_t depth = 2; depth <= host::kMaxElementDepth + 1; ++depth) deep += "\n<x>";
    for (std::size_t depth = 2; depth <= host::kMaxElementDepth + 1; ++depth) deep += "</x>";
    deep += "</a>";
    const struct {
        std::string xml;
        std::size_t line;
        std::string reason;
    } cases[] = {
        {root + "\n<b>\n", 3, "the document ends too early"},
        {root + "\n<b c='1\n\n", 4, "the document ends too early"},
        {root + "\n<!-- never\nclosed </a>", 2, "the comment is not closed"},
        {root + "\n<?pi never\nclosed </a>", 2, "the processing instruction is not closed"},
        {root + "\n<![CDATA[ never\nclosed </a>", 2, "the CDATA section is not closed"},
        {root + "</a>\n<!-- never\nclosed", 2, "the comment is not closed"},
        {root + "</a>\n" + std::string(1, '\0') + "<b/>", 2, "something follows the root element"},
        {root + "\n<b>\n</a>", 3, "mismatched tag"},
        {deep, host::kMaxElementDepth + 1, "elements nest too deep"},
    };
    const auto withoutColumn = [](const std::string& message) {
        const std::size_t column = message.find(", column ");
        return column == std::string::npos ? message
                                           : message.substr(0, column) + message.substr(message.find(':', column));
    };
    for (const auto& [xml, line, reason] : cases) {
        const std::string byDom = MessageOf(host::LoadWithDom, xml);
        EXPECT_THAT(byDom, HasSubstr("Malformed XML at line " + std::to_string(line) + ", column ")) << reason;
        EXPECT_THAT(byDom, HasSubstr(": " + reason)) << reason;
        EXPECT_EQ(withoutColumn(MessageOf(host::LoadWithEvents, xml)), withoutColumn(byDom)) << reason;
    }
}

#ifndef _WIN32  // MSXML refuses a name this long, and tells where a start tag ends.
TEST_P(BadInput, NamesHaveNoLimitOfLength) {
    const std::string name(10'000'001, 'n');
    EXPECT_OK(StatusOf(Xml("Border", "<" + name + " " + name + "='1'>text</" + name + ">")));
}

TEST(EventRoad, AFailureNamesTheLineWhereItsElementStarts) {
    const std::string top = "<Top xmlns:xsi='urn:x' xsi:type='VelloraReports.ReportObject'>";
    // In these cases the start tag, and in the last one the text too, runs over several lines. The
    // line expected is that of the opening "<", not of the attribute or value at fault.
    const struct {
        std::string xml;
        std::string where;
    } cases[] = {
        {"\xEF\xBB\xBF\n<Top xmlns:xsi='urn:x'\nxsi:type='VelloraReports.Nothing'/>", "/Top at line 2"},
        {top + "\n<Border\nxsi:type='VelloraReports.Nothing'\n/></Top>", "/Top/Border at line 2"},
        {top + "<Border xsi:type='VelloraReports.Border'>\n<BackColor\n>\nsecret\n</BackColor></Border></Top>",
         "/Top/Border/BackColor at line 2"},
    };
    for (const auto& [xml, where] : cases) EXPECT_THAT(MessageOf(host::LoadWithEvents, xml), HasSubstr(where)) << xml;
}
#endif

// The event road counts objects itself. The DOM road leaves that to the library, whose load gives a bare status.
TEST(EventRoad, ItsOwnRefusalsSayWhatTheyRefuse) {
    // The depths are those of ObjectsNestNoDeeperThanTheLimit, one step past the limit. Here the
    // reason is checked, which tells apart two refusals that share one status.
    const struct {
        const char* fault;
        std::string xml;
        std::string reason;
    } cases[] = {
        {"nested", Xml("Border", Nested(128)), "objects nest too deep"},
        {"a reference below", WithReferenceBelow(124), "objects nest too deep"},
        {"the root by id", HoldingItself("<ConditionFormulas id='5'/>", true), "an object would hold itself"},
        {"a child by content", HoldingItself("<ConditionFormulas content-id='5'/>", false),
         "an object would hold itself"},
    };
    for (const auto& [fault, xml, reason] : cases) {
        EXPECT_THAT(MessageOf(host::LoadWithEvents, xml), EndsWith(": " + reason + " (0x8000FFFF)")) << fault;
    }
}

TEST(EventRoad, ABadValueIsReportedWithLineAndPathButNotQuoted) {
    const std::string message = MessageOf(
        host::LoadWithEvents,
        "<Top xmlns:xsi='urn:x' xsi:type='VelloraReports.ReportObject'>\n<Border xsi:type='VelloraReports.Border'>\n"
        "<BackColor>secret</BackColor></Border></Top>");
    EXPECT_THAT(message, HasSubstr("/Top/Border/BackColor at line 3"));
    EXPECT_THAT(message, HasSubstr("0x80020005"));
    // The value must stay out of the message; the path and line are enough to find it.
    EXPECT_THAT(message, Not(HasSubstr("secret")));
}

}  // namespace
}  // namespace quorvel::test
