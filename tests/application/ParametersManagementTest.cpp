// Reading, checking and help of the command-line parameters.
#include "ParametersManagement.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <Bpp/Exceptions.h>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {

using test_support::makeParameters;
using test_support::readFile;

// The help text with the built-in defaults, shared with the end-to-end case
// that runs the binary without argument.
std::string expectedHelp() {
  // QUORLIN_TEST_DATA is a macro, so the test-data directory is fixed when the tests are compiled,
  // not at run time.
  return readFile(std::string(QUORLIN_TEST_DATA) + "/e2e/params_no_argument/expected/stdout");
}

// Escapes the characters that POSIX extended regular expressions treat specially.
std::string literal(const std::string& text) {
  // Each special character gets one backslash before it: "1.5" becomes "1\.5" and "(12)" becomes
  // "\(12\)", so messages can be matched as written.
  std::string out;
  for (char c : text) {
    if (std::string(".[]{}()*+?^$|\\").find(c) != std::string::npos) out += '\\';
    out += c;
  }
  return out;
}

// Sends standard output of the current (death-test child) process into a file.
void redirectStdoutTo(const std::string& path) {
  // Flushing first sends text already buffered to the old output, so it neither lands in the file
  // nor is lost after the switch.
  std::fflush(stdout);
  // O_TRUNC empties the file, so each death test leaves only its own output; the parent reads the
  // file after the child has exited.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // dup2 points descriptor 1 at the file; closing fd afterwards leaves descriptor 1 open.
  dup2(fd, 1);
  close(fd);
}

// Printed while the holder is built, in this order, when only the input path and the ingroup are
// given; an absent -outgroup, -exec_mode, -kappa, -debug_mode or dfea option adds no line there.
const std::vector<std::string> kAbsentOptionWarnings = {
    "WARNING!!! Parameter -gapN_site not specified. Default used instead: 10",
    "WARNING!!! Parameter -gapN_seq not specified. Default used instead: 0.5",
    "WARNING!!! Parameter -tolerance_zone not specified. Default used instead: 20",
    "WARNING!!! Parameter -min_nb_codon not specified. Default used instead: 10",
    "WARNING!!! Parameter -sample_size not specified. Default used instead: 12",
    "WARNING!!! Parameter -remove_frameshift not specified. Default used instead: 0",
    "WARNING!!! Parameter -allow_internal_bc not specified. Default used instead: 0",
};

// Printed by checkParameters, not while the holder is built.
const char* const kOutgroupWarning =
    "WARNING!!! Optional parameters -outgroup is missing ! All analysis that requires more than "
    "one species won't be executed !\n";

// No trailing newline here; the expected regular expressions add it after the escaped text.
const char* const kIngroupError =
    "ERROR!!! Mandatory parameters -ingroup is missing ! No ingroup species name specified !";

class ParametersManagementTest : public ::testing::Test {
 protected:
  // Gtest builds a new fixture for each test, so each test has its own temporary directory with a
  // two-sequence alignment and an empty file.
  void SetUp() override {
    alignment = dir + "/aln.fasta";
    test_support::writeFile(alignment,
                            ">contig1|sp1|ind1|1\nATGAAACCC\n>contig1|sp1|ind2|1\nATGAAACCT\n");
    emptyAlignment = dir + "/empty.fasta";
    test_support::writeFile(emptyAlignment, "");
  }

  // Builds the holder and returns what it printed on standard output.
  static std::string makeCapturing(const std::vector<std::string>& args,
                                   std::unique_ptr<ParametersManagement>& holder) {
    testing::internal::CaptureStdout();
    holder = makeParameters(args);
    return testing::internal::GetCapturedStdout();
  }

