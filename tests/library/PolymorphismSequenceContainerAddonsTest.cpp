/*
 * Tests the static helpers of PolymorphismSequenceContainerAddons on codon datasets from the
 * cleaning fixtures. They cover reading name fields split at |, and tagging sequences as ingroup
 * 0, main outgroup 1 or other species 2. They also cover counting and removing groups, and the
 * cleaning steps that reject or trim on stop and frameshift codons or drop gapped sites and
 * sequences. Many checks compare exact debug text on standard output, so those strings and their
 * order are part of the expected behaviour. Misuse on an empty container or a bad index ends the
 * process with status 1, which the death tests check.
 */
#include "PolymorphismSequenceContainerAddons.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Bpp/Exceptions.h>

#include "library/CleaningFixtures.h"

namespace {

using cleaning_fixtures::codonAlphabet;
using cleaning_fixtures::codonRow;
using cleaning_fixtures::makeDataset;
using cleaning_fixtures::siteCodes;
typedef dvk::PolymorphismSequenceContainerAddons Addons;
typedef std::map<unsigned int, unsigned int> MemberMap;

// Group id of each sequence in container order, as set by tagAllSequences.
std::vector<size_t> groupIds(const bpp::PolymorphismSequenceContainer& psc) {
  std::vector<size_t> ids;
  for (size_t i = 0; i < psc.getNumberOfSequences(); ++i) ids.push_back(psc.getGroupId(i));
  return ids;
}

// Ingroup flag of each sequence, compared against id 0.
std::vector<bool> ingroupFlags(const bpp::PolymorphismSequenceContainer& psc) {
  std::vector<bool> flags;
  for (size_t i = 0; i < psc.getNumberOfSequences(); ++i) flags.push_back(psc.isIngroupMember(i));
  return flags;
}

// ---- Name fields ----

TEST(PscAddonsNames, FieldsOfOneName) {
  struct Case { std::string name, contig, species, individual; };
  // A single field fills all three results, and with two fields the individual falls back to the
  // contig. |C||S| reads the same as C|S.
  const Case cases[] = {
      {"X", "X", "X", "X"},
      {"C|S", "C", "S", "C"},
      {"C|S|I|1", "C", "S", "I"},
      {"|C||S|", "C", "S", "C"},  // empty fields are dropped
      {"c 1|sp A|ind|2", "c 1", "sp A", "ind"},
  };
  for (const auto& c : cases) {
    // The name under test sits at index 1, so a lookup that ignored the index would read
    // "other|sp|i|1" instead.
    auto psc = makeDataset({{"other|sp|i|1", "AAA"}, {c.name, "AAA"}});
    EXPECT_EQ(Addons::getContigNameFromContainer(psc.get(), 1), c.contig) << c.name;
    EXPECT_EQ(Addons::getSpeciesNameFromContainer(psc.get(), 1), c.species) << c.name;
    EXPECT_EQ(Addons::getIndividualNameFromContainer(psc.get(), 1), c.individual) << c.name;
    EXPECT_EQ(Addons::speciesNameOf(c.name), c.species) << c.name;
  }
}

TEST(PscAddonsNames, NameElementsStopAtTheLargestNumber) {
  struct Case {
    std::string name, delimiters;
    unsigned int largest;
    std::vector<std::string> fields;
  };
  // The last argument caps how many fields come back: 0 gives none, and more than exist gives all.
  // Each character of the delimiter text splits on its own, and a delimiter absent from the name
  // leaves the name whole.
  const Case cases[] = {
      {"C|S|I|1", "|", 3, {"C", "S", "I"}},
      {"C|S|I|1", "|", 10, {"C", "S", "I", "1"}},
      {"C|S|I|1", "|", 0, {}},
      {"C_S-I", "_-", 5, {"C", "S", "I"}},
      {"C|S|I|1", "_", 3, {"C|S|I|1"}},
  };
  for (const auto& c : cases) {
    auto psc = makeDataset({{c.name, "AAA"}});
    EXPECT_EQ(Addons::getNameElementsFromContainer(psc.get(), c.delimiters, 0, c.largest), c.fields)
        << c.name << " " << c.delimiters << " " << c.largest;
  }
}

TEST(PscAddonsNames, NameWithoutFieldRaisesTheTokenizerError) {
  try {
    // When no field is left after the empty ones are dropped, the tokenizer's own exception passes
    // through.
    Addons::speciesNameOf("|||");
    FAIL() << "no exception";
  } catch (const bpp::Exception& e) {
    EXPECT_STREQ(e.what(), "No more token in tokenizer.");
  }
}

TEST(PscAddonsNamesDeathTest, EmptyContainerStopsOnTheRightStream) {
  bpp::PolymorphismSequenceContainer empty(codonAlphabet());
  bpp::PolymorphismSequenceContainer* psc = &empty;
  struct Case {
    std::function<void()> call;
    bool onStandardOutput;
    std::string line;
  };
  // Contig and species errors are expected on standard error; individual and name-element warnings
  // go to standard output. All four exit with status 1. Index 7 on the species call shows that the
  // empty check comes before any index check.
  const std::vector<Case> cases = {
      {[psc] { Addons::getContigNameFromContainer(psc, 0); }, false,
       "ERROR!!! Selected container is empty ! Contig name can't be extracted !\n"},
      {[psc] { Addons::getSpeciesNameFromContainer(psc, 7); }, false,
       "ERROR!!! Selected container is empty ! Species name can't be extracted !\n"},
      {[psc] { Addons::getIndividualNameFromContainer(psc, 0); }, true,
       "WARNING!!! Selected container is empty ! Individual name can't be extracted !\n"},
      {[psc] { Addons::getNameElementsFromContainer(psc, "|", 0, 3); }, true,
       "WARNING!!! Selected container is empty ! Individual name can't be extracted !\n"},
  };
  for (const auto& c : cases) {
    // Only the stream the line belongs on is checked; the other goes nowhere.
    const std::string exact = "^" + c.line + "$";
    if (c.onStandardOutput) {
      EXPECT_EXIT((cleaning_fixtures::checkStandardOutputOnly(), c.call()),
                  ::testing::ExitedWithCode(1), exact)
          << c.line;
    } else {
      EXPECT_EXIT((cleaning_fixtures::silenceStandardOutput(), c.call()),
                  ::testing::ExitedWithCode(1), exact)
          << c.line;
    }
  }
}

TEST(PscAddonsNamesDeathTest, IndexPastTheLastSequenceStops) {
  auto psc = makeDataset({{"c|sp1|a|1", "AAA"}, {"c|sp1|b|1", "AAA"}});
  bpp::PolymorphismSequenceContainer* raw = psc.get();
  // Index 2 equals the count of two sequences, so it is already past the end; all four helpers
  // print the same line.
  const std::string line = "^ERROR!!! Selected index does not exists in the container !!\n$";
  EXPECT_EXIT(Addons::getContigNameFromContainer(raw, 2), ::testing::ExitedWithCode(1), line);
  EXPECT_EXIT(Addons::getSpeciesNameFromContainer(raw, 2), ::testing::ExitedWithCode(1), line);
  EXPECT_EXIT(Addons::getIndividualNameFromContainer(raw, 5), ::testing::ExitedWithCode(1), line);
  EXPECT_EXIT(Addons::getNameElementsFromContainer(raw, "|", 2, 3),
              ::testing::ExitedWithCode(1), line);
}

// ---- Groups ----

TEST(PscAddonsGroups, TaggingComparesTheSpeciesFieldExactly) {
  const cleaning_fixtures::SequenceList sequences = {
      {"c|sp1|a|1", "AAA"}, {"c|sp2|b|1", "AAA"}, {"c|sp3|c|1", "AAA"},
      {"c|SP1|d|1", "AAA"}, {"c|none|e|1", "AAA"}, {"c|sp10|f|1", "AAA"}};
  struct Case { std::string ingroup, outgroup; std::vector<size_t> ids; };
  // Matching is case-sensitive and on the whole field: SP1 is not sp1, and sp10 is not sp1.
  const Case cases[] = {
      {"sp1", "sp2", {0, 1, 2, 2, 2, 2}},
      {"sp1", "sp1", {0, 2, 2, 2, 2, 2}},  // the ingroup test comes first
      {"sp1", "none", {0, 2, 2, 2, 1, 2}},
      {"SP1", "sp10", {2, 2, 2, 0, 2, 1}},
  };
  for (const auto& c : cases) {
    auto psc = makeDataset(sequences);
    for (int round = 0; round < 2; ++round) {  // tagging again gives the same result
      Addons::tagAllSequences(psc.get(), c.ingroup, false, c.outgroup);
      EXPECT_EQ(groupIds(*psc), c.ids) << c.ingroup << "/" << c.outgroup;
      std::vector<bool> flags;
      for (size_t id : c.ids) flags.push_back(id == 0);
      EXPECT_EQ(ingroupFlags(*psc), flags) << c.ingroup << "/" << c.outgroup;
    }
  }
}

TEST(PscAddonsGroups, TaggingDebugLines) {
  auto psc = makeDataset({{"c|sp1|a|1", "AAA"}, {"c|sp2|b|1", "AAA"}, {"c|sp3|c|1", "AAA"}});
  testing::internal::CaptureStdout();
  // With debug on, one line per sequence in container order names the group it joined.
  Addons::tagAllSequences(psc.get(), "sp1", true, "sp2");
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - tagAllSequences) Sequence: c|sp1|a|1 is part of the ingroup\n"
            "(DEBUG - tagAllSequences) Sequence: c|sp2|b|1 is part of the outgroup (main outgroup "
            "species)\n"
            "(DEBUG - tagAllSequences) Sequence: c|sp3|c|1 is part of the outgroup (other "
            "species)\n");
}

