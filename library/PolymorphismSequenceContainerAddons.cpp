/*
 * Helpers over a polymorphism container, in two groups: reading fields of "|"-separated sequence
 * names, and cleaning the codon alignment. Fields are read by position, with the first field as
 * the contig, the second as the species and the third as the individual. tagAllSequences marks
 * each sequence as ingroup or outgroup and gives it a group id from its species field;
 * getNumberOfMembers and removeGroupFromContainer then read those ids. dealWithBadCodons finds
 * stop and frameshift codons by the alphabet's names for them, trims the tolerance zones at each
 * end, and masks or rejects core codons; the gap removers drop sites and sequences with too many
 * gap or unresolved codons.
 */
#include "PolymorphismSequenceContainerAddons.h"

#include <array>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <set>
#include <unordered_map>

#include <Bpp/App/ApplicationTools.h>
#include <Bpp/Text/StringTokenizer.h>

#include "TaggedDatasetContainer.h"

namespace dvk {

namespace {

// Names that mark a bad codon (Bio++ 2.4.1 has no CodonAlphabet::STOP constant).
const std::string stopCodonName = "Stop";
// These match the "Stop" and "FrameShift" names that FrameshiftCodonAlphabet gives its special
// codons; a codon counts as bad only when its name equals one of them.
const std::string frameshiftCodonName = "FrameShift";

const std::string nameDelimiters = "|";

// Group ids set by tagAllSequences: 0 for the ingroup species, 1 for the main outgroup species and
// 2 for every other species.
const unsigned int ingroupId = 0;
const unsigned int mainOutgroupId = 1;
const unsigned int otherSpeciesId = 2;

std::vector<std::string> nameFields(const std::string& name, const std::string& delimiters) {
  bpp::StringTokenizer tokenizer(name, delimiters, false, false);
  const std::deque<std::string>& tokens = tokenizer.getTokens();
  return std::vector<std::string>(tokens.begin(), tokens.end());
}

// The first field of a name; the tokenizer's own error for a name without fields.
std::string firstField(bpp::StringTokenizer& tokenizer) { return tokenizer.nextToken(); }

// The index and empty-container stops shared by the name getters.
void checkNameIndex(bpp::PolymorphismSequenceContainer* psc, unsigned int index,
                    const std::string& emptyMessage, bool emptyIsWarning) {
  // With no sequences the subtraction wraps to the largest unsigned value, so no index fails the
  // first test and the empty test below is the one that ends the run.
  const unsigned int lastIndex = static_cast<unsigned int>(psc->getNumberOfSequences()) - 1u;
  if (index > lastIndex) {
    bpp::ApplicationTools::displayError("Selected index does not exists in the container !!");
    exit(1);
  }
  if (psc->getNumberOfSequences() == 0) {
    if (emptyIsWarning) {
      bpp::ApplicationTools::displayWarning(emptyMessage);
    } else {
      bpp::ApplicationTools::displayError(emptyMessage);
    }
    exit(1);
  }
}

std::string nameAt(bpp::PolymorphismSequenceContainer* psc, unsigned int index) {
  return psc->getSequencesNames()[index];
}

bool isGapOrUnresolved(const bpp::CodonAlphabet* codonAlphabet, int code) {
  return codonAlphabet->isGap(code) || codonAlphabet->isUnresolved(code);
}

// Whether a code is a stop or frameshift codon, by the name of its letters.
// The answer depends on the code alone, so each code is looked up once; the
// codes of the codon alphabet (-1 to 65) keep their answer in a plain table,
// as the test runs for every codon of the file.
class BadCodonTest {
 public:
  explicit BadCodonTest(const bpp::CodonAlphabet* codonAlphabet)
      : alphabet_(codonAlphabet), tabled_(), known_() {}

