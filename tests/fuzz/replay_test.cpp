/*
 * Runs the fuzzer's checks on stored files as ordinary tests. Seeds must load, survive a save and
 * agree between the two readers; files in the regressions folder may be refused, but no check may
 * throw.
 */
#include <filesystem>

#include "fuzz/agreement.h"
#include "fuzz/round_trip.h"
#include "tests/locations.h"
#include "tests/support/files.h"
#include "tests/support/support.h"

namespace quorvel::test {
namespace {

Names FilesIn(const std::string& folder) {
    Names files;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(kSourceDir) + '/' + folder)) {
        files.push_back(folder + '/' + entry.path().filename().string());
    }
    // Without this, an empty folder would let the loops over it pass without testing anything.
    EXPECT_FALSE(files.empty()) << folder;
    return files;
}

// Whether the file loads. It is saved as the fuzzer would save it, and then in the opposite way.
bool Replay(fuzz::Reader read, const std::string& file) {
    const std::string xml = ReadSourceFile(file);
    bool loads = false;
    // The complement flips each bit, so whichever bits of the choice are used, both of their
    // values are tried.
    for (const std::size_t choice : {xml.size(), ~xml.size()}) {
        EXPECT_NO_THROW(loads = fuzz::SurvivesRoundTrip(read, xml, choice)) << file;
    }
    return loads;
}

Names Seeds() {
    Names seeds = FilesIn("fuzz/seeds");
    seeds.insert(seeds.end(), {"examples/sales_report.xml", "tests/fixtures/every_kind.xml"});
    return seeds;
}

class FuzzReplay : public testing::TestWithParam<fuzz::Reader> {};

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzReplay,
                         testing::Values(fuzz::Reader{host::LoadWithDom}, fuzz::Reader{host::LoadWithEvents}),
                         [](const auto& info) { return info.index == 0 ? "Dom" : "Events"; });

TEST_P(FuzzReplay, EverySeedLoadsAndSurvives) {
    for (const std::string& file : Seeds()) EXPECT_TRUE(Replay(GetParam(), file)) << file;
}

TEST_P(FuzzReplay, EveryFindingIsRefusedOrSurvives) {
    // The result is dropped on purpose: a refused file passes, and only an exception fails the
    // test, inside Replay.
    for (const std::string& file : FilesIn("fuzz/regressions")) Replay(GetParam(), file);
}

TEST(FuzzAgreement, EverySeedLoadsAlikeByBothRoads) {
    for (const std::string& file : Seeds()) {
        EXPECT_TRUE(fuzz::RoadsAgree(ReadSourceFile(file))) << file;
    }
}

TEST(FuzzAgreement, EveryFindingIsRefusedOrLoadedAlikeByBothRoads) {
    for (const std::string& file : FilesIn("fuzz/regressions")) {
        EXPECT_NO_THROW(fuzz::RoadsAgree(ReadSourceFile(file))) << file;
    }
}

}  // namespace
}  // namespace quorvel::test
