#include "AlignmentFileManagement.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <istream>
#include <memory>
#include <sstream>
#include <streambuf>
#include <unordered_set>

#include <Bpp/Exceptions.h>
#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>
#include <Bpp/Seq/Container/AlignedSequenceContainer.h>
#include <Bpp/Seq/Container/VectorSequenceContainer.h>
#include <Bpp/Seq/Io/Fasta.h>
#include <Bpp/Seq/Sequence.h>
#include <Bpp/Seq/SequenceExceptions.h>
#include <Bpp/Text/StringTokenizer.h>
#include <Bpp/Text/TextTools.h>

#include <iostream>
#include <map>

#include "PolymorphismSequenceContainerAddons.h"
#include "TaggedDatasetContainer.h"

namespace dvk {

// ---- Reading the alignment file ----

namespace {

// Nucleotide code of the frameshift mark "!".
const int frameshiftNucleotideCode = 14;
// Size of the blocks read from the alignment file.
const size_t readBlockSize = 1 << 20;

// Stands between the alignment file and the FASTA reader. It turns Windows line
// ends into plain ones, so that a record name never keeps a trailing '\r', and it
// stops at the first byte of a sequence line that cannot be a letter (a control
// byte or a byte of 0x80 or above): Bio++ indexes its letter table with a signed
// char and crashes on bytes of 0x80 or above, and a NUL byte cuts its message short.
// Lines are classed as the FASTA reader classes them: a header starts with ">",
// a line that starts with white space is skipped, and so is any text before the
// first header. A failure is kept, the reader sees the end of the input, and
// throwIfFailed() then reports it.
class ScreenedFastaInput : public std::streambuf {
 public:
  ScreenedFastaInput(std::FILE* file, const std::string& path, const bpp::Alphabet* alphabet)
      : file_(file), path_(path), alphabet_(alphabet), block_(readBlockSize + 1) {}

  void throwIfFailed() const {
    if (!readError_.empty()) {
      throw bpp::IOException("Cannot read the alignment file '" + path_ + "': " + readError_);
    }
    if (hasBadByte_) {
      // The same message as for any other letter outside the alphabet, with the
      // byte written in hexadecimal since it cannot be shown as a letter.
      static const char digits[] = "0123456789ABCDEF";
      const std::string shown = std::string("\\x") + digits[badByte_ >> 4] + digits[badByte_ & 15];
      throw bpp::BadCharException(shown, "LetterAlphabet::charToInt: Unknown state", alphabet_);
    }
  }

 protected:
  int_type underflow() override {
    while (!stopped_) {
      // One slot is kept in front for a '\r' held back from the previous block.
      char* start = block_.data() + 1;
      const size_t got = std::fread(start, 1, readBlockSize, file_);
      if (got == 0) {
        if (std::ferror(file_)) readError_ = std::strerror(errno);
        // A '\r' that ends the file ends its last line.
        stopped_ = true;
        break;
      }
      if (heldCarriageReturn_ && start[0] != '\n') *--start = '\r';
      heldCarriageReturn_ = false;
      size_t size = static_cast<size_t>(block_.data() + 1 + got - start);
      size = removeCarriageReturnsBeforeLineEnds(start, size);
      size = screenLines(start, size);
      if (size > 0) {
        setg(start, start, start + size);
        return traits_type::to_int_type(*gptr());
      }
    }
    return traits_type::eof();
  }

 private:
  enum class LineKind { Header, Sequence, Skipped };

  // Drops every '\r' that comes right before a '\n'; a '\r' that ends the block
  // is held back until the next block shows what follows it.
  size_t removeCarriageReturnsBeforeLineEnds(char* text, size_t size) {
    if (std::memchr(text, '\r', size) == nullptr) return size;
    size_t kept = 0;
    for (size_t i = 0; i < size; ++i) {
      if (text[i] == '\r') {
        if (i + 1 == size) {
          heldCarriageReturn_ = true;
          continue;
        }
        if (text[i + 1] == '\n') continue;
      }
      text[kept++] = text[i];
    }
    return kept;
  }