  // The arguments that leave no option absent, so that nothing is printed.
  std::vector<std::string> fullArgs() const {
    // Every option that warns when absent, plus the outgroup, at its default value; tests append
    // options to this list, and since the last occurrence wins the appended values take effect.
    return {"-alignment_file=" + alignment, "-ingroup=sp1", "-outgroup=sp2",
            "-gapN_site=10", "-gapN_seq=0.5", "-tolerance_zone=20",
            "-min_nb_codon=10", "-sample_size=12", "-remove_frameshift=no",
            "-allow_internal_bc=no"};
  }

  // directory is declared before dir, so it is constructed first and dir can take its path in its
  // initializer.
  const test_support::TemporaryDirectory directory;
  const std::string dir = directory.path();
  std::string alignment;
  std::string emptyAlignment;
};

TEST_F(ParametersManagementTest, DefaultsWhenOnlyTheMandatoryOptionsAreGiven) {
  std::unique_ptr<ParametersManagement> p;
  // Only the two mandatory options: every other field, including kappa 1, mode local and the dfea
  // values 5 and 10, comes from the built-in defaults.
  makeCapturing({"-alignment_file=" + alignment, "-ingroup=sp1"}, p);
  EXPECT_EQ(p->get_alignement_file(), alignment);
  EXPECT_EQ(p->get_ingroup_species_name(), "sp1");
  EXPECT_EQ(p->get_outgroup_species_name(), "none");
  EXPECT_EQ(p->get_execution_mode(), "local");
  EXPECT_EQ(p->get_min_gapN_site(), 10u);
  EXPECT_EQ(p->get_max_gapN_seq(), 0.5);
  EXPECT_EQ(p->get_tolerance_zone(), 20u);
  EXPECT_EQ(p->get_DFEa_write_start(), 5u);
  EXPECT_EQ(p->get_DFEa_min_NS_SNP(), 10u);
  EXPECT_EQ(p->get_min_nb_codon(), 10u);
  EXPECT_EQ(p->get_sample_size(), 12u);
  EXPECT_EQ(p->get_kappa(), 1.0);
  EXPECT_FALSE(p->get_remove_frameshift());
  EXPECT_FALSE(p->get_allow_internal_bc());
  EXPECT_FALSE(p->get_DEBUG());
}

TEST_F(ParametersManagementTest, AbsentOptionsWarnInOrderAndSilentOnesDoNot) {
  std::unique_ptr<ParametersManagement> p;
  // Construction alone, without checkParameters, so no outgroup warning is expected here.
  const std::string out = makeCapturing({"-alignment_file=" + alignment, "-ingroup=sp1"}, p);
  std::string expected;
  for (const std::string& line : kAbsentOptionWarnings) expected += line + "\n";
  EXPECT_EQ(out, expected);
}

TEST_F(ParametersManagementTest, EveryOptionIsReadIntoItsField) {
  std::unique_ptr<ParametersManagement> p;
  // Options given out of order and the first -sample_size overridden by the last.
  const std::string out = makeCapturing(
      {"-debug_mode=yes", "-sample_size=3", "-alignment_file=" + alignment, "-ingroup=Sp_A",
       "-outgroup=Sp_B", "-exec_mode=galaxy", "-gapN_site=4", "-gapN_seq=0.25",
       "-tolerance_zone=7", "-dfea_write_start=2", "-dfea_min_NS_SNP=0", "-min_nb_codon=30",
       "-sample_size=8", "-kappa=2.5", "-remove_frameshift=true", "-allow_internal_bc=1"},
      p);
  // Every option that warns when absent is present, so nothing is printed.
  EXPECT_EQ(out, "");
  EXPECT_EQ(p->get_alignement_file(), alignment);
  EXPECT_EQ(p->get_ingroup_species_name(), "Sp_A");
  EXPECT_EQ(p->get_outgroup_species_name(), "Sp_B");
  EXPECT_EQ(p->get_execution_mode(), "galaxy");
  EXPECT_EQ(p->get_min_gapN_site(), 4u);
  EXPECT_EQ(p->get_max_gapN_seq(), 0.25);
  EXPECT_EQ(p->get_tolerance_zone(), 7u);
  EXPECT_EQ(p->get_DFEa_write_start(), 2u);
  EXPECT_EQ(p->get_DFEa_min_NS_SNP(), 0u);
  EXPECT_EQ(p->get_min_nb_codon(), 30u);
  EXPECT_EQ(p->get_sample_size(), 8u);
  EXPECT_EQ(p->get_kappa(), 2.5);
  EXPECT_TRUE(p->get_remove_frameshift());
  EXPECT_TRUE(p->get_allow_internal_bc());
  EXPECT_TRUE(p->get_DEBUG());

  // A setter call after parsing replaces the parsed value.
  p->set_sample_size(5);
  EXPECT_EQ(p->get_sample_size(), 5u);
}