  // The name is fetched once per code, through the code's letters, and kept in names_, so repeated
  // codes skip both alphabet look-ups.
  const std::string& nameOf(int code) {
    auto found = names_.find(code);
    if (found == names_.end()) {
      found = names_.emplace(code, alphabet_->getName(alphabet_->intToChar(code))).first;
    }
    return found->second;
  }
  bool isBad(int code) {
    if (code < lowestTabledCode || code > highestTabledCode) return isBadByName(code);
    // Codes -1 to 65 map to indexes 0 to 66 (code 48 to index 49); known_ marks which entries of
    // tabled_ have already been filled.
    const size_t index = static_cast<size_t>(code - lowestTabledCode);
    if (!known_[index]) {
      tabled_[index] = isBadByName(code);
      known_[index] = true;
    }
    return tabled_[index];
  }

 private:
  static const int lowestTabledCode = -1;
  static const int highestTabledCode = 65;
  static const size_t tableSize = highestTabledCode - lowestTabledCode + 1;

  bool isBadByName(int code) {
    const std::string& name = nameOf(code);
    return name == stopCodonName || name == frameshiftCodonName;
  }

  const bpp::CodonAlphabet* alphabet_;
  std::unordered_map<int, std::string> names_;
  std::array<bool, tableSize> tabled_;
  std::array<bool, tableSize> known_;
};

}  // namespace

// ---- Sequence groups and name fields ----

std::string PolymorphismSequenceContainerAddons::speciesNameOf(const std::string& sequenceName) {
  bpp::StringTokenizer tokenizer(sequenceName, nameDelimiters, false, false);
  // Example: "c1|sp|ind" gives "sp", and a name with only one field gives that field.
  if (tokenizer.numberOfRemainingTokens() >= 2) return tokenizer.getToken(1);
  return firstField(tokenizer);
}

void PolymorphismSequenceContainerAddons::tagAllSequences(bpp::PolymorphismSequenceContainer* psc,
                                                          std::string ingroup, bool debug,
                                                          std::string outgroup) {
  const std::vector<std::string> names = psc->getSequencesNames();
  for (size_t i = 0; i < psc->getNumberOfSequences(); ++i) {
    const std::string species = speciesNameOf(names[i]);
    if (species == ingroup) {
      psc->setAsIngroupMember(i);
      psc->setGroupId(i, ingroupId);
      if (debug) {
        std::cout << "(DEBUG - tagAllSequences) Sequence: " << names[i]
                  << " is part of the ingroup" << std::endl;
      }
      continue;
    }
    // By index rather than by name: the same sequence (names are unique), without
    // the linear name search.
    psc->setAsOutgroupMember(i);
    // Every sequence outside the ingroup becomes outgroup; only its group id separates the main
    // outgroup species (1) from the others (2).
    if (species == outgroup) {
      psc->setGroupId(i, mainOutgroupId);
      if (debug) {
        std::cout << "(DEBUG - tagAllSequences) Sequence: " << names[i]
                  << " is part of the outgroup (main outgroup species)" << std::endl;
      }
    } else {
      psc->setGroupId(i, otherSpeciesId);
      if (debug) {
        std::cout << "(DEBUG - tagAllSequences) Sequence: " << names[i]
                  << " is part of the outgroup (other species)" << std::endl;
      }
    }
  }
  // A dataset of the reader also keeps the ids in its own list, which the
  // group report reads for the sequences removed since.
  if (auto* tagged = dynamic_cast<TaggedDatasetContainer*>(psc)) tagged->recordGroupIds();
}

std::map<unsigned int, unsigned int> PolymorphismSequenceContainerAddons::getNumberOfMembers(
    bpp::PolymorphismSequenceContainer* psc, bool debug) {
  const std::vector<std::string> names = psc->getSequencesNames();
  // Ids that remain only on removed sequences are added so that their groups still appear in the
  // result.
  std::set<size_t> groupIds = psc->getAllGroupsIds();
  if (const auto* tagged = dynamic_cast<const TaggedDatasetContainer*>(psc)) {
    for (size_t id : tagged->groupIdsLeftByRemovals()) groupIds.insert(id);
  }
  const size_t numberOfGroups = groupIds.size();

  // The error is only displayed: the function does not stop, and it still counts the group of each
  // sequence.
  if (numberOfGroups == 0) {
    bpp::ApplicationTools::displayError("There is no group associated to your container !");
  }
  std::map<unsigned int, unsigned int> members;
  // Every known id starts at 0, so a group with no sequences left is reported with count 0 instead
  // of being missing.
  for (size_t id : groupIds) members[static_cast<unsigned int>(id)] = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const unsigned int group = static_cast<unsigned int>(psc->getGroupId(i));
    ++members[group];
    if (debug) {
      std::cout << "(DEBUG - getNumberOfMembers) Sequence " << names[i]
                << " is a member of group " << group << std::endl;
    }
  }
  if (debug) {
    std::cout << "(DEBUG - getNumberOfMembers) Number of groups: " << numberOfGroups
              << std::endl;
    for (const auto& entry : members) {
      std::cout << "(DEBUG - getNumberOfMembers) Group " << entry.first << ": " << entry.second
                << " member(s)" << std::endl;
    }
  }
  return members;
}