TEST(PscAddonsGroups, MemberMapWithDebugLines) {
  auto psc = makeDataset({{"c|sp1|a|1", "AAA"}, {"c|sp3|b|1", "AAA"}, {"c|sp1|c|1", "AAA"}});
  Addons::tagAllSequences(psc.get(), "sp1", false, "sp2");
  testing::internal::CaptureStdout();
  // The map counts members per group id present. The debug text lists each sequence, then the
  // number of groups, then each group's count in ascending id.
  const MemberMap members = Addons::getNumberOfMembers(psc.get(), true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - getNumberOfMembers) Sequence c|sp1|a|1 is a member of group 0\n"
            "(DEBUG - getNumberOfMembers) Sequence c|sp3|b|1 is a member of group 2\n"
            "(DEBUG - getNumberOfMembers) Sequence c|sp1|c|1 is a member of group 0\n"
            "(DEBUG - getNumberOfMembers) Number of groups: 2\n"
            "(DEBUG - getNumberOfMembers) Group 0: 2 member(s)\n"
            "(DEBUG - getNumberOfMembers) Group 2: 1 member(s)\n");
  EXPECT_EQ(members, (MemberMap{{0, 2}, {2, 1}}));
}

TEST(PscAddonsGroups, RemovedSequencesLeaveTheirIdsPastTheEnd) {
  // The last two sequences are of another species: once removed and the rest
  // tagged again, their id still counts as a group, with no member.
  auto psc = makeDataset({{"c|sp1|a|1", "AAA"}, {"c|sp3|b|1", "AAA"}, {"c|sp3|c|1", "AAA"}});
  Addons::tagAllSequences(psc.get(), "sp1", false, "sp2");
  testing::internal::CaptureStdout();
  // The debug lines run from the last sequence backwards, so c is reported before b.
  Addons::removeGroupFromContainer(psc.get(), 2, true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - removeGroupFromContainer) Sequence c|sp3|c|1 will be removed (Member of "
            "group 2)\n"
            "(DEBUG - removeGroupFromContainer) Sequence c|sp3|b|1 will be removed (Member of "
            "group 2)\n");
  Addons::tagAllSequences(psc.get(), "sp1", false, "sp2");
  testing::internal::CaptureStdout();
  const MemberMap members = Addons::getNumberOfMembers(psc.get(), true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - getNumberOfMembers) Sequence c|sp1|a|1 is a member of group 0\n"
            "(DEBUG - getNumberOfMembers) Number of groups: 2\n"
            "(DEBUG - getNumberOfMembers) Group 0: 1 member(s)\n"
            "(DEBUG - getNumberOfMembers) Group 2: 0 member(s)\n");
  EXPECT_EQ(members, (MemberMap{{0, 1}, {2, 0}}));
}