TEST_F(ParametersManagementTest, ZeroAndLeadingZerosAreAcceptedForCounts) {
  std::unique_ptr<ParametersManagement> p;
  std::vector<std::string> args = fullArgs();
  // Appended after fullArgs, so these values replace its defaults: "-0" reads as 0, "007" as 7,
  // and 2147483647 is the upper end of the accepted count range.
  args.insert(args.end(), {"-sample_size=0", "-gapN_site=-0", "-tolerance_zone=007",
                           "-min_nb_codon=2147483647"});
  makeCapturing(args, p);
  EXPECT_EQ(p->get_sample_size(), 0u);
  EXPECT_EQ(p->get_min_gapN_site(), 0u);
  EXPECT_EQ(p->get_tolerance_zone(), 7u);
  EXPECT_EQ(p->get_min_nb_codon(), 2147483647u);
}

TEST_F(ParametersManagementTest, EmptyValueCountsAsAbsent) {
  std::unique_ptr<ParametersManagement> p;
  // -outgroup= and -kappa= fall back to "none" and 1 without a line; of the empty values only
  // -gapN_site, which warns when absent, prints its warning.
  const std::string out = makeCapturing(
      {"-alignment_file=" + alignment, "-ingroup=sp1", "-outgroup=", "-gapN_site=",
       "-gapN_seq=0.5", "-tolerance_zone=20", "-min_nb_codon=10", "-sample_size=12",
       "-remove_frameshift=no", "-allow_internal_bc=no", "-kappa="},
      p);
  EXPECT_EQ(out, kAbsentOptionWarnings[0] + "\n");
  EXPECT_EQ(p->get_min_gapN_site(), 10u);
  EXPECT_EQ(p->get_kappa(), 1.0);
  EXPECT_EQ(p->get_outgroup_species_name(), "none");
}

TEST_F(ParametersManagementTest, BooleanWordsOfEveryFlag) {
  struct Case {
    std::string word;
    bool value;
  };
  // Each word is accepted in lower case, upper case and one-letter form; a mixed-case word such as
  // "Yes" is refused in the next test.
  const Case cases[] = {{"true", true}, {"TRUE", true}, {"t", true},     {"T", true},
                        {"yes", true},  {"YES", true},  {"y", true},     {"Y", true},
                        {"1", true},    {"false", false}, {"FALSE", false}, {"f", false},
                        {"F", false},   {"no", false},  {"NO", false},   {"n", false},
                        {"N", false},   {"0", false}};
  for (const Case& c : cases) {
    std::unique_ptr<ParametersManagement> p;
    std::vector<std::string> args = fullArgs();
    args.insert(args.end(), {"-remove_frameshift=" + c.word, "-allow_internal_bc=" + c.word,
                             "-debug_mode=" + c.word});
    makeCapturing(args, p);
    EXPECT_EQ(p->get_remove_frameshift(), c.value) << c.word;
    EXPECT_EQ(p->get_allow_internal_bc(), c.value) << c.word;
    EXPECT_EQ(p->get_DEBUG(), c.value) << c.word;
  }
}

