// Result writers: file names, file contents and number formatting, and the
// stops for a file that cannot be created or written. Expected contents were
// worked out by hand and with a short independent python3 calculation ('%g'
// is the stream's default format with six significant digits).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ParametersManagement.h"
#include "Quorlin.h"
#include "SFSneutral.h"
#include "SFSneutralGC.h"
#include "SFSselected.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

using test_support::readFile;
using test_support::writeFile;

const std::string kTableHeader =
    "GC_allele_frequency\tnb_SNP_syno_unfolded\tminor_allele_frequency\tnb_SNP_syno\t"
    "nb_SNP_nonsyno\n";

std::vector<std::string> splitAt(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// The stream's text for a quotient that is not a number, made at run time as
// the statistics make theirs.
std::string notANumberText() {
  volatile double zero = 0.0;
  std::ostringstream text;
  text << zero / zero;
  return text.str();
}

// The three spectrum objects of a run, built from ready spectra of N+1 entries
// with their statistics computed as the pipelines compute them.
struct SpectrumObjects {
  std::unique_ptr<dvk::SFSneutral> neutral;
  std::unique_ptr<dvk::SFSselected> selected;
  std::unique_ptr<dvk::SFSneutralGC> gc;
};

SpectrumObjects makeSpectra(unsigned int n, std::vector<double> neutral,
                            std::vector<double> selected, std::vector<double> gc) {
  SpectrumObjects objects;
  const unsigned int N = static_cast<unsigned int>(neutral.size() - 1);
  objects.neutral.reset(new dvk::SFSneutral(N, n, neutral));
  objects.neutral->determine_all_attributes();
  objects.selected.reset(new dvk::SFSselected(N, n, selected));
  objects.selected->determine_all_attributes();
  objects.gc.reset(new dvk::SFSneutralGC(N, n, gc));
  objects.gc->collect_GC_stats();
  return objects;
}

// Spectra of N = 12 with a distinct value in every class; the entries above
// n/2 of the folded ones are not zero, so that writing them would show.
const std::vector<double> kGc12 = {100, 0.25, 1.0 / 3.0, 3, 4, 5, 6, 7, 8, 9, 10, 1234567, 999};
const std::vector<double> kNeutral12 = {50, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5, 0, 0, 0, 0, 0};
const std::vector<double> kSelected12 = {40,  0.125, 0.00001, 12, 0.5, 2000000, 0.0001,
                                         9,   0,     0,       0,  0,   0};

// Divergence totals in their order nS, nN, fixS, fixN.
const std::vector<double> kTotals = {120.5, 350.25, 12, 7};

// Count matrices of N = 3; the entries right of the diagonal are never written.
const CountMatrix kNeutralMatrix = {
    {10.5, 9, 9, 9}, {20.25, 1, 9, 9}, {1234.56789, 2, 3, 9}, {1.0 / 3.0, 4, 5, 6}};
const CountMatrix kSelectedMatrix = {
    {5, 9, 9, 9}, {6.75, 0.5, 9, 9}, {7, 8, 0.00001, 9}, {1000000, 1, 2, 3}};
const std::vector<unsigned int> kSynonymousSnpCounts = {0, 4, 10, 9};

// Every test runs in a fresh working directory <root>/work, holding the input
// file data/run1.fasta; the holder reads its options from a command line.
class ResultWritersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDirectory = fs::current_path();
    fs::create_directories(root / "work" / "data");
    fs::current_path(root / "work");
    writeFile("data/run1.fasta", ">c|sp|i|1\nATG\n");
  }

  void TearDown() override { fs::current_path(previousDirectory); }

  std::unique_ptr<ParametersManagement> makeParameters(
      const std::string& path, const std::vector<std::string>& options) {
    std::vector<std::string> arguments = {"-alignment_file=" + path};
    arguments.insert(arguments.end(), options.begin(), options.end());
    return test_support::makeQuietParameters(arguments);
  }

  std::unique_ptr<ParametersManagement> makeParameters(const std::vector<std::string>& options) {
    return makeParameters("data/run1.fasta", options);
  }

  const test_support::TemporaryDirectory directory;  // removed after TearDown
  const fs::path root = directory.path();
  fs::path previousDirectory;
};