void PolymorphismSequenceContainerAddons::removeGroupFromContainer(
    bpp::PolymorphismSequenceContainer* psc, unsigned int groupId, bool debug) {
  const std::vector<std::string> names = psc->getSequencesNames();
  // From the last index down, so that the indexes still to visit do not move.
  for (size_t i = names.size(); i-- > 0;) {
    if (psc->getGroupId(i) != groupId) continue;
    if (debug) {
      std::cout << "(DEBUG - removeGroupFromContainer) Sequence " << names[i]
                << " will be removed (Member of group " << groupId << ")" << std::endl;
    }
    // removeSequence hands the sequence back and it is deleted here; the site removers below do
    // the same with removeSite.
    delete psc->removeSequence(i);
  }
}

std::string PolymorphismSequenceContainerAddons::getContigNameFromContainer(
    bpp::PolymorphismSequenceContainer* psc, unsigned int index) {
  checkNameIndex(psc, index, "Selected container is empty ! Contig name can't be extracted !",
                 false);
  bpp::StringTokenizer tokenizer(nameAt(psc, index), nameDelimiters, false, false);
  return firstField(tokenizer);
}

std::string PolymorphismSequenceContainerAddons::getSpeciesNameFromContainer(
    bpp::PolymorphismSequenceContainer* psc, unsigned int index) {
  checkNameIndex(psc, index, "Selected container is empty ! Species name can't be extracted !",
                 false);
  return speciesNameOf(nameAt(psc, index));
}

std::string PolymorphismSequenceContainerAddons::getIndividualNameFromContainer(
    bpp::PolymorphismSequenceContainer* psc, unsigned int index) {
  checkNameIndex(psc, index,
                 "Selected container is empty ! Individual name can't be extracted !", true);
  bpp::StringTokenizer tokenizer(nameAt(psc, index), nameDelimiters, false, false);
  // The third field is returned when there are at least three, otherwise the first: "c1|sp" gives
  // "c1".
  if (tokenizer.numberOfRemainingTokens() >= 3) return tokenizer.getToken(2);
  return firstField(tokenizer);
}

std::vector<std::string> PolymorphismSequenceContainerAddons::getNameElementsFromContainer(
    bpp::PolymorphismSequenceContainer* psc, std::string delimiters, unsigned int index,
    unsigned int largest) {
  checkNameIndex(psc, index,
                 "Selected container is empty ! Individual name can't be extracted !", true);
  std::vector<std::string> fields = nameFields(nameAt(psc, index), delimiters);
  // Example: with largest 3, "c|s|i|x" keeps c, s and i; names with fewer fields are returned
  // whole.
  if (fields.size() > largest) fields.resize(largest);
  return fields;
}

