// A whole host: loads a report, prints its outline, changes a field's format in a clone, and saves the clone.
//
//     edit_report IN.xml OUT.xml
//
// Read and Check throw when a call fails; Items walks a collection.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "framework/items.h"
#include "framework/utf8.h"
#include "host/errors.h"
#include "host/servers.h"
#include "host/xml.h"
#include "quorvel.h"

using namespace quorvel;

namespace {

constexpr Name kFieldName = "Amount"_name;
constexpr LONG kDecimalPlaces = 0;

// Reads the whole file into memory, then loads it by the event road.
ComPtr<IZOLReportDocument> LoadReport(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    // On Linux a directory can be opened as a stream, so it is ruled out by name.
    if (!file || std::filesystem::is_directory(path)) throw std::runtime_error("Cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // The root of a document may be an object of another class; the query then gives null, which
    // becomes an error of its own.
    const auto report = TryQuery<IZOLReportDocument>(host::LoadWithEvents(bytes.str()));
    if (!report) throw std::runtime_error(path + " does not hold a report");
    return report;
}

// The file is replaced only once all of the new one is written.
void SaveReport(IZOLReportDocument& report, const std::string& path) {
    // The report is turned into text before any file is opened, so a failing save leaves nothing
    // on disk.
    const std::string xml = host::SaveWithWriter(&report, {.omitNullValues = true, .indent = true});
    const std::string partial = path + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << xml;
    // Closing flushes the last bytes, and a failure there marks the stream. The test of the stream
    // must therefore come after it, or a full disk could go unnoticed.
    file.close();
    std::error_code error;
    if (file) std::filesystem::rename(partial, path, error);
    if (file && !error) return;
    // Takes the error code rather than throwing, so that a failed removal does not hide the
    // message below.
    std::filesystem::remove(partial, error);
    throw std::runtime_error("Cannot write " + path);
}

template <class Named>
std::string NameOf(Named& object) {
    return ToUtf8(Read(object, &Named::get_Name).view());
}

void PrintOutline(IZOLReportDocument& report) {
    std::cout << NameOf(report) << '\n';
    const auto definition = Read(report, &IZOLReportDocument::get_ReportDefinition);
    for (IZOLArea& area : Items(Read(*definition, &IZOLReportDefinition::get_Areas))) {
        std::cout << "  " << NameOf(area) << '\n';
        for (IZOLSection& section : Items(Read(area, &IZOLArea::get_Sections))) {
            std::cout << "    " << NameOf(section) << '\n';
            for (IZOLReportObject& object : Items(Read(section, &IZOLSection::get_ReportObjects))) {
                const Bstr className = Read(object, &IZOLReportObject::get_ClassName);
                std::cout << "      " << NameOf(object) << " (" << ToUtf8(className.view()) << ")\n";
            }
        }
    }
}

ComPtr<IZOLNumericFieldFormat> NumericFormatOfField(IZOLReportDocument& report) {
    ComPtr<IZOLReportObject> found;
    Check(Read(report, &IZOLReportDocument::get_ReportDefinition)->FindObjectByName(kFieldName.bstr(), found.put()));
    // An object of that name that is no field gives null here, and ends in the same error as a
    // missing one.
    const auto field = TryQuery<IZOLFieldObject>(found);
    if (!field) throw std::runtime_error("The report has no field named " + ToUtf8(kFieldName));
    return Read(*Read(*field, &IZOLFieldObject::get_FieldFormat), &IZOLFieldFormat::get_NumericFormat);
}

void EditReport(const std::string& in, const std::string& out) {
    host::RegisterServers();
    const auto source = LoadReport(in);
    PrintOutline(*source);

    ComPtr<IZOLDocument> document;
    // VARIANT_TRUE asks for a deep clone, so the change below reaches the clone's own format and
    // not the source's. Clone hands out the general document interface, hence the query after it.
    Check(source->Clone(VARIANT_TRUE, document.put()));
    const auto clone = Query<IZOLReportDocument>(document);
    Check(NumericFormatOfField(*clone)->put_NDecimalPlaces(kDecimalPlaces));

    // Looks the field up again in each report, so the line printed shows what the two trees hold
    // and not the constant.
    const auto placesIn = [](IZOLReportDocument& report) {
        return Read(*NumericFormatOfField(report), &IZOLNumericFieldFormat::get_NDecimalPlaces);
    };
    std::cout << "Decimal places of " << ToUtf8(kFieldName) << ": " << placesIn(*clone) << " in the clone, still "
              << placesIn(*source) << " in the source\n";

    SaveReport(*clone, out);
    std::cout << "Saved the clone as " << out << '\n';
}

}  // namespace

int main(int count, char** arguments) {
    // The count includes the program's name. The exit code is 2 for wrong usage, 1 for a failed
    // edit and 0 for success.
    if (count != 3) {
        std::cerr << "usage: edit_report IN.xml OUT.xml\n";
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int exitCode = 0;
    try {
        host::Explained("Cannot edit the report", [&] { EditReport(arguments[1], arguments[2]); });
    } catch (const std::exception& error) {
        std::cerr << "edit_report: " << error.what() << '\n';
        exitCode = 1;
    }
    // Must come after the try block: the report pointers are locals of EditReport, released by
    // then whether it returned or threw.
    CoUninitialize();
    return exitCode;
}