TEST(PscAddonsGroups, RemovingAGroupKeepsTheOthersInOrder) {
  auto psc = makeDataset({{"c|sp1|a|1", "AAA"}, {"c|sp3|b|1", "AAC"}, {"c|sp2|c|1", "AAG"},
                          {"c|sp3|d|1", "AAT"}, {"c|sp1|e|1", "ACA"}});
  Addons::tagAllSequences(psc.get(), "sp1", false, "sp2");
  // Removing group 2 drops b (AAC) and d (AAT). The others keep their order, as their first-site
  // codes show: AAA is 0, AAG is 2 and ACA is 0*16+1*4+0 = 4.
  Addons::removeGroupFromContainer(psc.get(), 2, false);
  EXPECT_EQ(psc->getSequencesNames(),
            (std::vector<std::string>{"c|sp1|a|1", "c|sp2|c|1", "c|sp1|e|1"}));
  EXPECT_EQ(siteCodes(*psc, 0), (std::vector<int>{0, 2, 4}));

  // An id that no sequence carries: nothing removed, nothing printed.
  testing::internal::CaptureStdout();
  Addons::removeGroupFromContainer(psc.get(), 2, true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(psc->getNumberOfSequences(), 3u);
}

TEST(PscAddonsGroups, EmptyContainerHasNoGroup) {
  bpp::PolymorphismSequenceContainer empty(codonAlphabet());
  testing::internal::CaptureStderr();
  // Even with debug off, a container with no sequence prints this error on standard error and
  // returns an empty map.
  const MemberMap members = Addons::getNumberOfMembers(&empty, false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR!!! There is no group associated to your container !\n");
  EXPECT_TRUE(members.empty());
}

// ---- Bad codons and the tolerance zones ----

// The codon whose code is k (k < 48 here, so never a stop codon).
std::string codonOfCode(int k) {
  // With A, C, G, T as 0 to 3, k = 6 gives A (6/16 = 0), C ((6/4)%4 = 1) and G (6%4 = 2).
  const std::string letters = "ACGT";
  return std::string(1, letters[k / 16]) + letters[(k / 4) % 4] + letters[k % 4];
}

// Two sequences that carry the codons under test, and a marker sequence whose
// codon at position p has the code p - 1, which tells the kept positions.
struct PlacedCodon { size_t sequence; int position; std::string codon; };

// Sequences 0 and 1 receive the placed codons through codonRow. The marker at index 2 lets
// keptPositions recover each surviving site's original 1-based position. m may be at most 48,
// because codonOfCode needs p - 1 below 48.
std::unique_ptr<bpp::PolymorphismSequenceContainer> zoneDataset(
    int m, const std::vector<PlacedCodon>& placed) {
  std::vector<std::vector<std::pair<int, std::string>>> rows(2);
  for (const auto& codon : placed) rows[codon.sequence].push_back({codon.position, codon.codon});
  std::string marker;
  for (int p = 1; p <= m; ++p) marker += codonOfCode(p - 1);
  return makeDataset({{"c|sp1|a|1", codonRow(m, rows[0])},
                      {"c|sp1|b|1", codonRow(m, rows[1])},
                      {"c|sp1|m|1", marker}});
}

// Reads the marker code at each remaining site and adds 1, giving original positions from 1 to m.
std::vector<int> keptPositions(const bpp::PolymorphismSequenceContainer& psc) {
  std::vector<int> positions;
  for (size_t s = 0; s < psc.getNumberOfSites(); ++s) positions.push_back(psc.valueAt(2, s) + 1);
  return positions;
}

// Inclusive at both ends: range(4, 10) holds 7 values.
std::vector<int> range(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

TEST(PscAddonsBadCodons, ToleranceZones) {
  struct Case {
    std::string what;
    int m;
    unsigned int w;
    std::vector<PlacedCodon> placed;
    bool rejected;
    std::vector<int> kept;
  };
  // With m codons and width w, the left zone is 1..w, the right zone m-w+1..m, and the core lies
  // between. A bad codon at left position p drops 1..p, and one at right position p drops p..m. A
  // core one rejects (true) and trims nothing. Overlapping zones (m=5, w=3) treat p <= w as left.
  // For m=30, w=20 the stop at 20 drops 1..20 and the one at 21 drops 21..30.
  const Case cases[] = {
      {"position w is left", 10, 3, {{0, 3, "TAA"}}, false, range(4, 10)},
      {"position w+1 is core", 10, 3, {{0, 4, "TAA"}}, true, range(1, 10)},
      {"position m-w+1 is right", 10, 3, {{0, 8, "TGA"}}, false, range(1, 7)},
      {"overlapping zones, p <= w is left", 5, 3, {{1, 3, "TAG"}}, false, range(4, 5)},
      {"overlapping zones, p > w is right", 5, 3, {{1, 4, "TAG"}}, false, range(1, 3)},
      {"w = 0 has no zone", 5, 0, {{0, 1, "!!!"}}, true, range(1, 5)},
      {"largest left position", 20, 6, {{0, 3, "TAA"}, {1, 5, "!!!"}}, false, range(6, 20)},
      {"largest right amount", 20, 5, {{0, 19, "TAA"}, {1, 17, "TAA"}}, false, range(1, 16)},
      {"L + R = m removes every site", 30, 20, {{0, 20, "TAA"}, {1, 21, "TAA"}}, false, {}},
      {"frameshift base in a codon", 10, 2, {{0, 1, "A!A"}}, false, range(2, 10)},
      {"gap and unresolved codons are not bad", 10, 2,
       {{0, 5, "---"}, {1, 5, "NNN"}, {0, 6, "ANA"}, {1, 6, "A-A"}}, false, range(1, 10)},
  };
  for (const auto& c : cases) {
    auto psc = zoneDataset(c.m, c.placed);
    // The deepest bad codon in each zone sets the trim: stops at 3 and 5 keep 6..20, and stops at
    // 19 and 17 keep 1..16. One ! inside a codon makes it a frameshift codon, while gap and
    // unresolved codons never count as bad.
    EXPECT_EQ(Addons::dealWithBadCodons(psc.get(), codonAlphabet(), c.w, false, false), c.rejected)
        << c.what;
    EXPECT_EQ(keptPositions(*psc), c.kept) << c.what;
  }
}

TEST(PscAddonsBadCodons, AllowedCoreCodonBecomesAnUnresolvedColumn) {
  auto psc = zoneDataset(10, {{0, 2, "TAA"}, {1, 5, "TGA"}});
  // Setting the fourth argument to true lets a core stop through: the whole column becomes
  // unresolved in every sequence, the marker included, and the result is false.
  EXPECT_FALSE(Addons::dealWithBadCodons(psc.get(), codonAlphabet(), 3, true, false));
  // The first two sites went with the left-zone codon; position 5 is index 2.
  ASSERT_EQ(psc->getNumberOfSites(), 8u);
  EXPECT_EQ(siteCodes(*psc, 2), (std::vector<int>{65, 65, 65}));
  // Position 6 is untouched: the two test sequences hold code 0 there and the marker holds 5.
  EXPECT_EQ(siteCodes(*psc, 3), (std::vector<int>{0, 0, 5}));
}

// Sequence 1: left-zone stop at 1, core stop at 5, right-zone frameshift at 9,
// a stop at 10 that is never reached. Sequence 2: core stops at 5 and 6.
const std::vector<PlacedCodon> debugCodons = {
    {0, 1, "TAA"}, {0, 5, "TGA"}, {0, 9, "!!!"}, {0, 10, "TAG"}, {1, 5, "TGA"}, {1, 6, "TAA"}};

TEST(PscAddonsBadCodons, RejectionScansOnlyAndPrintsEveryBadCodon) {
  auto psc = zoneDataset(10, debugCodons);
  testing::internal::CaptureStdout();
  // With m=10 and w=2 the zones are 1..2 and 9..10. A rejection only scans, so all ten positions
  // stay, but it still reports bad codons per sequence, numbered from 1, with the zone each was
  // found in.
  EXPECT_TRUE(Addons::dealWithBadCodons(psc.get(), codonAlphabet(), 2, false, true));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 48) detected in the tolerance zone "
            "(left side) ! (Position: 1 - Sequence: 1)\n"
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 56) detected in the core part of "
            "the sequence ! (Position: 5 - Sequence: 1)\n"
            "(DEBUG - dealWithBadCodons) FrameShift codon (Int Code: 64) detected in the "
            "tolerance zone (right side) ! (Position: 9 - Sequence: 1)\n"
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 56) detected in the core part of "
            "the sequence ! (Position: 5 - Sequence: 2)\n"
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 48) detected in the core part of "
            "the sequence ! (Position: 6 - Sequence: 2)\n");
  EXPECT_EQ(keptPositions(*psc), range(1, 10));
}

