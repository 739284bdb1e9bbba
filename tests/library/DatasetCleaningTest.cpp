/*
 * Checks dvk::AlignmentFileManagement::cleanMultiContainer, which reads each codon dataset's
 * sequence names as contig|species|..., keeps the ingroup and the outgroup species, and trims end
 * stops or rejects internal ones. It also drops gapped sites and sequences, then returns the
 * datasets that still pass. Each dataset is edited in place, and its report is printed on standard
 * output, which the tests capture and compare whole. The result holds some of the input pointers,
 * so the caller keeps ownership, and a rejected dataset is only left out of the result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AlignmentFileManagement.h"
#include "library/CleaningFixtures.h"

namespace {

using cleaning_fixtures::codonAlphabet;
using cleaning_fixtures::makeDataset;
// The datasets are owned elsewhere; the result is a subset of these same pointers.
typedef std::vector<bpp::PolymorphismSequenceContainer*> DatasetPointers;

// Defaults for most tests: ingroup sp1, outgroup sp2, at least two codons left, a tolerance zone
// of one codon at each end, and internal stops rejected.
struct Settings {
  std::string ingroup = "sp1";
  std::string outgroup = "sp2";
  unsigned int minNbCodon = 2;
  unsigned int toleranceZone = 1;
  bool allowInternal = false;
  unsigned int minGapNSite = 1;
  double maxGapNSeq = 0.4;
  bool debug = false;
};

// Passes the settings in the function's parameter order, with the outgroup last, while capturing
// standard output.
DatasetPointers clean(const DatasetPointers& datasets, const Settings& s, std::string& output) {
  testing::internal::CaptureStdout();
  DatasetPointers kept = dvk::AlignmentFileManagement::cleanMultiContainer(
      datasets, codonAlphabet(), s.ingroup, s.minNbCodon, s.toleranceZone, s.allowInternal,
      s.minGapNSite, s.maxGapNSeq, s.debug, s.outgroup);
  output = testing::internal::GetCapturedStdout();
  return kept;
}

// One dataset for each way a dataset ends, in one run so that the numbering
// counts the rejected datasets too.
TEST(DatasetCleaning, ReportOfEveryOutcome) {
  // The test owns the datasets and hands cleanMultiContainer raw pointers to them.
  std::vector<std::unique_ptr<bpp::PolymorphismSequenceContainer>> owned;
  // 1: other species only.
  owned.push_back(makeDataset({{"c1|sp3|a|1", "AAAAAA"}, {"c1|sp4|b|1", "AAAAAA"}}));
  // 2: passes after losing its other species and one codon at each end.
  owned.push_back(makeDataset({{"c2|sp1|a|1", "TAAAAAAACAAG"},
                               {"c2|sp3|x|1", "AAAAAAAAAAAA"},
                               {"c2|sp2|o|1", "AAAAAAAAATGA"},
                               {"c2|sp1|b|1", "AAAAAAAACAAG"}}));
  // 3: a stop codon in the core part.
  owned.push_back(makeDataset({{"c3|sp1|a|1", "AAATAAAAAAAA"}, {"c3|sp2|o|1", "AAAAAAAAAAAA"}}));
  // 4: its only outgroup sequence is too gapped.
  owned.push_back(makeDataset(
      {{"c4|sp1|a|1", "AAAAAAAAA"}, {"c4|sp1|b|1", "AAAAAAAAA"}, {"c4|sp2|o|1", "NNNNNNAAA"}}));
  // 5: one site left by the site filter.
  owned.push_back(makeDataset({{"c5|sp1|a|1", "AAA------"}, {"c5|sp2|o|1", "AAAAAAAAA"}}));
  // 6: both ingroup sequences too gapped once the fully gapped site is gone.
  owned.push_back(makeDataset({{"c6|sp2|o|1", "AAAAAAAAA"},
                               {"c6|sp2|p|1", "AAAAAAAAA"},
                               {"c6|sp1|a|1", "NNNNNNAAA"},
                               {"c6|sp1|b|1", "AAANNNNNN"}}));
  // Same order as owned, so datasets[i] is dataset i + 1 in the report.
  DatasetPointers datasets;
  for (const auto& psc : owned) datasets.push_back(psc.get());

  std::string output;
  // Dataset 6 loses one site, after which each ingroup sequence is at least half N, above the 0.4
  // limit, so both go and no ingroup is left.
  const DatasetPointers kept = clean(datasets, Settings(), output);
  // Dataset 1 is dropped before any count is printed. In dataset 2, the TAA opening sequence a and
  // the TGA ending the outgroup sit in the one-codon tolerance zone, so the first and last codons
  // go: 4 sites become 2, and removing sp3 leaves 3 sequences. Dataset 3's TAA is in codon 2,
  // outside the zone, so that dataset is rejected. Dataset 4 loses its outgroup, which is N in two
  // of its three codons, and dataset 5 keeps one site, below minNbCodon 2.
  EXPECT_EQ(output,
            " -> Dataset 1 (c1):\n"
            "   --> Warning: Current dataset won't be conserved because there is no ingroup's "
            "sequence !\n"
            "\n"
            " -> Dataset 2 (c2):\n"
            "   --> Original number of sequences : 4 sequence(s) (Ingroup: 2, Outgroup: 1, "
            "Other: 1)\n"
            "   --> Original number of sites: 4 site(s)\n"
            "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): 3 "
            "sequence(s), 2 site(s)\n"
            "\n"
            " -> Dataset 3 (c3):\n"
            "   --> Original number of sequences : 2 sequence(s) (Ingroup: 1, Outgroup: 1, "
            "Other: 0)\n"
            "   --> Original number of sites: 4 site(s)\n"
            "   --> Warning: At least one internal Stop/Frameshift codon has been detected ! "
            "Current dataset won't be conserved !\n"
            "\n"
            " -> Dataset 4 (c4):\n"
            "   --> Original number of sequences : 3 sequence(s) (Ingroup: 2, Outgroup: 1, "
            "Other: 0)\n"
            "   --> Original number of sites: 3 site(s)\n"
            "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): 2 "
            "sequence(s), 3 site(s)\n"
            "   --> Warning: There is no more sequence of the specified outgroup species (sp2) ! "
            "Current dataset won't be conserved !\n"
            "\n"
            " -> Dataset 5 (c5):\n"
            "   --> Original number of sequences : 2 sequence(s) (Ingroup: 1, Outgroup: 1, "
            "Other: 0)\n"
            "   --> Original number of sites: 3 site(s)\n"
            "   --> Warning: Not enough data available after cleaning (stop, gap and N) ! Current "
            "dataset won't be conserved !\n"
            "\n"
            " -> Dataset 6 (c6):\n"
            "   --> Original number of sequences : 4 sequence(s) (Ingroup: 2, Outgroup: 2, "
            "Other: 0)\n"
            "   --> Original number of sites: 3 site(s)\n"
            "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): 2 "
            "sequence(s), 2 site(s)\n"
            "   --> Warning: There is no more ingroup's sequence ! Current dataset won't be "
            "conserved !\n"
            "\n");

  // Only dataset 2 passes, and it comes back as the same object, edited in place.
  ASSERT_EQ(kept, (DatasetPointers{datasets[1]}));
  // The kept dataset is tagged after its last removal, holds groups 0 and 1 only
  // and has lost its end codons.
  const bpp::PolymorphismSequenceContainer& c2 = *kept[0];
  EXPECT_EQ(c2.getSequencesNames(),
            (std::vector<std::string>{"c2|sp1|a|1", "c2|sp2|o|1", "c2|sp1|b|1"}));
  // Ingroup sequences are in group 0 and the outgroup in group 1; other species, group 2 in the
  // debug test, have been removed.
  EXPECT_EQ(c2.getGroupId(0), 0u);
  EXPECT_EQ(c2.getGroupId(1), 1u);
  EXPECT_EQ(c2.getGroupId(2), 0u);
  EXPECT_TRUE(c2.isIngroupMember(0));
  EXPECT_FALSE(c2.isIngroupMember(1));
  EXPECT_TRUE(c2.isIngroupMember(2));
  EXPECT_EQ(c2.valueAt(0, 0), 0);  // AAA
  EXPECT_EQ(c2.valueAt(0, 1), 1);  // AAC
  // A rejected dataset keeps the edits made before its rejection.
  EXPECT_EQ(datasets[3]->getNumberOfSequences(), 2u);
}

// With outgroup "none", sp2 is counted as Other rather than Outgroup and is removed; the dataset
// passes with its two ingroup sequences and both sites.
TEST(DatasetCleaning, WithoutOutgroupEveryOtherSpeciesGoes) {
  auto psc = makeDataset(
      {{"n|sp1|a|1", "AAAAAA"}, {"n|sp2|b|1", "AAAAAA"}, {"n|sp1|c|1", "AAAAAA"}});
  Settings settings;
  settings.outgroup = "none";
  settings.toleranceZone = 0;
  settings.minGapNSite = 2;
  std::string output;
  const DatasetPointers kept = clean({psc.get()}, settings, output);
  EXPECT_EQ(output,
            " -> Dataset 1 (n):\n"
            "   --> Original number of sequences : 3 sequence(s) (Ingroup: 2, Outgroup: 0, "
            "Other: 1)\n"
            "   --> Original number of sites: 2 site(s)\n"
            "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): 2 "
            "sequence(s), 2 site(s)\n"
            "\n");
  EXPECT_EQ(kept, (DatasetPointers{psc.get()}));
}

// allowInternal keeps the dataset despite the TAA in codon 2 of the ingroup, but the site filter
// then removes that column, so 5 sites become 4.
TEST(DatasetCleaning, AllowedInternalCodonColumnIsRemovedBySiteFilter) {
  auto psc = makeDataset({{"a|sp1|a|1", "AAATAAAACAAGAAT"}, {"a|sp2|o|1", "AAAAAAAACAAGAAT"}});
  Settings settings;
  settings.allowInternal = true;
  std::string output;
  const DatasetPointers kept = clean({psc.get()}, settings, output);
  EXPECT_EQ(output,
            " -> Dataset 1 (a):\n"
            "   --> Original number of sequences : 2 sequence(s) (Ingroup: 1, Outgroup: 1, "
            "Other: 0)\n"
            "   --> Original number of sites: 5 site(s)\n"
            "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): 2 "
            "sequence(s), 4 site(s)\n"
            "\n");
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(psc->valueAt(0, 1), 1);  // AAC: the stop column has gone
}

// The debug lines of every step, in order; the second member count still
// shows the id of the removed other species, with no member.
TEST(DatasetCleaning, DebugLinesInOrder) {
  auto psc = makeDataset({{"d|sp1|a|1", "TAAAAAAAA"},
                          {"d|sp1|b|1", "AAA---AAA"},
                          {"d|sp2|o|1", "AAAAAAAAA"},
                          {"d|sp3|x|1", "AAAAAAAAA"}});
  // minNbCodon 1 lets the dataset pass with a single site left, and debug turns on the trace of
  // each step.
  Settings settings;
  settings.minNbCodon = 1;
  settings.minGapNSite = 2;
  settings.maxGapNSeq = 0.5;
  settings.debug = true;
  std::string output;
  const DatasetPointers kept = clean({psc.get()}, settings, output);
  // Tagging runs at the start and again after each removal step, so these lines recur in the
  // expected output.
  const std::string tagA = "(DEBUG - tagAllSequences) Sequence: d|sp1|a|1 is part of the ingroup\n";
  const std::string tagB = "(DEBUG - tagAllSequences) Sequence: d|sp1|b|1 is part of the ingroup\n";
  const std::string tagO =
      "(DEBUG - tagAllSequences) Sequence: d|sp2|o|1 is part of the outgroup (main outgroup "
      "species)\n";
  const std::string tagX =
      "(DEBUG - tagAllSequences) Sequence: d|sp3|x|1 is part of the outgroup (other species)\n";
  // sp3 (group 2) is removed first. The TAA opening sequence a lies in the tolerance zone,
  // reported 1-based as position 1 of sequence 1, so the first codon is dropped. Then site 0 of
  // what remains is removed, leaving 3 sequences and 1 site.
  EXPECT_EQ(output,
            tagA + tagB + tagO + tagX +
                "(DEBUG - getNumberOfMembers) Sequence d|sp1|a|1 is a member of group 0\n"
                "(DEBUG - getNumberOfMembers) Sequence d|sp1|b|1 is a member of group 0\n"
                "(DEBUG - getNumberOfMembers) Sequence d|sp2|o|1 is a member of group 1\n"
                "(DEBUG - getNumberOfMembers) Sequence d|sp3|x|1 is a member of group 2\n"
                "(DEBUG - getNumberOfMembers) Number of groups: 3\n"
                "(DEBUG - getNumberOfMembers) Group 0: 2 member(s)\n"
                "(DEBUG - getNumberOfMembers) Group 1: 1 member(s)\n"
                "(DEBUG - getNumberOfMembers) Group 2: 1 member(s)\n"
                " -> Dataset 1 (d):\n"
                "   --> Original number of sequences : 4 sequence(s) (Ingroup: 2, Outgroup: 1, "
                "Other: 1)\n"
                "   --> Original number of sites: 3 site(s)\n"
                "(DEBUG - removeGroupFromContainer) Sequence d|sp3|x|1 will be removed (Member of "
                "group 2)\n" +
                tagA + tagB + tagO +
                "(DEBUG - dealWithBadCodons) Stop codon (Int Code: 48) detected in the tolerance "
                "zone (left side) ! (Position: 1 - Sequence: 1)\n"
                "(DEBUG - removeLeftBadSites) Stop/Frameshift codon(s) have been detected in the "
                "tolerance zone (left side): ignoring first 1 codons\n"
                "(DEBUG - removeHighlyGappedSites) Site number 0 will be removed (1 sequence(s) "
                "with too much gaps or N bases)\n" +
                tagA + tagB + tagO +
                "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): "
                "3 sequence(s), 1 site(s)\n"
                "(DEBUG - getNumberOfMembers) Sequence d|sp1|a|1 is a member of group 0\n"
                "(DEBUG - getNumberOfMembers) Sequence d|sp1|b|1 is a member of group 0\n"
                "(DEBUG - getNumberOfMembers) Sequence d|sp2|o|1 is a member of group 1\n"
                "(DEBUG - getNumberOfMembers) Number of groups: 3\n"
                "(DEBUG - getNumberOfMembers) Group 0: 2 member(s)\n"
                "(DEBUG - getNumberOfMembers) Group 1: 1 member(s)\n"
                "(DEBUG - getNumberOfMembers) Group 2: 0 member(s)\n"
                "\n");
  EXPECT_EQ(kept.size(), 1u);
}

// An untagged PolymorphismSequenceContainer without sequences makes the run exit with code 1.
// Standard output is discarded in the child, so the pattern is matched against what the child
// writes on standard error.
TEST(DatasetCleaningDeathTest, DatasetWithoutSequenceStops) {
  bpp::PolymorphismSequenceContainer empty(codonAlphabet());
  DatasetPointers datasets = {&empty};
  EXPECT_EXIT((cleaning_fixtures::silenceStandardOutput(),
               dvk::AlignmentFileManagement::cleanMultiContainer(
                   datasets, codonAlphabet(), "sp1", 1, 1, false, 1, 0.5, false, "sp2")),
              ::testing::ExitedWithCode(1),
              "^ERROR!!! There is no group associated to your container !\n"
              "ERROR!!! Selected container is empty ! Contig name can't be extracted !\n$");
}

}  // namespace