TEST_F(ParametersManagementTest, UnreadableOrNegativeValuesEndTheRun) {
  struct Case {
    std::string key;
    std::string value;
    std::string expected;
  };
  // The three endings of the error message, one per kind of value: count, decimal and flag.
  const std::string count = "A whole number from 0 to 2147483647 is expected.";
  const std::string decimal = "A decimal number (such as 0.5) is expected.";
  const std::string flag = "A boolean (yes/no, true/false or 1/0) is expected.";
  const Case cases[] = {
      {"-sample_size", "1O", count},          // a letter O typed for a zero
      {"-gapN_site", "abc", count},
      {"-min_nb_codon", "1.5", count},
      {"-sample_size", "1e3", count},         // Bio++ alone reads it as 1
      {"-tolerance_zone", "4294967295", count},  // Bio++ alone clamps it to 2^31-1
      {"-tolerance_zone", "-1", count},       // would be stored as 4294967295
      {"-gapN_site", "-3", count},
      {"-dfea_write_start", "-5", count},
      {"-dfea_min_NS_SNP", "-1", count},
      {"-min_nb_codon", "-10", count},
      {"-sample_size", "-2", count},
      {"-gapN_seq", "0,5", decimal},
      {"-gapN_seq", "e5", decimal},           // Bio++ alone reads it as 0
      {"-kappa", "two", decimal},
      {"-kappa", "1e400", decimal},           // Bio++ alone reads the largest double
      {"-remove_frameshift", "on", flag},
      {"-allow_internal_bc", "Yes", flag},
      {"-debug_mode", "2", flag},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = fullArgs();
    args.push_back(c.key + "=" + c.value);
    // The value and key are escaped, so "0,5" or "1.5" match only as written; the ^ and $ anchors
    // leave no room for any other text on standard error.
    const std::string message = "^ERROR!!! The value \\(" + literal(c.value) + "\\) of the " +
                                literal(c.key) + " parameter is not valid ! " +
                                literal(c.expected) + "\n$";
    // EXPECT_EXIT runs makeParameters in a child process, so the exit of one case does not end the
    // loop.
    EXPECT_EXIT(makeParameters(args), ::testing::ExitedWithCode(1), message)
        << c.key << "=" << c.value;
  }
}