  // Follows the lines of the block; returns how much of the block the reader may
  // see, which is all of it unless a sequence line holds a byte that is no letter.
  size_t screenLines(const char* text, size_t size) {
    size_t position = 0;
    while (position < size) {
      if (atLineStart_) {
        lineKind_ = kindOfLineStartingWith(text[position]);
        atLineStart_ = false;
      }
      const char* lineEnd =
          static_cast<const char*>(std::memchr(text + position, '\n', size - position));
      const size_t end = lineEnd == nullptr ? size : static_cast<size_t>(lineEnd - text);
      if (lineKind_ == LineKind::Sequence) {
        for (size_t i = position; i < end; ++i) {
          const unsigned char byte = static_cast<unsigned char>(text[i]);
          if (cannotBeALetter(byte)) {
            hasBadByte_ = true;
            badByte_ = byte;
            stopped_ = true;
            return i;
          }
        }
      }
      position = end;
      if (lineEnd != nullptr) {
        ++position;
        atLineStart_ = true;
      }
    }
    return size;
  }

  LineKind kindOfLineStartingWith(char first) {
    if (first == '>') {
      seenHeader_ = true;
      return LineKind::Header;
    }
    if (!seenHeader_ || bpp::TextTools::isWhiteSpaceCharacter(first)) return LineKind::Skipped;
    return LineKind::Sequence;
  }

  // Bytes that the reader would pass to the alphabet although no letter can be
  // one: control bytes other than white space, DEL, and every byte from 0x80.
  static bool cannotBeALetter(unsigned char byte) {
    if (byte >= 0x7F) return true;
    return byte < 0x20 && !bpp::TextTools::isWhiteSpaceCharacter(static_cast<char>(byte));
  }

  std::FILE* file_;
  std::string path_;
  const bpp::Alphabet* alphabet_;
  std::vector<char> block_;
  bool heldCarriageReturn_ = false;
  bool atLineStart_ = true;
  bool seenHeader_ = false;
  LineKind lineKind_ = LineKind::Skipped;
  bool stopped_ = false;
  std::string readError_;
  bool hasBadByte_ = false;
  unsigned char badByte_ = 0;
};

// Turns three nucleotide codes into the codon code, as converting a sequence to
// the codon alphabet does: the three letters written out with the nucleotide
// alphabet, read back as one word with the codon alphabet. Each of the 17^3
// triples of codes (-1 to 15) is worked out once and kept: the text round trip
// costs two thirds of the loading time when done for every codon.
class CodonRecoder {
 public:
  CodonRecoder(const bpp::NucleicAlphabet* nucleicAlphabet, const bpp::CodonAlphabet* codonAlphabet)
      : nucleicAlphabet_(nucleicAlphabet),
        codonAlphabet_(codonAlphabet),
        known_(numberOfCodes * numberOfCodes * numberOfCodes, false),
        codons_(known_.size(), 0) {}

  int codonOf(int first, int second, int third) {
    if (!isTabled(first) || !isTabled(second) || !isTabled(third)) {
      return codonFromText(first, second, third);
    }
    const size_t index =
        (static_cast<size_t>(first - lowestCode) * numberOfCodes +
         static_cast<size_t>(second - lowestCode)) * numberOfCodes +
        static_cast<size_t>(third - lowestCode);
    if (!known_[index]) {
      codons_[index] = codonFromText(first, second, third);
      known_[index] = true;
    }
    return codons_[index];
  }

 private:
  static const int lowestCode = -1;
  static const int highestCode = 15;
  static const size_t numberOfCodes = highestCode - lowestCode + 1;

  static bool isTabled(int code) { return code >= lowestCode && code <= highestCode; }

  int codonFromText(int first, int second, int third) const {
    return codonAlphabet_->charToInt(nucleicAlphabet_->intToChar(first) +
                                     nucleicAlphabet_->intToChar(second) +
                                     nucleicAlphabet_->intToChar(third));
  }

  const bpp::NucleicAlphabet* nucleicAlphabet_;
  const bpp::CodonAlphabet* codonAlphabet_;
  std::vector<bool> known_;
  std::vector<int> codons_;
};

// A codon column whose codes all come from the codon alphabet itself (its
// charToInt), so Bio++'s check of every code against the alphabet, a third of
// the cost of building the datasets, is left out. The container keeps a plain
// bpp::Site copy of it.
class CodonColumn : public bpp::Site {
 public:
  CodonColumn(std::vector<int>& codes, const bpp::Alphabet* alphabet, int position)
      : bpp::Site(alphabet, position) {
    content_.swap(codes);
  }
};

// Receives the records from the FASTA reader one at a time, in file order, and
// cuts them into contig runs as they come, so that the whole file is never held
// as one container. Duplicate names are found with a hash set: the check of
// bpp::VectorSequenceContainer walks every name and makes reading quadratic.
// The message stays the one Bio++ gives.
// Lines to print and a length error met during the read are held back until the
// read has ended: the file is read in full first, so its count of sequences comes
// before them, and an error of the file itself (a bad letter, a duplicate name)
// wins over a length error.
class ContigRunCollector : public bpp::VectorSequenceContainer {
 public:
  ContigRunCollector(const bpp::NucleicAlphabet* nucleicAlphabet,
                     const bpp::CodonAlphabet* codonAlphabet, bool removeFrameshift, bool debug)
      : bpp::VectorSequenceContainer(nucleicAlphabet),
        codonAlphabet_(codonAlphabet),
        recoder_(nucleicAlphabet, codonAlphabet),
        removeFrameshift_(removeFrameshift),
        debug_(debug) {}