TEST(PscAddonsBadCodons, ReplacedColumnIsNotSeenAgain) {
  auto psc = zoneDataset(10, debugCodons);
  testing::internal::CaptureStdout();
  // The core stop at 5 in sequence 1 turns that column into 65 at once, so sequence 2's stop at 5
  // is no longer seen, while its stop at 6 is. The trims run after the scan: 1 codon on the left,
  // and 2 on the right because of the frameshift at 9.
  EXPECT_FALSE(Addons::dealWithBadCodons(psc.get(), codonAlphabet(), 2, true, true));
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 48) detected in the tolerance zone "
            "(left side) ! (Position: 1 - Sequence: 1)\n"
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 56) detected in the core part of "
            "the sequence ! (Position: 5 - Sequence: 1)\n"
            "(DEBUG - dealWithBadCodons) FrameShift codon (Int Code: 64) detected in the "
            "tolerance zone (right side) ! (Position: 9 - Sequence: 1)\n"
            "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 48) detected in the core part of "
            "the sequence ! (Position: 6 - Sequence: 2)\n"
            "(DEBUG - removeLeftBadSites) Stop/Frameshift codon(s) have been detected in the "
            "tolerance zone (left side): ignoring first 1 codons\n"
            "(DEBUG - removeRightBadSites) Stop/Frameshift codon(s) have been detected in the "
            "tolerance zone (right side): ignoring last 2 codons\n");
  ASSERT_EQ(psc->getNumberOfSites(), 7u);  // positions 2 to 8
  EXPECT_EQ(siteCodes(*psc, 3), (std::vector<int>{65, 65, 65}));
  EXPECT_EQ(siteCodes(*psc, 4), (std::vector<int>{65, 65, 65}));
  // With positions 2 to 8 kept, the marker reads position minus 1: 1 at the first site and 7 at
  // the last.
  EXPECT_EQ(psc->valueAt(2, 0), 1);
  EXPECT_EQ(psc->valueAt(2, 6), 7);
}

