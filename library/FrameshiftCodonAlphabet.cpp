#include "FrameshiftCodonAlphabet.h"

#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>

namespace dvk {

namespace {
// Positions in the state table: 0 the gap codon, 1 to 64 the codons 0 to 63,
// 65 the frameshift codon, 66 the unresolved codon.
const size_t firstCodonPosition = 1;
const size_t lastCodonPosition = 64;
const size_t frameshiftPosition = 65;
const size_t unresolvedPosition = 66;
const int stopCodons[] = {48, 50, 56};  // TAA, TAG, TGA
}  // namespace

FrameshiftCodonAlphabet::FrameshiftCodonAlphabet(const bpp::NucleicAlphabet* nucleicAlphabet)
    : bpp::CodonAlphabet(nucleicAlphabet) {
  // Bio++ 2.4.1 names codons by their letters and throws on a letter registered
  // twice, so the states are renamed in place and the base's "NNN" (code 64)
  // becomes the frameshift codon before the unresolved codon 65 is appended.
  for (size_t position = firstCodonPosition; position <= lastCodonPosition; ++position)
    getStateAt(position).setName("");
  for (int stop : stopCodons) getStateAt(firstCodonPosition + stop).setName(STOP);
  bpp::AlphabetState& frameshift = getStateAt(frameshiftPosition);
  frameshift.setLetter("!!!");
  frameshift.setName(FRAMESHIFT);
  remap();
  resize(unresolvedPosition + 1);
  setState(unresolvedPosition, new bpp::AlphabetState(UNRESOLVED_CODE, "NNN", UNRESOLVED));

  for (int code = -1; code < numberOfCodes - 1; ++code) {
    const std::string word = intToChar(code);
    for (size_t position = 0; position < wordLength; ++position)
      nucleotideAt_[code + 1][position] = nucleicAlphabet->charToInt(word.substr(position, 1));
  }
}

bool FrameshiftCodonAlphabet::hasUnresolvedLetter_(const std::string& word) const {
  for (size_t position = 0; position < word.size(); ++position)
    if (getNucleicAlphabet()->isUnresolved(word.substr(position, 1))) return true;
  return false;
}

bool FrameshiftCodonAlphabet::hasGapLetter_(const std::string& word) const {
  for (size_t position = 0; position < word.size(); ++position)
    if (getNucleicAlphabet()->isGap(word.substr(position, 1))) return true;
  return false;
}

int FrameshiftCodonAlphabet::charToInt(const std::string& state) const {
  // The frameshift mark wins over every other rule, whatever the length.
  if (containsFrameshift(state)) return FRAMESHIFT_CODE;
  if (state.size() != wordLength)
    throw bpp::BadCharException(state, "WordAlphabet::charToInt", this);
  if (hasUnresolvedLetter_(state)) return UNRESOLVED_CODE;
  if (hasGapLetter_(state)) return -1;
  return bpp::AbstractAlphabet::charToInt(state);
}

std::string FrameshiftCodonAlphabet::getName(const std::string& state) const {
  if (containsFrameshift(state)) return FRAMESHIFT;
  if (state.size() != wordLength)
    throw bpp::BadCharException(state, "WordAlphabet::getName", this);
  if (hasUnresolvedLetter_(state)) return getStateAt(unresolvedPosition).getName();
  if (hasGapLetter_(state)) return getStateAt(0).getName();
  return bpp::AbstractAlphabet::getName(state);
}

const bpp::AlphabetState& FrameshiftCodonAlphabet::getState(const std::string& letters) const {
  // The text "NNN" first belonged to the state that became the frameshift codon,
  // and a look-up by letters keeps that first registration.
  if (letters == "NNN") return getStateAt(frameshiftPosition);
  return bpp::CodonAlphabet::getState(letters);
}

int FrameshiftCodonAlphabet::getNPosition(int codon, size_t position) const {
  if (position >= wordLength)
    throw bpp::BadIntException(static_cast<int>(position), "WordAlphabet::getNPosition", this);
  if (codon < -1 || codon >= numberOfCodes - 1) intToChar(codon);  // throws BadIntException
  return nucleotideAt_[codon + 1][position];
}

bool FrameshiftCodonAlphabet::equals(const bpp::Alphabet& alphabet) const {
  const std::string otherType = alphabet.getAlphabetType();
  return otherType == getAlphabetType() ||
         otherType == "Codon(letter=" + getNucleicAlphabet()->getAlphabetType() + ")";
}

}  // namespace dvk