// ---- Cleaning operations ----

bool PolymorphismSequenceContainerAddons::dealWithBadCodons(
    bpp::PolymorphismSequenceContainer* psc, const bpp::CodonAlphabet* codonAlphabet,
    unsigned int toleranceZone, bool allowInternal, bool debug) {
  const int n = static_cast<int>(psc->getNumberOfSequences());
  const int m = static_cast<int>(psc->getNumberOfSites());
  const int w = static_cast<int>(toleranceZone);
  // One column of unknown codes, copied over any core site that holds a bad codon when internal
  // bad codons are allowed.
  std::unique_ptr<bpp::Site> unknownSite(generateValidUnknownSite(psc, codonAlphabet));
  BadCodonTest badCodons(codonAlphabet);

  // -1 means no bad codon was found in that zone, and it makes the matching remover do nothing.
  int leftAmount = -1;   // largest position of a bad codon in the left zone
  int rightAmount = -1;  // largest number of sites from a right-zone bad codon to the end
  bool rejected = false;

  // q and p count from 1, so p is also the number of sites up to and including the current one.
  for (int q = 1; q <= n; ++q) {
    for (int p = 1; p <= m; ++p) {
      const int code = psc->valueAt(static_cast<size_t>(q - 1), static_cast<size_t>(p - 1));
      if (!badCodons.isBad(code)) continue;
      const std::string& name = badCodons.nameOf(code);
      // The left zone is tested first, so overlapping zones count as left.
      if (p <= w) {
        if (debug) {
          std::cout << "(DEBUG - dealWithBadCodons) " << name << " codon (Int Code: " << code
                    << ") detected in the tolerance zone (left side) ! (Position: " << p
                    << " - Sequence: " << q << ")" << std::endl;
        }
        // Example: with w = 3, bad codons at p = 2 and p = 3, in any sequences, give leftAmount 3,
        // so the first three sites are removed.
        if (p > leftAmount) leftAmount = p;
        continue;
      }
      if (p > m - w) {
        if (debug) {
          std::cout << "(DEBUG - dealWithBadCodons) " << name << " codon (Int Code: " << code
                    << ") detected in the tolerance zone (right side) ! (Position: " << p
                    << " - Sequence: " << q << ")" << std::endl;
        }
        // Example: with m = 10 and w = 3, a bad codon at p = 8 gives 10 - 8 + 1 = 3, so the last
        // three sites are removed.
        if (m - p + 1 > rightAmount) rightAmount = m - p + 1;
        break;  // later positions of this sequence would ask for fewer sites
      }
      if (debug) {
        std::cout << "(DEBUG - dealWithBadCodons) " << name << " codon (Int Code: " << code
                  << ") detected in the core part of the sequence ! (Position: " << p
                  << " - Sequence: " << q << ")" << std::endl;
      }
      if (allowInternal) {
        // The whole column is replaced by the unknown site, in every sequence, and scanning goes
        // on at the next position.
        psc->setSite(static_cast<size_t>(p - 1), *unknownSite, false);
      } else {
        // Scanning continues after this, but no site is removed once the alignment is rejected.
        rejected = true;
      }
    }
  }
  // True reports the rejection and returns before either zone is trimmed.
  if (rejected) return true;

  // Trimming the left side first leaves the right amount valid, because that amount is counted
  // from the end.
  removeLeftBadSites(psc, leftAmount, debug);
  removeRightBadSites(psc, rightAmount, debug);
  return false;
}

void PolymorphismSequenceContainerAddons::removeLeftBadSites(
    bpp::PolymorphismSequenceContainer* psc, int amount, bool debug) {
  if (amount < 0) return;
  if (debug) {
    std::cout << "(DEBUG - removeLeftBadSites) Stop/Frameshift codon(s) have been detected in "
                 "the tolerance zone (left side): ignoring first "
              << amount << " codons" << std::endl;
  }
  // Index 0 is removed each time, since every removal shifts the remaining sites one place left.
  for (int k = 0; k < amount; ++k) delete psc->removeSite(0);
}