TEST(PscAddonsBadCodons, TrimsOfNoneZeroAndTooMany) {
  auto psc = zoneDataset(4, {});
  testing::internal::CaptureStdout();
  // -1 means no trim and prints nothing.
  Addons::removeLeftBadSites(psc.get(), -1, true);
  Addons::removeRightBadSites(psc.get(), -1, true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  testing::internal::CaptureStdout();
  // 0 prints the debug line yet removes no site.
  Addons::removeLeftBadSites(psc.get(), 0, true);
  Addons::removeRightBadSites(psc.get(), 0, true);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - removeLeftBadSites) Stop/Frameshift codon(s) have been detected in the "
            "tolerance zone (left side): ignoring first 0 codons\n"
            "(DEBUG - removeRightBadSites) Stop/Frameshift codon(s) have been detected in the "
            "tolerance zone (right side): ignoring last 0 codons\n");
  EXPECT_EQ(keptPositions(*psc), range(1, 4));

  // A right trim larger than the site count empties the container, but a left trim past it throws
  // from the site removal.
  Addons::removeRightBadSites(psc.get(), 9, false);
  EXPECT_EQ(psc->getNumberOfSites(), 0u);

  auto other = zoneDataset(4, {});
  try {
    Addons::removeLeftBadSites(other.get(), 5, false);
    FAIL() << "no exception";
  } catch (const bpp::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("VectorSiteContainer::removeSite."), std::string::npos)
        << e.what();
  }
}

