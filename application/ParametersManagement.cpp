// Reads the fifteen command-line options of Quorlin with their defaults,
// checks their values and prints the help section.
#include "ParametersManagement.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <streambuf>
#include <vector>

#include <Bpp/App/ApplicationTools.h>
#include <Bpp/Exceptions.h>
#include <Bpp/Text/TextTools.h>
#include <Bpp/Utils/AttributesTools.h>

namespace {

typedef std::map<std::string, std::string> OptionMap;

// Bio++ 2.4.1 prints the absent-option warning when the flag is at most its
// warning level (0), so 0 asks for the warning and 1 keeps the reader silent.
const int kWarnWhenAbsent = 0;
const int kSilentWhenAbsent = 1;

// Keys and descriptions of the help start in column 1 and 24.
const std::string::size_type kHelpKeyWidth = 23;
const std::string::size_type kHelpRuleWidth = 49;

// The option's text as given on the command line ("" when absent or empty,
// which the readers take as absent).
std::string givenValue(const OptionMap& options, const std::string& key) {
  if (!bpp::ApplicationTools::parameterExists(key, options)) return "";
  return options.at(key);
}

// A value the tool cannot use as given ends the run: running on a number or a
// flag the user did not write would give a wrong analysis.
[[noreturn]] void stopOnBadValue(const std::string& key, const std::string& value,
                                 const std::string& expected) {
  bpp::ApplicationTools::displayError("The value (" + value + ") of the " + key +
                                      " parameter is not valid ! " + expected);
  exit(1);
}

// True when the text is an optional minus sign followed by decimal digits
// only, and its value fits the signed 32-bit integer that was read from it.
bool isWholeNumberText(const std::string& text, int value) {
  std::string::size_type first = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (first == text.size()) return false;
  for (std::string::size_type i = first; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), nullptr, 10);
  return errno == 0 && parsed == static_cast<long long>(value);
}

// True when the whole text is one finite decimal number.
bool isDecimalNumberText(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const double parsed = std::strtod(text.c_str(), &end);
  return *end == '\0' && errno == 0 && std::isfinite(parsed);
}

// Reads one option that holds a count (0 or more).
unsigned int readCount(const OptionMap& options, const std::string& key,
                       unsigned int defaultValue, int warn) {
  const std::string expected = "A whole number from 0 to 2147483647 is expected.";
  const std::string text = givenValue(options, key);
  int value = 0;
  try {
    value = bpp::ApplicationTools::getIntParameter(key, options, static_cast<int>(defaultValue),
                                                   "", false, warn);
  } catch (const bpp::Exception&) {
    stopOnBadValue(key, text, expected);
  }
  // Bio++ 2.4.1 reads "1e3" as 1 and clamps values beyond the 32-bit range;
  // only a text that is exactly the number read is taken.
  if (!text.empty() && !isWholeNumberText(text, value)) stopOnBadValue(key, text, expected);
  // A negative count would be stored modulo 2^32 in the unsigned field.
  if (value < 0) stopOnBadValue(key, text, expected);
  return static_cast<unsigned int>(value);
}

// Reads one option that holds a decimal number.
double readDecimal(const OptionMap& options, const std::string& key, double defaultValue,
                   int warn) {
  const std::string expected = "A decimal number (such as 0.5) is expected.";
  const std::string text = givenValue(options, key);
  double value = 0.;
  try {
    value = bpp::ApplicationTools::getDoubleParameter(key, options, defaultValue, "", false, warn);
  } catch (const bpp::Exception&) {
    stopOnBadValue(key, text, expected);
  }
  // Bio++ 2.4.1 reads "e5", "-" or "." as 0 and an overflow as the largest
  // double; only a text that is wholly one finite number is taken.
  if (!text.empty() && !isDecimalNumberText(text)) stopOnBadValue(key, text, expected);
  return value;
}

// Reads one yes/no option.
bool readFlag(const OptionMap& options, const std::string& key, bool defaultValue, int warn) {
  try {
    return bpp::ApplicationTools::getBooleanParameter(key, options, defaultValue, "", false, warn);
  } catch (const bpp::Exception&) {
    stopOnBadValue(key, givenValue(options, key),
                   "A boolean (yes/no, true/false or 1/0) is expected.");
  }
}