// Standard output stays empty in every case, so the file check runs before any absent-option
// warning; the -sample_size=abc of the last case shows it also runs before values are read.
TEST_F(ParametersManagementTest, MissingOrNonExistentInputFileRaisesBeforeAnyWarning) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // An empty value and the word none are treated like an absent -alignment_file.
  const std::string noFile = "You must specify a file for this parameter: -alignment_file";
  const Case cases[] = {
      {{"-ingroup=sp1"}, noFile},
      {{"-alignment_file=", "-ingroup=sp1"}, noFile},
      {{"-alignment_file=none", "-ingroup=sp1"}, noFile},
      {{"-alignment_file=" + dir + "/missing.fasta", "-ingroup=sp1", "-sample_size=abc"},
       "File does not exists: " + dir + "/missing.fasta"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    // The missing file is reported by throwing bpp::Exception rather than by exiting, so a plain
    // try/catch can check the message.
    try {
      makeParameters(c.args);
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const bpp::Exception& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.message;
  }
}

// Bio++ refuses an option file seen twice in one process, so every holder below
// reads files of its own.
TEST_F(ParametersManagementTest, OptionFilesAreReadInPlaceLikeTheCommandLine) {
  // The line starting with # is a comment and the spaces around '=' in "-ingroup = sp1" still give
  // sp1, as the expected ingroup shows.
  const std::string everyOption =
      "# every option but the input path\n-ingroup = sp1\n-outgroup=sp2\n-gapN_site=10\n"
      "-gapN_seq=0.5\n-tolerance_zone=20\n-min_nb_codon=10\n-sample_size=8\n"
      "-remove_frameshift=no\n-allow_internal_bc=no\n";
  test_support::writeFile(dir + "/all.txt", everyOption);
  // all2.txt repeats all.txt so that the second case has a file of its own.
  test_support::writeFile(dir + "/all2.txt", everyOption);
  test_support::writeFile(dir + "/empty.txt", "");
  // Keys without the leading dash are not the options the holder reads, so sp9 and 3 never take
  // effect.
  test_support::writeFile(dir + "/nodash.txt", "ingroup=sp9\nsample_size=3\n");
  struct Case {
    std::vector<std::string> args;
    std::string printed;
    std::string ingroup;
    unsigned int sampleSize;
  };
  const std::string parsed = "Parsing file " + dir;
  const Case cases[] = {
      // The last occurrence wins, wherever it stands.
      {{"-alignment_file=" + alignment, "-sample_size=5", "param=" + dir + "/all.txt"},
       parsed + "/all.txt for options.\n", "sp1", 8},
      {{"-alignment_file=" + alignment, "params=" + dir + "/all2.txt", "-sample_size=5"},
       parsed + "/all2.txt for options.\n", "sp1", 5},
      // An empty file adds nothing; a line without the leading dash names
      // another option, which nothing reads.
      {[&] {
         std::vector<std::string> args = fullArgs();
         args.insert(args.end(), {"param=" + dir + "/empty.txt", "param=" + dir + "/nodash.txt"});
         return args;
       }(),
       parsed + "/empty.txt for options.\n" + parsed + "/nodash.txt for options.\n", "sp1", 12},
  };
  for (const Case& c : cases) {
    std::unique_ptr<ParametersManagement> p;
    EXPECT_EQ(makeCapturing(c.args, p), c.printed) << c.printed;
    EXPECT_EQ(p->get_ingroup_species_name(), c.ingroup) << c.printed;
    // The outgroup is sp2 in every case, from the file in the first two and from fullArgs in the
    // third.
    EXPECT_EQ(p->get_outgroup_species_name(), "sp2") << c.printed;
    EXPECT_EQ(p->get_sample_size(), c.sampleSize) << c.printed;
  }
}

TEST_F(ParametersManagementTest, OptionFileThatCannotBeReadEndsTheRun) {
  // outer.txt is readable but names inner.txt, which is never written, so the error names the
  // nested file.
  test_support::writeFile(dir + "/outer.txt", "-ingroup=sp1\nparam=" + dir + "/inner.txt\n");
  test_support::writeFile(dir + "/good.txt", "-sample_size=4\n");
  // A directory exists but cannot be read as an option file, hence "Is a directory".
  std::filesystem::create_directory(dir + "/options.d");
  struct Case {
    std::string argument;
    std::string file;
    std::string reason;
  };
  // An empty param= value reports an empty file name with "No such file or directory".
  const Case cases[] = {
      {"param=" + dir + "/missing.txt", dir + "/missing.txt", "No such file or directory"},
      {"params=" + dir + "/missing.txt", dir + "/missing.txt", "No such file or directory"},
      {"param=" + dir + "/options.d", dir + "/options.d", "Is a directory"},
      {"param=" + dir + "/outer.txt", dir + "/inner.txt", "No such file or directory"},
      {"param=", "", "No such file or directory"},
  };
  for (const Case& c : cases) {
    // A readable file before the faulty one, and options of every kind after it.
    std::vector<std::string> args = {"-alignment_file=" + alignment, "param=" + dir + "/good.txt",
                                     c.argument};
    const std::vector<std::string> others = fullArgs();
    // begin() + 1 skips fullArgs' input path, already first in args.
    args.insert(args.end(), others.begin() + 1, others.end());
    // Standard output goes to a file so the "Parsing file" line for good.txt stays out of the test
    // output; the regular expression matches the error on standard error alone.
    EXPECT_EXIT(
        {
          redirectStdoutTo(dir + "/out.txt");
          makeParameters(args);
        },
        ::testing::ExitedWithCode(1),
        "^" + literal("ERROR!!! Cannot read the option file '" + c.file + "': " + c.reason) +
            "\n$")
        << c.argument;
  }
}

TEST_F(ParametersManagementTest, OnlyTheProgramNamePrintsTheHelp) {
  const std::string out = dir + "/help.txt";
  // With no argument at all, the help goes to standard output, standard error stays empty (^$) and
  // the status is 1.
  EXPECT_EXIT(
      {
        redirectStdoutTo(out);
        makeParameters({});
      },
      ::testing::ExitedWithCode(1), "^$");
  EXPECT_EQ(readFile(out), expectedHelp());
}

TEST_F(ParametersManagementTest, MissingIngroupShowsTheErrorThenTheHelpWithBuiltInDefaults) {
  // Non-default values on the command line must not show in the help.
  const std::vector<std::string> ingroups = {"", "-ingroup=", "-ingroup=none"};
  // The ingroup is left out, empty or "none"; every other option is set to a non-default value,
  // and the help must still show the built-in defaults.
  for (const std::string& ingroup : ingroups) {
    std::vector<std::string> args = {"-alignment_file=" + alignment, "-outgroup=sp2",
                                     "-gapN_site=3", "-gapN_seq=0.1", "-tolerance_zone=4",
                                     "-min_nb_codon=5", "-sample_size=6", "-kappa=3",
                                     "-remove_frameshift=yes", "-allow_internal_bc=yes",
                                     "-debug_mode=yes", "-dfea_write_start=1",
                                     "-dfea_min_NS_SNP=2"};
    // The empty string stands for leaving -ingroup out altogether.
    if (!ingroup.empty()) args.push_back(ingroup);
    const std::string out = dir + "/help.txt";
    EXPECT_EXIT(
        {
          redirectStdoutTo(out);
          makeParameters(args)->checkParameters();
        },
        ::testing::ExitedWithCode(1), "^" + literal(kIngroupError) + "\n$")
        << ingroup;
    EXPECT_EQ(readFile(out), expectedHelp()) << ingroup;
  }
}

// An empty alignment file is reported on standard error only; checkParameters returns, so the run
// goes on.
TEST_F(ParametersManagementTest, EmptyInputFileIsReportedAndTheRunGoesOn) {
  std::vector<std::string> args = fullArgs();
  args.push_back("-alignment_file=" + emptyAlignment);
  std::unique_ptr<ParametersManagement> p;
  makeCapturing(args, p);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  p->checkParameters();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ERROR!!! The provided alignment file is empty !\n");

  // A non-empty file prints nothing.
  makeCapturing(fullArgs(), p);
  testing::internal::CaptureStderr();
  p->checkParameters();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ParametersManagementTest, EmptyInputFileErrorComesBeforeTheMissingIngroup) {
  // Only the empty file is given: its error comes first on standard error, then the
  // missing-ingroup error, then exit status 1.
  const std::vector<std::string> args = {"-alignment_file=" + emptyAlignment};
  EXPECT_EXIT(
      {
        redirectStdoutTo(dir + "/out.txt");
        makeParameters(args)->checkParameters();
      },
      ::testing::ExitedWithCode(1),
      "^ERROR!!! The provided alignment file is empty !\n" + literal(kIngroupError) + "\n$");
}

TEST_F(ParametersManagementTest, MissingOutgroupWarnsAndSelectsOneSpecies) {
  const std::vector<std::string> outgroups = {"", "-outgroup=", "-outgroup=none"};
  for (const std::string& outgroup : outgroups) {
    std::vector<std::string> args = fullArgs();
    // Index 2 of fullArgs is -outgroup=sp2.
    args.erase(args.begin() + 2);  // -outgroup=sp2
    if (!outgroup.empty()) args.push_back(outgroup);
    std::unique_ptr<ParametersManagement> p;
    makeCapturing(args, p);
    testing::internal::CaptureStdout();
    p->checkParameters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kOutgroupWarning) << outgroup;
    EXPECT_EQ(p->get_outgroup_species_name(), "none") << outgroup;
  }
}