// ---- Gapped sites and sequences ----

// Three ingroup sequences, an outgroup made of gaps and a marker of another
// species (sequences of groups 1 and 2 are not looked at by the site filter).
// Bad ingroup codons per site: 0, 1, 2, 3, 0 (site 4 holds a frameshift codon).
std::unique_ptr<bpp::PolymorphismSequenceContainer> gappedSitesDataset() {
  // The marker's AAA, AAC, AAG, AAT and ACA are codes 0 to 4, so valueAt(4, s) gives the original
  // site. Bad ingroup codons are ---, then NNN and A-C, then NNN, ANA and ---.
  auto psc = makeDataset({{"c|sp1|a|1", "AAA---NNNNNNAAA"},
                          {"c|sp1|b|1", "AAAAAAA-CANA!!!"},
                          {"c|sp1|c|1", "AAAAAAAAA---AAA"},
                          {"c|sp2|d|1", "---------------"},
                          {"c|sp3|m|1", "AAAAACAAGAATACA"}});
  Addons::tagAllSequences(psc.get(), "sp1", false, "sp2");
  return psc;
}

TEST(PscAddonsGappedSites, MinimumOfUsableIngroupCodons) {
  struct Case { unsigned int ingroupCount, minimum; std::vector<int> kept; };
  // A site stays when ingroupCount minus its bad codons reaches the minimum. With minimum 2, site
  // 2 has 3 - 2 = 1 usable codon and site 3 has 0, so both go.
  const Case cases[] = {
      {3, 0, {0, 1, 2, 3, 4}}, {3, 1, {0, 1, 2, 4}}, {3, 2, {0, 1, 4}},
      {3, 3, {0, 4}},          {3, 4, {}},  // fewer ingroup sequences than the minimum
  };
  for (const auto& c : cases) {
    auto psc = gappedSitesDataset();
    Addons::removeHighlyGappedSites(psc.get(), codonAlphabet(), c.ingroupCount, c.minimum, false);
    std::vector<int> kept;
    for (size_t s = 0; s < psc->getNumberOfSites(); ++s) kept.push_back(psc->valueAt(4, s));
    EXPECT_EQ(kept, c.kept) << c.ingroupCount << " " << c.minimum;
  }
}