  using bpp::VectorSequenceContainer::addSequence;

  void addSequence(const bpp::Sequence& sequence, bool checkName) override {
    ++numberOfRecords_;
    const std::string& name = sequence.getName();
    const std::string contig = AlignmentFileManagement::_extractContigNameFromSequenceName(name);
    if (contig.empty()) {
      throw bpp::Exception("Record " + std::to_string(numberOfRecords_) +
                           " of the alignment file has no contig name: its name is '" + name +
                           "'");
    }
    if (checkName && !names_.insert(name).second) {
      throw bpp::Exception("VectorSequenceContainer::addSequence : Sequence '" + name +
                           "' already exists in container");
    }
    if (lengthError_) return;

    if (contig == currentContig_) {
      if (!runAlive_) return;
    } else {
      closeRun();
      currentContig_ = contig;
      run_.reset(new CodonRun());
      ++runCount_;
      runAlive_ = true;
    }

    if (removeFrameshift_) {
      size_t mark = 0;
      while (mark < sequence.size() && sequence[mark] != frameshiftNucleotideCode) ++mark;
      if (mark < sequence.size()) {
        if (debug_) {
          heldLines_ << "Contig " << contig << " has a frameshift (Position: " << mark << ")\n"
                     << "   --> Frameshift detected ! The current alignment will be discarded..\n";
        }
        ++droppedCount_;
        run_.reset();
        runAlive_ = false;
        return;
      }
    }

    // Every length is compared with the run's first: 2.4.1's AlignedSequenceContainer
    // accepts any length after an empty first sequence, and the run then crashes
    // the codon conversion.
    if (run_->names.empty()) {
      runLength_ = sequence.size();
    } else if (sequence.size() != runLength_) {
      lengthError_ = std::make_exception_ptr(
          bpp::SequenceNotAlignedException("AlignedSequenceContainer::addSequence", &sequence));
      run_.reset();
      return;
    }
    // Codon k is made of nucleotides 3k, 3k+1 and 3k+2; the last one or two
    // nucleotides make no codon. The names were checked above against the whole file.
    std::vector<int> codons(sequence.size() / 3);
    for (size_t k = 0; k < codons.size(); ++k) {
      codons[k] = recoder_.codonOf(sequence[3 * k], sequence[3 * k + 1], sequence[3 * k + 2]);
    }
    run_->names.push_back(name);
    run_->codons.push_back(std::move(codons));
  }

  size_t numberOfRecords() const { return numberOfRecords_; }
  unsigned int runCount() const { return runCount_; }
  unsigned int droppedCount() const { return droppedCount_; }
  std::string heldLines() const { return heldLines_.str(); }
  void rethrowLengthError() const {
    if (lengthError_) std::rethrow_exception(lengthError_);
  }

  // Closes the last run and hands the datasets over to the caller.
  std::vector<bpp::PolymorphismSequenceContainer*> finish() {
    closeRun();
    std::vector<bpp::PolymorphismSequenceContainer*> result;
    result.reserve(datasets_.size());
    for (auto& dataset : datasets_) result.push_back(dataset.release());
    datasets_.clear();
    return result;
  }

 private:
  // Keeps the run's codon sequences as a dataset. The container is built site
  // by site from the codons, as converting a sequence container into it would
  // build it, without the intermediate container of sequences: its sites are
  // numbered from 1, and every sequence gets group id 1, the ingroup flag on
  // and the count 1, as a container built from a site container gives them.
  void closeRun() {
    if (!run_) return;
    std::unique_ptr<bpp::PolymorphismSequenceContainer> dataset(
        new TaggedDatasetContainer(run_->names, codonAlphabet_));
    const size_t numberOfSequences = run_->names.size();
    for (size_t i = 0; i < numberOfSequences; ++i) {
      dataset->setGroupId(i, loadedGroupId);
      dataset->setAsIngroupMember(i);
      dataset->setSequenceCount(i, 1);
    }
    const size_t numberOfSites = numberOfSequences == 0 ? 0 : run_->codons[0].size();
    for (size_t s = 0; s < numberOfSites; ++s) {
      std::vector<int> column(numberOfSequences);
      for (size_t i = 0; i < numberOfSequences; ++i) column[i] = run_->codons[i][s];
      // The positions are 1, 2, ... by construction, so they need no check.
      dataset->addSite(CodonColumn(column, codonAlphabet_, static_cast<int>(s + 1)), false);
    }
    datasets_.push_back(std::move(dataset));
    run_.reset();
  }