// Bio++ reads the options of every "param" argument from the file it names,
// in place, after announcing it on standard output ("Parsing file F for
// options."); a file it cannot open or read adds nothing, without a word. This
// buffer stands in for the buffer of standard output while the options are
// read: it passes every character on unchanged and keeps the name of each file
// announced, so that those files can be checked once Bio++ is done. Names hold
// no white space, since Bio++ removes it from every argument.
class AnnouncedOptionFiles : public std::streambuf {
 public:
  explicit AnnouncedOptionFiles(std::ostream& stream) : stream_(stream), target_(stream.rdbuf()) {
    stream_.rdbuf(this);
  }
  ~AnnouncedOptionFiles() override { stream_.rdbuf(target_); }
  AnnouncedOptionFiles(const AnnouncedOptionFiles&) = delete;
  AnnouncedOptionFiles& operator=(const AnnouncedOptionFiles&) = delete;

  const std::vector<std::string>& files() const { return files_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char character = traits_type::to_char_type(c);
    if (character == '\n') {
      noteAnnouncement();
      line_.clear();
    } else {
      line_ += character;
    }
    return target_->sputc(character);
  }
  int sync() override { return target_->pubsync(); }

 private:
  void noteAnnouncement() {
    static const std::string head = "Parsing file ";
    static const std::string tail = " for options.";
    if (line_.size() >= head.size() + tail.size() && line_.compare(0, head.size(), head) == 0 &&
        line_.compare(line_.size() - tail.size(), tail.size(), tail) == 0) {
      files_.push_back(line_.substr(head.size(), line_.size() - head.size() - tail.size()));
    }
  }

  std::ostream& stream_;
  std::streambuf* const target_;
  std::string line_;
  std::vector<std::string> files_;
};

// Why the file cannot be read, or "" when it can (an empty file can): a
// missing file does not open, a directory opens but cannot be read.
std::string readFailure(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::strerror(errno);
  std::string failure;
  if (std::fgetc(file) == EOF && std::ferror(file)) failure = std::strerror(errno);
  std::fclose(file);
  return failure;
}

// The options of the command line and of the option files it names. An option
// file that cannot be read ends the run: running on the defaults would analyse
// with settings the user never chose.
OptionMap readOptions(int argc, char** argv) {
  OptionMap options;
  std::vector<std::string> optionFiles;
  {
    AnnouncedOptionFiles announced(std::cout);
    options =
        bpp::AttributesTools::getAttributesMap(bpp::AttributesTools::getVector(argc, argv), "=");
    optionFiles = announced.files();
  }
  for (const std::string& file : optionFiles) {
    const std::string failure = readFailure(file);
    if (!failure.empty()) {
      bpp::ApplicationTools::displayError("Cannot read the option file '" + file + "': " +
                                          failure);
      exit(1);
    }
  }
  return options;
}

std::string yesNo(bool flag) { return flag ? "yes" : "no"; }

// One option line of the help: the key and its colon padded to the
// description column.
std::string helpOptionLine(const std::string& key, const std::string& description) {
  std::string head = key + ":";
  if (head.size() < kHelpKeyWidth) head.append(kHelpKeyWidth - head.size(), ' ');
  return head + description;
}

}  // namespace