TEST(PscAddonsGappedSites, DebugLinesFromTheLastSite) {
  auto psc = gappedSitesDataset();
  testing::internal::CaptureStdout();
  Addons::removeHighlyGappedSites(psc.get(), codonAlphabet(), 3, 2, true);
  // Sites are scanned from the last one back and numbered from 0 in the debug lines.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - removeHighlyGappedSites) Site number 3 will be removed (3 sequence(s) with "
            "too much gaps or N bases)\n"
            "(DEBUG - removeHighlyGappedSites) Site number 2 will be removed (2 sequence(s) with "
            "too much gaps or N bases)\n");
}

// Shares of gap or unresolved codons: 0 (a frameshift codon is not counted),
// 1/3, 2/3 and 3/3.
std::unique_ptr<bpp::PolymorphismSequenceContainer> gappedSequencesDataset() {
  // Every sequence is measured whatever its species. c|sp1|c|1 has A-A and NNN among three codons,
  // 2/3, and c|sp3|d|1 has ---, NNN and R-A, 3/3.
  return makeDataset({{"c|sp1|a|1", "AAA!!!AAA"},
                      {"c|sp2|b|1", "AAANNNAAA"},
                      {"c|sp1|c|1", "A-ANNNAAA"},
                      {"c|sp3|d|1", "---NNNR-A"}});
}