TEST_F(ResultWritersTest, SummaryFileReplacesAnyOldFile) {
  struct Case {
    const char* label;
    unsigned int loaded, cleaned;
    std::vector<double> neutral, selected, gc;
    std::string expected;
  };
  const std::string nan = notANumberText();
  const Case cases[] = {
      // S = 3 (Tajima's D 0.167656); the non-synonymous S = 2.5 rounds half away
      // from zero to 3; GC: Min 0.5 (class 1), Equal 1.25 (class 2), Maj 2 (class 3),
      // so the total 3.75 rounds to 4, Min to 1 and the ratio is 2 / 2.5.
      {"rounded counts", 4, 3, {0, 2, 1, 0, 0}, {0, 2.5, 0, 0, 0}, {0, 0.5, 1.25, 2, 0},
       "Analysis summary:\n"
       "\n"
       " -> Number of conserved datasets: 3 (75 %)\n"
       " -> Number of rejected datasets: 1\n"
       "\n"
       "Non-synonymous SNP data:\n"
       "\n"
       " -> Number of non-synonymous SNP: 3\n"
       " -> Average minor allele frequency of non-synonymous SNPs: 0.25\n"
       " -> Tajima's D (non-synonymous SNPs): -0.735644\n"
       "\n"
       "Synonymous SNP data:\n"
       "\n"
       " -> Number of synonymous SNP: 3\n"
       " -> Average minor allele frequency of synonymous SNPs: 0.333333\n"
       " -> Tajima's D (synonymous SNPs): 0.167656\n"
       "\n"
       "Other data:\n"
       "\n"
       " -> Number of AT<->GC synonymous SNP: 4\n"
       " -> Number of AT<->GC synonymous SNP with majoritary GC allele (Maj): 2\n"
       " -> Number of AT<->GC synonymous SNP with minoritary GC allele (Min): 1\n"
       " -> Ratio of AT<->GC synonymous SNP with majoritary GC allele (Maj / (Maj + Min)): 0.8\n"},
      // No synonymous SNP: its frequency and D are not numbers; a million SNPs
      // print in exponent form; all GC SNPs in the middle class leave Maj and
      // Min at 0, so the ratio is 0/0.
      {"not-a-number values", 4, 4, {0, 0, 0, 0, 0}, {0, 1234567, 0, 0, 0}, {0, 0, 3, 0, 0},
       "Analysis summary:\n"
       "\n"
       " -> Number of conserved datasets: 4 (100 %)\n"
       " -> Number of rejected datasets: 0\n"
       "\n"
       "Non-synonymous SNP data:\n"
       "\n"
       " -> Number of non-synonymous SNP: 1.23457e+06\n"
       " -> Average minor allele frequency of non-synonymous SNPs: 0.25\n"
       " -> Tajima's D (non-synonymous SNPs): -0.876397\n"
       "\n"
       "Synonymous SNP data:\n"
       "\n"
       " -> Number of synonymous SNP: 0\n"
       " -> Average minor allele frequency of synonymous SNPs: " + nan + "\n"
       " -> Tajima's D (synonymous SNPs): " + nan + "\n"
       "\n"
       "Other data:\n"
       "\n"
       " -> Number of AT<->GC synonymous SNP: 3\n"
       " -> Number of AT<->GC synonymous SNP with majoritary GC allele (Maj): 0\n"
       " -> Number of AT<->GC synonymous SNP with minoritary GC allele (Min): 0\n"
       " -> Ratio of AT<->GC synonymous SNP with majoritary GC allele (Maj / (Maj + Min)): " +
           nan + "\n"},
  };
  for (const Case& c : cases) {
    auto parameters = makeParameters({"-sample_size=4"});
    SpectrumObjects spectra = makeSpectra(4, c.neutral, c.selected, c.gc);
    writeFile("run1.SFS_sum", std::string(4000, 'x'));
    writeSummary(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
                 spectra.gc.get(), c.loaded, c.cleaned);
    EXPECT_EQ(readFile("run1.SFS_sum"), c.expected) << c.label;
  }
}