ParametersManagement::ParametersManagement(double version_, std::string date_, int argc,
                                           char** argv)
    : version(version_), date(date_) {
  default_execution_mode = "local";
  default_min_gapN_site = 10;
  default_max_gapN_seq = 0.5;
  default_tolerance_zone = 20;
  default_DFEa_write_start = 5;
  default_DFEa_min_NS_SNP = 10;
  default_min_nb_codon = 10;
  default_sample_size = 12;
  default_kappa = 1.0;
  default_remove_frameshift = false;
  default_allow_internal_bc = false;
  default_DEBUG = false;

  if (argc < 2) displayHelp();

  const OptionMap options = readOptions(argc, argv);

  // The input path comes first: a missing or non-existent file raises the
  // reader's error before any other option is read or reported.
  alignement_file = bpp::ApplicationTools::getAFilePath("-alignment_file", options, true, true,
                                                        "", true, "none", kSilentWhenAbsent);
  ingroup_species_name = bpp::ApplicationTools::getStringParameter(
      "-ingroup", options, "none", "", false, kSilentWhenAbsent);
  outgroup_species_name = bpp::ApplicationTools::getStringParameter(
      "-outgroup", options, "none", "", false, kSilentWhenAbsent);
  execution_mode = bpp::ApplicationTools::getStringParameter(
      "-exec_mode", options, default_execution_mode, "", false, kSilentWhenAbsent);
  min_gapN_site = readCount(options, "-gapN_site", default_min_gapN_site, kWarnWhenAbsent);
  max_gapN_seq = readDecimal(options, "-gapN_seq", default_max_gapN_seq, kWarnWhenAbsent);
  tolerance_zone = readCount(options, "-tolerance_zone", default_tolerance_zone, kWarnWhenAbsent);
  DFEa_write_start =
      readCount(options, "-dfea_write_start", default_DFEa_write_start, kSilentWhenAbsent);
  DFEa_min_NS_SNP =
      readCount(options, "-dfea_min_NS_SNP", default_DFEa_min_NS_SNP, kSilentWhenAbsent);
  min_nb_codon = readCount(options, "-min_nb_codon", default_min_nb_codon, kWarnWhenAbsent);
  sample_size = readCount(options, "-sample_size", default_sample_size, kWarnWhenAbsent);
  kappa = readDecimal(options, "-kappa", default_kappa, kSilentWhenAbsent);
  remove_frameshift =
      readFlag(options, "-remove_frameshift", default_remove_frameshift, kWarnWhenAbsent);
  allow_internal_bc =
      readFlag(options, "-allow_internal_bc", default_allow_internal_bc, kWarnWhenAbsent);
  DEBUG = readFlag(options, "-debug_mode", default_DEBUG, kSilentWhenAbsent);
}

void ParametersManagement::checkParameters() {
  {
    std::ifstream alignment(alignement_file.c_str(), std::ios::in | std::ios::binary);
    if (alignment.is_open()) {
      alignment.seekg(0, std::ios::end);
      const std::streampos length = alignment.tellg();
      if (length == std::streampos(0)) {
        bpp::ApplicationTools::displayError("The provided alignment file is empty !");
      }
    }
  }

  if (ingroup_species_name == "none") {
    bpp::ApplicationTools::displayError(
        "Mandatory parameters -ingroup is missing ! No ingroup species name specified !");
    displayHelp();
  }

  if (outgroup_species_name == "none") {
    bpp::ApplicationTools::displayWarning(
        "Optional parameters -outgroup is missing ! All analysis that requires more than one "
        "species won't be executed !");
  }

  if (execution_mode != "local" && execution_mode != "galaxy") execution_mode = "local";

  if (max_gapN_seq < 0 || max_gapN_seq > 1) {
    bpp::ApplicationTools::displayWarning(
        "The value (" + bpp::TextTools::toString(max_gapN_seq, 6) +
        ") of the -gapN_seq parameters is not a valid percentage in decimal form ! Default "
        "value (\"" +
        bpp::TextTools::toString(default_max_gapN_seq, 6) + "\") will be used !");
    max_gapN_seq = default_max_gapN_seq;
  }

  if (kappa < 1) {
    bpp::ApplicationTools::displayWarning(
        "The value (" + bpp::TextTools::toString(kappa, 6) +
        ") of the -kappa parameters is not valid ! Default value (\"" +
        bpp::TextTools::toString(default_kappa, 6) + "\") will be used !");
    kappa = default_kappa;
  }
}