TEST(PscAddonsGappedSequences, MaximumShare) {
  struct Case { double maximum; std::vector<std::string> kept; };
  const Case cases[] = {
      {0.0, {"c|sp1|a|1"}},
      {1.0 / 3.0, {"c|sp1|a|1", "c|sp2|b|1"}},  // a share equal to the maximum stays
      {0.5, {"c|sp1|a|1", "c|sp2|b|1"}},
      {1.0, {"c|sp1|a|1", "c|sp2|b|1", "c|sp1|c|1", "c|sp3|d|1"}},
  };
  for (const auto& c : cases) {
    auto psc = gappedSequencesDataset();
    Addons::removeHighlyGappedSequences(psc.get(), codonAlphabet(), c.maximum, false);
    EXPECT_EQ(psc->getSequencesNames(), c.kept) << c.maximum;
  }
}

TEST(PscAddonsGappedSequences, DebugLinesFromTheLastSequence) {
  auto psc = gappedSequencesDataset();
  testing::internal::CaptureStdout();
  Addons::removeHighlyGappedSequences(psc.get(), codonAlphabet(), 0.5, true);
  // Sequences are removed from the last one back, and shares print as percentages at the stream's
  // default precision: 2/3 shows as 66.6667.
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "(DEBUG - removeHighlyGappedSequences) Sequence c|sp3|d|1 will be removed (100 % of "
            "gaps or N bases)\n"
            "(DEBUG - removeHighlyGappedSequences) Sequence c|sp1|c|1 will be removed (66.6667 % "
            "of gaps or N bases)\n");
}

TEST(PscAddonsGappedSequences, DatasetWithoutSitesKeepsEverySequence) {
  auto psc = makeDataset({{"c|sp1|a|1", ""}, {"c|sp1|b|1", ""}});
  ASSERT_EQ(psc->getNumberOfSites(), 0u);
  // With zero sites there is no codon to count, and no sequence is removed even at a maximum of 0.
  Addons::removeHighlyGappedSequences(psc.get(), codonAlphabet(), 0.0, false);
  EXPECT_EQ(psc->getNumberOfSequences(), 2u);
}

TEST(PscAddonsUnknownSite, OneUnknownCodePerSequence) {
  auto psc = makeDataset({{"c|sp1|a|1", "AAA"}, {"c|sp1|b|1", "AAA"}, {"c|sp2|c|1", "AAA"}});
  // The caller owns the returned site. It holds the unresolved code 65 once per sequence, whatever
  // the species, uses the given alphabet, and has size 0 for an empty container.
  std::unique_ptr<bpp::Site> site(Addons::generateValidUnknownSite(psc.get(), codonAlphabet()));
  ASSERT_EQ(site->size(), 3u);
  for (size_t i = 0; i < site->size(); ++i) EXPECT_EQ((*site)[i], 65) << i;
  EXPECT_EQ(site->getAlphabet(), codonAlphabet());

  bpp::PolymorphismSequenceContainer empty(codonAlphabet());
  std::unique_ptr<bpp::Site> none(Addons::generateValidUnknownSite(&empty, codonAlphabet()));
  EXPECT_EQ(none->size(), 0u);
}

}  // namespace