TEST_F(ResultWritersTest, SummaryShowsConservedShareAndRejectedCount) {
  struct Case {
    unsigned int loaded, cleaned;
    std::string conserved, rejected;
  };
  const Case cases[] = {
      {3, 2, "2 (66.6667 %)", "1"},
      {4, 3, "3 (75 %)", "1"},
      {4, 4, "4 (100 %)", "0"},
      {7, 1, "1 (14.2857 %)", "6"},
  };
  auto parameters = makeParameters({"-sample_size=4"});
  SpectrumObjects spectra = makeSpectra(4, {0, 2, 1, 0, 0}, {0, 1, 0, 0, 0}, {0, 1, 0, 1, 0});
  for (const Case& c : cases) {
    writeSummary(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
                 spectra.gc.get(), c.loaded, c.cleaned);
    const std::vector<std::string> lines = splitAt(readFile("run1.SFS_sum"), '\n');
    ASSERT_EQ(lines.size(), 23u);
    EXPECT_EQ(lines[2], " -> Number of conserved datasets: " + c.conserved);
    EXPECT_EQ(lines[3], " -> Number of rejected datasets: " + c.rejected);
  }
}

TEST_F(ResultWritersTest, SpectrumTableHasFiveFieldsUpToHalfTheSampleThenTwo) {
  struct Case {
    unsigned int n;
    std::string body;
  };
  const Case cases[] = {
      {0, ""},
      {1, ""},
      {2, "1\t0.25\t1\t1.5\t0.125\n"},
      {3, "1\t0.25\t1\t1.5\t0.125\n"
          "2\t0.333333\n"},
      {12, "1\t0.25\t1\t1.5\t0.125\n"
           "2\t0.333333\t2\t2.5\t1e-05\n"
           "3\t3\t3\t3.5\t12\n"
           "4\t4\t4\t4.5\t0.5\n"
           "5\t5\t5\t5.5\t2e+06\n"
           "6\t6\t6\t6.5\t0.0001\n"
           "7\t7\n"
           "8\t8\n"
           "9\t9\n"
           "10\t10\n"
           "11\t1.23457e+06\n"},
  };
  for (const Case& c : cases) {
    auto parameters = makeParameters({"-sample_size=" + std::to_string(c.n)});
    SpectrumObjects spectra = makeSpectra(c.n, kNeutral12, kSelected12, kGc12);
    writeMainSFS(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
                 spectra.gc.get());
    EXPECT_EQ(readFile("run1.SFS"), kTableHeader + c.body) << "n = " << c.n;
  }
}

TEST_F(ResultWritersTest, DoFEFileHoldsPathKeptCountSpectraAndTotals) {
  struct Case {
    unsigned int n;
    std::string secondLine;
  };
  const Case cases[] = {
      // Non-synonymous block (S + class 0, classes 1..h), then the synonymous
      // one, then nN, fixN, nS, fixS.
      {2, "all_genes\t2\t40.125\t0.125\t51.5\t1.5\t350.25\t7\t120.5\t12"},
      {12, "all_genes\t12\t2.00005e+06\t0.125\t1e-05\t12\t0.5\t2e+06\t0.0001\t74\t1.5\t2.5"
           "\t3.5\t4.5\t5.5\t6.5\t350.25\t7\t120.5\t12"},
  };
  for (const Case& c : cases) {
    auto parameters = makeParameters({"-sample_size=" + std::to_string(c.n)});
    SpectrumObjects spectra = makeSpectra(c.n, kNeutral12, kSelected12, kGc12);
    writeDoFE(parameters.get(), spectra.neutral.get(), spectra.selected.get(), kTotals, 17);
    EXPECT_EQ(readFile("run1.SFS_DoFE"), "data/run1.fasta (17 genes)\n" + c.secondLine + "\n")
        << "n = " << c.n;
  }
}