TEST_F(ParametersManagementTest, ExecutionModeOtherThanLocalOrGalaxyBecomesLocalSilently) {
  struct Case {
    std::string given;
    std::string mode;
  };
  // Matching is case-sensitive: only the exact words local and galaxy are kept, and any other
  // value, empty included, becomes local with no message.
  const Case cases[] = {{"local", "local"},   {"galaxy", "galaxy"}, {"Galaxy", "local"},
                        {"LOCAL", "local"},   {"cluster", "local"}, {"", "local"}};
  for (const Case& c : cases) {
    std::vector<std::string> args = fullArgs();
    args.push_back("-exec_mode=" + c.given);
    std::unique_ptr<ParametersManagement> p;
    makeCapturing(args, p);
    testing::internal::CaptureStdout();
    p->checkParameters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << c.given;
    EXPECT_EQ(p->get_execution_mode(), c.mode) << c.given;
  }
}

TEST_F(ParametersManagementTest, GapShareAndKappaOutOfRangeWarnAndTakeTheirDefaults) {
  struct Case {
    std::string option;
    double gapShare;
    double kappa;
    std::string warning;
  };
  // Both bounds of -gapN_seq, 0 and 1, are accepted; in these cases kappa 1 and 2.5 are kept while
  // 0.5 falls back to 1, and 0.123456789 is printed as 0.123457, six significant digits.
  const Case cases[] = {
      {"-gapN_seq=0", 0.0, 1.0, ""},
      {"-gapN_seq=1", 1.0, 1.0, ""},
      {"-gapN_seq=0.75", 0.75, 1.0, ""},
      {"-gapN_seq=1.5", 0.5, 1.0,
       "WARNING!!! The value (1.5) of the -gapN_seq parameters is not a valid percentage in "
       "decimal form ! Default value (\"0.5\") will be used !\n"},
      {"-gapN_seq=-0.1", 0.5, 1.0,
       "WARNING!!! The value (-0.1) of the -gapN_seq parameters is not a valid percentage in "
       "decimal form ! Default value (\"0.5\") will be used !\n"},
      {"-kappa=1", 0.5, 1.0, ""},
      {"-kappa=2.5", 0.5, 2.5, ""},
      {"-kappa=0.5", 0.5, 1.0,
       "WARNING!!! The value (0.5) of the -kappa parameters is not valid ! Default value "
       "(\"1\") will be used !\n"},
      {"-kappa=0.123456789", 0.5, 1.0,
       "WARNING!!! The value (0.123457) of the -kappa parameters is not valid ! Default value "
       "(\"1\") will be used !\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = fullArgs();
    args.push_back(c.option);
    std::unique_ptr<ParametersManagement> p;
    makeCapturing(args, p);
    testing::internal::CaptureStdout();
    p->checkParameters();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.warning) << c.option;
    EXPECT_EQ(p->get_max_gapN_seq(), c.gapShare) << c.option;
    EXPECT_EQ(p->get_kappa(), c.kappa) << c.option;
  }
}

TEST_F(ParametersManagementTest, BothRangeWarningsComeGapShareFirst) {
  std::vector<std::string> args = fullArgs();
  // kappa is given before gapN_seq, yet the gapN_seq warning prints first: the order comes from
  // checkParameters, not from the command line.
  args.insert(args.end(), {"-kappa=0", "-gapN_seq=2"});
  std::unique_ptr<ParametersManagement> p;
  makeCapturing(args, p);
  testing::internal::CaptureStdout();
  p->checkParameters();
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARNING!!! The value (2) of the -gapN_seq parameters is not a valid percentage in "
            "decimal form ! Default value (\"0.5\") will be used !\n"
            "WARNING!!! The value (0) of the -kappa parameters is not valid ! Default value "
            "(\"1\") will be used !\n");
}

}  // namespace