  // The codon sequences of the current run, in file order.
  struct CodonRun {
    std::vector<std::string> names;
    std::vector<std::vector<int>> codons;
  };
  // Group id of every sequence of a dataset as loaded.
  static const size_t loadedGroupId = 1;

  const bpp::CodonAlphabet* codonAlphabet_;
  CodonRecoder recoder_;
  bool removeFrameshift_;
  bool debug_;
  std::unordered_set<std::string> names_;
  size_t numberOfRecords_ = 0;
  std::string currentContig_;
  std::unique_ptr<CodonRun> run_;
  size_t runLength_ = 0;
  bool runAlive_ = true;
  unsigned int runCount_ = 0;
  unsigned int droppedCount_ = 0;
  std::ostringstream heldLines_;
  std::exception_ptr lengthError_;
  std::vector<std::unique_ptr<bpp::PolymorphismSequenceContainer>> datasets_;
};

}  // namespace

std::vector<bpp::PolymorphismSequenceContainer*> AlignmentFileManagement::readAlignmentFile(
    std::string path, bool removeFrameshift, const bpp::NucleicAlphabet* nucleicAlphabet,
    const bpp::CodonAlphabet* codonAlphabet, bool debug) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                        std::fclose);
  if (!file) {
    throw bpp::IOException("Cannot open the alignment file '" + path +
                           "': " + std::strerror(errno));
  }
  ScreenedFastaInput screened(file.get(), path, nucleicAlphabet);
  std::istream input(&screened);
  ContigRunCollector collector(nucleicAlphabet, codonAlphabet, removeFrameshift, debug);

  // 100 characters per line, the name check on, the extended format and strict
  // names off: the whole header line is the name.
  bpp::Fasta fasta(100, true, false, false);
  fasta.readSequences(input, collector);
  screened.throwIfFailed();

  std::cout << " -> Initial number of sequences: " << collector.numberOfRecords() << std::endl;
  std::cout << collector.heldLines() << std::flush;
  collector.rethrowLengthError();
  std::vector<bpp::PolymorphismSequenceContainer*> datasets = collector.finish();

  std::cout << " -> Initial number of datasets/contigs: " << collector.runCount() << std::endl;
  std::cout << std::endl;
  if (removeFrameshift) {
    std::cout << " -> Number of conserved contigs: " << datasets.size() << std::endl;
    std::cout << "   --> Number of eliminated frameshift-containing contigs: "
              << collector.droppedCount() << std::endl;
    std::cout << std::endl;
  }
  return datasets;
}

unsigned int AlignmentFileManagement::getMaxNumberOfFocalIndividual(
    const std::vector<bpp::PolymorphismSequenceContainer*>& datasets, std::string ingroup) {
  unsigned int min = 1000000;
  unsigned int max = 0;
  for (const bpp::PolymorphismSequenceContainer* dataset : datasets) {
    // The species field is compared exactly, as the tagging of the sequences does:
    // a name that merely contains the ingroup name (an outgroup "Pfoc2" for the
    // ingroup "Pfoc") would raise the count above the ingroup's real size.
    unsigned int focal = 0;
    for (const std::string& name : dataset->getSequencesNames()) {
      if (PolymorphismSequenceContainerAddons::speciesNameOf(name) == ingroup) ++focal;
    }
    if (focal < min) min = focal;
    if (focal > max) max = focal;
  }
  std::cout << " -> Minimum/Maximum number of focal sequences by dataset/contig:" << std::endl;
  std::cout << "   --> Min: " << min << std::endl;
  std::cout << "   --> Max: " << max << std::endl;
  std::cout << std::endl;
  return max;
}

std::string AlignmentFileManagement::_extractContigNameFromSequenceName(std::string sequenceName) {
  // The first field of the name cut at every "|", empty fields dropped; empty when
  // the name holds nothing but "|".
  bpp::StringTokenizer fields(sequenceName, "|", false, false);
  if (!fields.hasMoreToken()) return std::string();
  return fields.nextToken();
}

// ---- Cleaning the loaded datasets ----