TEST_F(ResultWritersTest, DoFEOddSampleSizeHasTheFieldsOfTheEvenOneBelow) {
  for (unsigned int n : {10u, 11u}) {
    auto parameters = makeParameters({"-sample_size=" + std::to_string(n)});
    SpectrumObjects spectra = makeSpectra(n, kNeutral12, kSelected12, kGc12);
    writeDoFE(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
              {0, 0, 0, 0}, 3);
    const std::vector<std::string> lines = splitAt(readFile("run1.SFS_DoFE"), '\n');
    ASSERT_EQ(lines.size(), 2u);
    const std::vector<std::string> fields = splitAt(lines[1], '\t');
    ASSERT_EQ(fields.size(), 18u) << "n = " << n;
    EXPECT_EQ(fields[1], std::to_string(n));
    EXPECT_EQ(fields[8], "67.5") << "n = " << n;  // first synonymous value: 17.5 + 50
    EXPECT_EQ(std::vector<std::string>(fields.end() - 4, fields.end()),
              std::vector<std::string>({"0", "0", "0", "0"}));
  }
}

TEST_F(ResultWritersTest, ValidRowsStartAtTheFirstRowAndNeedEnoughSynonymousSnps) {
  // Synonymous SNP counts of rows 0..3: 0, 4, 10, 9.
  struct Case {
    unsigned int writeStart, minSnp;
    std::vector<bool> valid;
    unsigned int validCount;
  };
  const Case cases[] = {
      {0, 0, {true, true, true, true}, 4},
      {4, 0, {false, false, false, false}, 0},    // first row above N
      {0, 11, {false, false, false, false}, 0},   // more than every count
      {1, 10, {false, false, true, false}, 1},    // 10 = M is enough, 9 = M - 1 is not
      {3, 0, {false, false, false, true}, 1},     // below the first row, whatever the count
      {1, 4, {false, true, true, true}, 3},
  };
  for (const Case& c : cases) {
    auto parameters = makeParameters({"-dfea_write_start=" + std::to_string(c.writeStart),
                                      "-dfea_min_NS_SNP=" + std::to_string(c.minSnp)});
    std::vector<bool> valid(4, false);
    EXPECT_EQ(determineValidData(parameters.get(), 3, kSynonymousSnpCounts, valid),
              c.validCount)
        << "W = " << c.writeStart << ", M = " << c.minSnp;
    EXPECT_EQ(valid, c.valid) << "W = " << c.writeStart << ", M = " << c.minSnp;
  }
}

TEST_F(ResultWritersTest, DFEaFileHoldsValidRowsTotalsAndMatrixRows) {
  struct Case {
    unsigned int writeStart, minSnp;
    std::vector<double> totals;
    std::string expected;
  };
  const Case cases[] = {
      {1, 9, kTotals,
       "1\n2\n2\n3\n1\n350.25\n7\n120.5\n12\n"
       "1234.57 2 3 \n"
       "7 8 1e-05 \n"
       "0.333333 4 5 6 \n"
       "1e+06 1 2 3 \n"},
      {0, 0, {0, 0, 0, 0},
       "1\n4\n0\n1\n2\n3\n1\n0\n0\n0\n0\n"
       "10.5 \n"
       "5 \n"
       "20.25 1 \n"
       "6.75 0.5 \n"
       "1234.57 2 3 \n"
       "7 8 1e-05 \n"
       "0.333333 4 5 6 \n"
       "1e+06 1 2 3 \n"},
      {4, 0, kTotals, "1\n0\n1\n350.25\n7\n120.5\n12\n"},
  };
  for (const Case& c : cases) {
    auto parameters = makeParameters({"-dfea_write_start=" + std::to_string(c.writeStart),
                                      "-dfea_min_NS_SNP=" + std::to_string(c.minSnp)});
    writeDFEa(parameters.get(), 3, kSynonymousSnpCounts, c.totals, kNeutralMatrix,
              kSelectedMatrix);
    EXPECT_EQ(readFile("run1.SFS_DFEa"), c.expected)
        << "W = " << c.writeStart << ", M = " << c.minSnp;
  }
}

