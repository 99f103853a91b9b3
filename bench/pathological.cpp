#include "bench/pathological.h"

#include <stdexcept>
#include <string_view>

#include "bench/colliding_names.h"
#include "framework/nesting.h"
#include "framework/utf8.h"
#include "host/content_index.h"
#include "host/well_formed.h"
#include "quorvel.h"

namespace quorvel::bench {
namespace {

// The root's start tag, still open for more attributes.
std::string RootStart(const std::string& type) {
    return "<A xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:type=\"VelloraReports." + type + '"';
}

// Appends the units, numbered from 0, while the document is short of its size.
void Fill(std::string& xml, std::size_t bytes, auto appendUnit) {
    for (int number = 0; xml.size() < bytes; ++number) appendUnit(number);
}

// One element declares many prefixes and its children use the first, which a parser that looks prefixes up in a list
// finds last.
std::string Prefixes(std::size_t bytes) {
    constexpr std::string_view kChild = "<p0:x/>";
    constexpr std::size_t kChildrenPerPrefix = 10;
    constexpr std::size_t kDeclaration = std::string_view(" xmlns:p10000=\"u\"").size();
    std::string xml = RootStart("ReportDocument");
    for (std::size_t prefix = 0; prefix < bytes / (kDeclaration + kChildrenPerPrefix * kChild.size()); ++prefix) {
        xml += " xmlns:p" + std::to_string(prefix) + "=\"u\"";
    }
    xml += '>';
    Fill(xml, bytes, [&](int) { xml += kChild; });
    return xml + "</A>";
}

// A parser that compares each attribute with all those before it, to refuse a repeated one, takes the square.
std::string Attributes(std::size_t bytes) {
    std::string xml = RootStart("ReportDocument");
    Fill(xml, bytes, [&](int number) { xml += " a" + std::to_string(number) + "=\"1\""; });
    return xml + "/>";
}

// An attribute of the root, and a child that the object passes over, each named by a third of the document.
std::string LongNames(std::size_t bytes) {
    const std::string name(bytes / 3, 'n');
    return RootStart("ReportDocument") + ' ' + name + "=\"1\"><" + name + "></" + name + "></A>";
}

// Chains of export options as deep as objects may nest, each with elements inside as deep as elements may nest. The
// root holds one chain; the event road loads each in turn, the DOM road the first.
std::string Nesting(std::size_t bytes) {
    constexpr std::size_t kObjectDepth = kMaxObjectDepth;  // the root's included
    std::string chain;
    for (std::size_t depth = 2; depth <= kObjectDepth; ++depth) {
        chain += "<ExportOptions xsi:type=\"VelloraReports.ExportOptions\">";
    }
    for (std::size_t depth = kObjectDepth + 1; depth <= host::kMaxElementDepth; ++depth) chain += "<x>";
    for (std::size_t depth = kObjectDepth + 1; depth <= host::kMaxElementDepth; ++depth) chain += "</x>";
    for (std::size_t depth = 2; depth <= kObjectDepth; ++depth) chain += "</ExportOptions>";

    std::string xml = RootStart("ExportOptions") + '>';
    Fill(xml, bytes, [&](int) { xml += chain; });
    return xml + "</A>";
}

// Report objects, each with an id of its own, that all share the font colour of the first.
std::string References(std::size_t bytes) {
    std::string xml = RootStart("ReportObjects") +
                      "><ReportObject xsi:type=\"VelloraReports.FieldObject\"><FontColor "
                      "xsi:type=\"VelloraReports.FontColor\" id=\"1\"><Font xsi:type=\"VelloraReports.Font\"><Name>"
                      "Sans</Name></Font></FontColor></ReportObject>";
    Fill(xml, bytes, [&](int number) {
        xml += "<ReportObject xsi:type=\"VelloraReports.FieldObject\" id=\"" + std::to_string(number + 2) +
               "\"><FontColor id=\"1\"/></ReportObject>";
    });
    return xml + "</A>";
}

// A report's name in pieces that a parser may hand over one at a time: text, references, CDATA and comments.
std::string LongText(std::size_t bytes) {
    std::string xml = RootStart("ReportDocument") + "><Name>";
    Fill(xml, bytes, [&](int) { xml += "Sales &amp; returns &#x20AC;<![CDATA[ <net> ]]><!-- - -->\xE2\x82\xAC "; });
    return xml + "</Name></A>";
}

// Children that the object passes over, no two of one name, all of one length and first letter.
std::string Siblings(std::size_t bytes) {
    std::string xml = RootStart("ReportDocument") + '>';
    Fill(xml, bytes, [&](int number) { xml += "<s" + std::to_string(1'000'000 + number) + "/>"; });
    return xml + "</A>";
}

// Font colours whose ids are multiples of 961, which a table of ids has as its bucket count while it holds 466 to 961
// of them when it grows from 31 buckets to twice as many and 31 more. Were close ids given close buckets, they would
// all share one, and each of the references to the first that follow would walk past them all.
std::string CollidingIds(std::size_t bytes) {
    constexpr int kBuckets = 961;
    const std::string object = "<ReportObject xsi:type=\"VelloraReports.FieldObject\"><FontColor ";
    std::string xml = RootStart("ReportObjects") + '>';
    for (int number = 1; number <= kBuckets; ++number) {
        xml += object + "xsi:type=\"VelloraReports.FontColor\" id=\"" + std::to_string(number * kBuckets) +
               "\"/></ReportObject>";
    }
    const std::string reference = object + "id=\"" + std::to_string(kBuckets) + "\"/></ReportObject>";
    Fill(xml, bytes, [&](int) { xml += reference; });
    return xml + "</A>";
}

bool IsNameUnit(char16_t unit) { return unit != ':' && host::IsNameCharacter(unit); }

// Children that the object passes over, all of one length and first letter, whose names have one std::hash.
std::string CollidingChildren(std::size_t bytes) {
    CollidingNames names({u"s", 8, IsNameUnit}, "", "", [](TextView name) { return std::hash<TextView>()(name); });
    std::string xml = RootStart("ReportDocument") + '>';
    Fill(xml, bytes, [&](int) { xml += '<' + ToUtf8(names.Next()) + "/>"; });
    return xml + "</A>";
}

// What element text holds as it is: no markup, no blanks or line ends that a parser may change, nothing that XML
// cannot hold.
bool IsPlainTextUnit(char16_t unit) {
    return unit > ' ' && (unit < 0x7F || unit > 0x9F) && unit != '<' && unit != '&' && unit != '>' &&
           host::IsXmlCharacter(unit);
}

constexpr TextView kTable = u"Orders";

// Names for database fields whose records in the content index have one std::hash. The bytes around a name are those
// of a sample field's record, so that the record's layout stays the index's own.
CollidingNames CollidingFieldNames() {
    constexpr TextView kSampleName = u"Sample field";  // long enough for a whole block, wherever the name lies
    const auto field = Create<IZOLDatabaseField, DatabaseField>();
    Check(field->put_TableName(Bstr(kTable).get()));
    const auto recordWith = [field](TextView name) {
        Check(field->put_Name(Bstr(name).get()));
        return host::ContentIndex::RecordOf(field.get());
    };
    const std::string sample = recordWith(kSampleName);
    const std::string_view sampleBytes(reinterpret_cast<const char*>(kSampleName.data()), 2 * kSampleName.size());
    const std::size_t nameAt = sample.find(sampleBytes);
    if (nameAt == std::string::npos || sample.rfind(sampleBytes) != nameAt) {
        throw std::logic_error("The sample name is not once in its record");
    }
    return CollidingNames({u"", kSampleName.size(), IsPlainTextUnit}, sample.substr(0, nameAt),
                          sample.substr(nameAt + sampleBytes.size()),
                          [recordWith](TextView name) { return std::hash<std::string>()(recordWith(name)); });
}

// A list of those fields, which a save with content references files by their records.
std::string CollidingRecords(std::size_t bytes) {
    CollidingNames names = CollidingFieldNames();
    std::string xml = RootStart("Fields") + '>';
    Fill(xml, bytes, [&](int) {
        xml += "<Field xsi:type=\"VelloraReports.DatabaseField\"><Name>" + ToUtf8(names.Next()) + "</Name><TableName>" +
               ToUtf8(kTable) + "</TableName></Field>";
    });
    return xml + "</A>";
}

using enum Pathological::Use;

constexpr Pathological kDocuments[] = {
    {"prefixes", Prefixes, kRead},          {"attributes", Attributes, kRead},
    {"long_names", LongNames, kRead},       {"nesting", Nesting, kRead},
    {"references", References, kRead},      {"long_text", LongText, kRead},
    {"siblings", Siblings, kRead},          {"colliding_children", CollidingChildren, kRead},
    {"colliding_ids", CollidingIds, kRead}, {"colliding_records", CollidingRecords, kSaved},
};

}  // namespace

std::span<const Pathological> PathologicalDocuments() { return kDocuments; }

}  // namespace quorvel::bench