namespace {

// The number of sequences of a group in a member map; an absent id counts 0.
unsigned int membersOf(const std::map<unsigned int, unsigned int>& members, unsigned int group) {
  auto found = members.find(group);
  return found == members.end() ? 0 : found->second;
}

}  // namespace

std::vector<bpp::PolymorphismSequenceContainer*> AlignmentFileManagement::cleanMultiContainer(
    const std::vector<bpp::PolymorphismSequenceContainer*>& datasets,
    const bpp::CodonAlphabet* codonAlphabet, std::string ingroup, unsigned int minNbCodon,
    unsigned int toleranceZone, bool allowInternalBadCodons, unsigned int minGapNSite,
    double maxGapNSeq, bool debug, std::string outgroup) {
  typedef PolymorphismSequenceContainerAddons Addons;
  const unsigned int ingroupGroup = 0;
  const unsigned int outgroupGroup = 1;
  const unsigned int otherGroup = 2;

  std::vector<bpp::PolymorphismSequenceContainer*> kept;
  for (size_t k = 0; k < datasets.size(); ++k) {
    bpp::PolymorphismSequenceContainer* psc = datasets[k];
    Addons::tagAllSequences(psc, ingroup, debug, outgroup);
    std::map<unsigned int, unsigned int> members = Addons::getNumberOfMembers(psc, debug);
    const std::string contig = Addons::getContigNameFromContainer(psc, 0);
    std::cout << " -> Dataset " << k + 1 << " (" << contig << "):" << std::endl;

    const unsigned int ingroupCount = membersOf(members, ingroupGroup);
    if (ingroupCount == 0) {
      std::cout << "   --> Warning: Current dataset won't be conserved because there is no "
                   "ingroup's sequence !"
                << std::endl
                << std::endl;
      continue;
    }
    const unsigned int otherCount = membersOf(members, otherGroup);
    std::cout << "   --> Original number of sequences : " << psc->getNumberOfSequences()
              << " sequence(s) (Ingroup: " << ingroupCount
              << ", Outgroup: " << membersOf(members, outgroupGroup) << ", Other: " << otherCount
              << ")" << std::endl;
    std::cout << "   --> Original number of sites: " << psc->getNumberOfSites() << " site(s)"
              << std::endl;

    if (otherCount != 0) {
      Addons::removeGroupFromContainer(psc, otherGroup, debug);
      // Tagged again after the removal, as after every removal step (its debug
      // lines belong to the report). Bio++ keeps the ids of the sequences left
      // in step, so no tag changes; the dataset's own id list, which the group
      // report reads, is written again.
      Addons::tagAllSequences(psc, ingroup, debug, outgroup);
    }
    if (Addons::dealWithBadCodons(psc, codonAlphabet, toleranceZone, allowInternalBadCodons,
                                  debug)) {
      std::cout << "   --> Warning: At least one internal Stop/Frameshift codon has been "
                   "detected ! Current dataset won't be conserved !"
                << std::endl
                << std::endl;
      continue;
    }
    // No ingroup sequence has been removed yet, so the count above still holds.
    Addons::removeHighlyGappedSites(psc, codonAlphabet, ingroupCount, minGapNSite, debug);
    Addons::removeHighlyGappedSequences(psc, codonAlphabet, maxGapNSeq, debug);
    Addons::tagAllSequences(psc, ingroup, debug, outgroup);

    if (psc->getNumberOfSequences() > 1 && psc->getNumberOfSites() >= minNbCodon) {
      std::cout << "   --> Number of conserved sequences and sites after cleaning (stop, gap "
                   "and N): "
                << psc->getNumberOfSequences() << " sequence(s), " << psc->getNumberOfSites()
                << " site(s)" << std::endl;
      members = Addons::getNumberOfMembers(psc, debug);
      if (membersOf(members, ingroupGroup) == 0) {
        std::cout << "   --> Warning: There is no more ingroup's sequence ! Current dataset "
                     "won't be conserved !"
                  << std::endl
                  << std::endl;
      } else if (membersOf(members, outgroupGroup) > 0 || outgroup == "none") {
        std::cout << std::endl;
        kept.push_back(psc);
      } else {
        std::cout << "   --> Warning: There is no more sequence of the specified outgroup "
                     "species ("
                  << outgroup << ") ! Current dataset won't be conserved !" << std::endl
                  << std::endl;
      }
    } else {
      std::cout << "   --> Warning: Not enough data available after cleaning (stop, gap and N) "
                   "! Current dataset won't be conserved !"
                << std::endl
                << std::endl;
    }
  }
  return kept;
}

}  // namespace dvk