TEST_F(ResultWritersTest, LocalNamesComeFromTheLastComponentOfTheInputPath) {
  struct Case {
    std::string path, expected;
  };
  const std::string absolute = (root / "some" / "dir" / "run.fa").string();
  const Case cases[] = {
      {"data/run1.fasta", "run1.SFS"},
      {"data/run1.final.fasta", "run1.final.SFS"},
      {"data/run1.", "run1.SFS"},
      {"alignment", "alignment.SFS"},
      {"../data/alignment", "alignment.SFS"},  // the only "." is in a directory
      {"data/.aln", ".aln.SFS"},               // a leading "." is no extension
      {absolute, "run.SFS"},
      {"run.fa", "run.SFS"},
  };
  fs::create_directories(root / "data");
  fs::create_directories(root / "some" / "dir");
  for (const Case& c : cases) {
    writeFile(c.path, ">c|sp|i|1\nATG\n");
    auto parameters = makeParameters(c.path, {});
    EXPECT_EQ(resultFileName(parameters.get(), ".SFS", "Quorlin_SFS"), c.expected) << c.path;
  }
}

TEST_F(ResultWritersTest, EveryWriterCreatesItsFileInTheWorkingDirectory) {
  struct Case {
    std::string path;
    std::vector<std::string> options;
    std::vector<std::string> expectedFiles;
  };
  const std::string absolute = (root / "some" / "dir" / "run.fa").string();
  const Case cases[] = {
      {"run.fa", {}, {"run.SFS_DFEa", "run.SFS_DoFE", "run.SFS", "run.SFS_sum"}},
      {absolute, {}, {"run.SFS_DFEa", "run.SFS_DoFE", "run.SFS", "run.SFS_sum"}},
      {absolute,
       {"-exec_mode=galaxy"},
       {"Quorlin_SFS_DFEa", "Quorlin_SFS_DoFE", "Quorlin_SFS", "Quorlin_Summary"}},
  };
  fs::create_directories(root / "some" / "dir");
  writeFile("run.fa", ">c|sp|i|1\nATG\n");
  writeFile(absolute, ">c|sp|i|1\nATG\n");
  for (const Case& c : cases) {
    std::vector<std::string> options = c.options;
    options.push_back("-sample_size=2");
    auto parameters = makeParameters(c.path, options);
    SpectrumObjects spectra = makeSpectra(2, {0, 1, 0, 0}, {0, 1, 0, 0}, {0, 1, 0, 0});
    writeDFEa(parameters.get(), 3, kSynonymousSnpCounts, kTotals, kNeutralMatrix,
              kSelectedMatrix);
    writeDoFE(parameters.get(), spectra.neutral.get(), spectra.selected.get(), kTotals, 1);
    writeMainSFS(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
                 spectra.gc.get());
    writeSummary(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
                 spectra.gc.get(), 1, 1);
    for (const std::string& name : c.expectedFiles) {
      EXPECT_TRUE(fs::is_regular_file(name)) << name << " for " << c.path;
      fs::remove(name);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "some" / "dir"),
                            fs::directory_iterator()),
              1)
        << "nothing is written next to the input file";
  }
  // Nothing but the inputs is left: every file was named as expected.
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(".")) left.push_back(entry.path().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, std::vector<std::string>({"./data", "./run.fa"}));
}

TEST_F(ResultWritersTest, PlaceholderIsEmptyAndReplacesAnyOldFile) {
  writeFile("Quorlin_SFS_DFEa", "old content\n");
  writeEmptyFileForGalaxy("Quorlin_SFS_DFEa");
  writeEmptyFileForGalaxy("Quorlin_SFS_DoFE");
  for (const char* name : {"Quorlin_SFS_DFEa", "Quorlin_SFS_DoFE"}) {
    ASSERT_TRUE(fs::is_regular_file(name)) << name;
    EXPECT_EQ(fs::file_size(name), 0u) << name;
  }
}

TEST_F(ResultWritersTest, InputPathWithoutAnyNameStops) {
  auto parameters = makeParameters("/", {});
  EXPECT_EXIT(resultFileName(parameters.get(), ".SFS", "Quorlin_SFS"),
              ::testing::ExitedWithCode(1),
              "^Error: Cannot build a result file name from the input path: /\n$");
}