void ParametersManagement::displayHelp() {
  const std::string rule(kHelpRuleWidth, '#');
  // Numbers are formatted here rather than by std::cout, whose format Bio++'s
  // own printers may have changed.
  const std::vector<std::string> lines = {
      rule,
      "#     Quorlin - Help section     #",
      rule,
      "Version: " + bpp::TextTools::toString(version) + " (" + date + ")",
      "",
      "Usage example (minimal):",
      "",
      "Quorlin -alignment_file=seqfile.pfas -ingroup=Species_name_1",
      "",
      "Usage example (with optional parameters):",
      "",
      "Quorlin -alignment_file=seqfile.pfas -ingroup=Species_name_1 -outgroup=Species_name_2"
      " -gapN_site=" + bpp::TextTools::toString(default_min_gapN_site) +
          " -gapN_seq=" + bpp::TextTools::toString(default_max_gapN_seq) +
          " -min_nb_codon=" + bpp::TextTools::toString(default_min_nb_codon) +
          " -remove_frameshift=" + yesNo(default_remove_frameshift) +
          " -tolerance_zone=" + bpp::TextTools::toString(default_tolerance_zone) +
          " -allow_internal_bc=" + yesNo(default_allow_internal_bc) +
          " -sample_size=" + bpp::TextTools::toString(default_sample_size) +
          " -kappa=" + bpp::TextTools::toString(default_kappa),
      "",
      "",
      "Mandatory parameters description:",
      "",
      helpOptionLine("-alignment_file",
                     "Alignment input file in Fasta/PseudoFasta format (With sequence names "
                     "like: >Contig_name|Species_name|Individual_name|Allele_number)"),
      helpOptionLine("-ingroup", "Name of the ingroup/focal species"),
      "",
      "Optional parameters description:",
      "",
      helpOptionLine("-outgroup", "Name of the main outgroup/external species"),
      helpOptionLine("-gapN_site",
                     "Minimum number of focal sequences without an undetermined character (or a "
                     "gap) required to keep a given site [>0 - Default: " +
                         bpp::TextTools::toString(default_min_gapN_site) + "]"),
      helpOptionLine("-gapN_seq",
                     "Maximum tolerated proportion of undetermined characters (or gap) to keep a "
                     "given sequence [0 to 1 - Default: " +
                         bpp::TextTools::toString(default_max_gapN_seq) + "]"),
      helpOptionLine("-min_nb_codon",
                     "Minimum number of complete codons required to perform calculations [>0 - "
                     "Default: " +
                         bpp::TextTools::toString(default_min_nb_codon) + "]"),
      helpOptionLine("-remove_frameshift",
                     "Reject (yes) or accept (no) all frameshift-containing contigs [Default: " +
                         yesNo(default_remove_frameshift) + "]"),
      helpOptionLine("-tolerance_zone",
                     "Number of initial/terminal positions in which Stop codons or FrameShift "
                     "codons are tolerated [>0 - Default: " +
                         bpp::TextTools::toString(default_tolerance_zone) + "]"),
      helpOptionLine("-allow_internal_bc",
                     "Allow/Tolerate internal \"bad codons\" (i.e. Stop or FrameShift codons "
                     "between the two tolerance zones) and replace them by NNN (1/true/yes) or "
                     "reject corresponding dataset/contig (0/false/no) [Default: " +
                         yesNo(default_allow_internal_bc) + "]"),
      helpOptionLine("-sample_size", "Desired sample size for calculations [>0 - Default: " +
                                         bpp::TextTools::toString(default_sample_size) + "]"),
      helpOptionLine("-kappa",
                     "Transition/Transversion ratio \"Kappa\" to use in SequenceStatistics "
                     "methods [>0 - Default: " +
                         bpp::TextTools::toString(default_kappa) + "]"),
      helpOptionLine("-debug_mode",
                     "Activate/Desactivate debug mode [Default: " + yesNo(default_DEBUG) + "]"),
      "",
      "DFEa output related parameters:",
      "",
      helpOptionLine("-dfea_write_start",
                     "Matrix rows with a number lower than this parameter will not be written in "
                     "the output file [>0 - Default: " +
                         bpp::TextTools::toString(default_DFEa_write_start) + "]"),
      helpOptionLine("-dfea_min_NS_SNP",
                     "Minimum number of Non Synonymous SNP per gene copy [>0 - Default: " +
                         bpp::TextTools::toString(default_DFEa_min_NS_SNP) + "]"),
      "",
  };
  for (const std::string& line : lines) std::cout << line << "\n";
  std::cout.flush();
  exit(1);
}