void PolymorphismSequenceContainerAddons::removeRightBadSites(
    bpp::PolymorphismSequenceContainer* psc, int amount, bool debug) {
  if (amount < 0) return;
  if (debug) {
    std::cout << "(DEBUG - removeRightBadSites) Stop/Frameshift codon(s) have been detected in "
                 "the tolerance zone (right side): ignoring last "
              << amount << " codons" << std::endl;
  }
  // The loop stops early if the alignment runs out of sites, for example when the left trim has
  // already taken them.
  for (int k = 0; k < amount && psc->getNumberOfSites() > 0; ++k) {
    delete psc->removeSite(psc->getNumberOfSites() - 1);
  }
}

void PolymorphismSequenceContainerAddons::removeHighlyGappedSites(
    bpp::PolymorphismSequenceContainer* psc, const bpp::CodonAlphabet* codonAlphabet,
    unsigned int ingroupCount, unsigned int minUsable, bool debug) {
  const size_t n = psc->getNumberOfSequences();
  // Sites are visited from the last down, so that removing one does not shift those still to
  // visit.
  for (size_t s = psc->getNumberOfSites(); s-- > 0;) {
    unsigned int bad = 0;
    for (size_t i = 0; i < n; ++i) {
      // The ingroup flag by index: the same sequence as by its (unique) name.
      if (psc->isIngroupMember(i) && isGapOrUnresolved(codonAlphabet, psc->valueAt(i, s))) {
        ++bad;
      }
    }
    // Only ingroup sequences are counted. Example: 10 ingroup sequences, minUsable 8 and 3 bad
    // codons leave 7 usable, so the site is removed.
    if (ingroupCount - bad < minUsable) {
      if (debug) {
        std::cout << "(DEBUG - removeHighlyGappedSites) Site number " << s << " will be removed ("
                  << bad << " sequence(s) with too much gaps or N bases)" << std::endl;
      }
      delete psc->removeSite(s);
    }
  }
}

void PolymorphismSequenceContainerAddons::removeHighlyGappedSequences(
    bpp::PolymorphismSequenceContainer* psc, const bpp::CodonAlphabet* codonAlphabet,
    double maxShare, bool debug) {
  const std::vector<std::string> names = psc->getSequencesNames();
  const size_t m = psc->getNumberOfSites();
  for (size_t i = names.size(); i-- > 0;) {
    unsigned int bad = 0;
    for (size_t s = 0; s < m; ++s) {
      // Every sequence, ingroup or not, is counted over all of its sites.
      if (isGapOrUnresolved(codonAlphabet, psc->valueAt(i, s))) ++bad;
    }
    // Without sites the share is 0/0, not a number, which is greater than no
    // maximum: every sequence stays.
    const double share = static_cast<double>(bad) / static_cast<double>(m);
    // Example: 12 bad codons in 30 sites give 0.4, which is removed when maxShare is 0.3; a share
    // equal to the maximum stays.
    if (share > maxShare) {
      if (debug) {
        std::cout << "(DEBUG - removeHighlyGappedSequences) Sequence " << names[i]
                  << " will be removed (" << share * 100 << " % of gaps or N bases)"
                  << std::endl;
      }
      delete psc->removeSequence(i);
    }
  }
}

bpp::Site* PolymorphismSequenceContainerAddons::generateValidUnknownSite(
    bpp::PolymorphismSequenceContainer* psc, const bpp::CodonAlphabet* codonAlphabet) {
  // One unknown code per sequence, which is 65 with the frameshift codon alphabet; the caller owns
  // the returned site.
  const std::vector<int> codes(psc->getNumberOfSequences(),
                               codonAlphabet->getUnknownCharacterCode());
  return new bpp::Site(codes, codonAlphabet);
}

}  // namespace dvk