// Each writer with the name it gives to its file.
struct WriterCase {
  const char* fileName;
  std::function<void(ParametersManagement*, SpectrumObjects&)> write;
};

std::vector<WriterCase> allWriters() {
  return {
      {"run1.SFS_DFEa",
       [](ParametersManagement* p, SpectrumObjects&) {
         writeDFEa(p, 3, kSynonymousSnpCounts, kTotals, kNeutralMatrix, kSelectedMatrix);
       }},
      {"run1.SFS_DoFE",
       [](ParametersManagement* p, SpectrumObjects& s) {
         writeDoFE(p, s.neutral.get(), s.selected.get(), kTotals, 1);
       }},
      {"run1.SFS",
       [](ParametersManagement* p, SpectrumObjects& s) {
         writeMainSFS(p, s.neutral.get(), s.selected.get(), s.gc.get());
       }},
      {"run1.SFS_sum",
       [](ParametersManagement* p, SpectrumObjects& s) {
         writeSummary(p, s.neutral.get(), s.selected.get(), s.gc.get(), 2, 1);
       }},
  };
}

TEST_F(ResultWritersTest, FileThatCannotBeCreatedStops) {
  // A directory of the result's name: opening it for output fails even as root.
  auto parameters = makeParameters({"-sample_size=12"});
  SpectrumObjects spectra = makeSpectra(12, kNeutral12, kSelected12, kGc12);
  std::vector<WriterCase> writers = allWriters();
  writers.push_back({"Quorlin_SFS_DoFE", [](ParametersManagement*, SpectrumObjects&) {
                       writeEmptyFileForGalaxy("Quorlin_SFS_DoFE");
                     }});
  for (const WriterCase& writer : writers) {
    fs::create_directory(writer.fileName);
    const std::string message =
        std::string("^Error: Cannot create/open file: ") + writer.fileName + "\n$";
    EXPECT_EXIT(writer.write(parameters.get(), spectra), ::testing::ExitedWithCode(1),
                message)
        << writer.fileName;
  }
}

TEST_F(ResultWritersTest, FileThatCannotBeWrittenStops) {
  // A result name that leads to /dev/full: it opens, but every write fails.
  auto parameters = makeParameters({"-sample_size=12"});
  SpectrumObjects spectra = makeSpectra(12, kNeutral12, kSelected12, kGc12);
  for (const WriterCase& writer : allWriters()) {
    fs::create_symlink("/dev/full", writer.fileName);
    const std::string message = std::string("^Error: Cannot write file: ") +
                                writer.fileName + " \\(No space left on device\\)\n$";
    EXPECT_EXIT(writer.write(parameters.get(), spectra), ::testing::ExitedWithCode(1),
                message)
        << writer.fileName;
    // The link is not a file of ours: it stays.
    EXPECT_TRUE(fs::is_symlink(writer.fileName)) << writer.fileName;
  }
}

TEST_F(ResultWritersTest, PartlyWrittenFileIsRemoved) {
  // A limit on the size of the files the process writes lets the summary be
  // written in part only, as a disk that fills up would; what was written must
  // not stay behind looking like a summary.
  auto parameters = makeParameters({"-sample_size=12"});
  SpectrumObjects spectra = makeSpectra(12, kNeutral12, kSelected12, kGc12);
  const auto writeWithSmallFileLimit = [&]() {
    const rlim_t fileSizeLimit = 200;
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit;
    limit.rlim_cur = fileSizeLimit;
    limit.rlim_max = fileSizeLimit;
    setrlimit(RLIMIT_FSIZE, &limit);
    writeSummary(parameters.get(), spectra.neutral.get(), spectra.selected.get(),
                 spectra.gc.get(), 2, 1);
  };
  EXPECT_EXIT(writeWithSmallFileLimit(), ::testing::ExitedWithCode(1),
      "^Error: Cannot write file: run1.SFS_sum \\(File too large\\)\n$");
  EXPECT_FALSE(fs::exists("run1.SFS_sum"));
}

}  // namespace
