/*
 * Builds the nucleotide alphabet from a fixed table in which each row pairs a code, a letter and a
 * name with a bit mask of the bases the letter may stand for, and answers ambiguity queries from
 * those masks. getAlias splits a mask into its bases, and getGeneric ORs masks together and looks
 * the union up again, so both rely on each row's mask matching its letter.
 */
#include "CustomNucleicAlphabet.h"

#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>
#include <Bpp/Text/TextTools.h>

namespace dvk {

namespace {

// One state of the alphabet: binaryCode is the set of bases the letter can be, so an ambiguity
// letter carries the OR of its bases' bits (M = A|C = 1|2 = 3).
struct NucleotideRow {
  int code;
  const char* letter;
  const char* name;
  unsigned char binaryCode;  // bits: 1 A, 2 C, 4 G, 8 T, 16 unresolved
};

// Rows are in state-table order: the gap is at position 0 and each other row at position code + 1,
// except that N and * share code 15 and mask 16 in the last two positions.
const NucleotideRow nucleotideTable[] = {
    {-1, "-", "Gap", 0},
    {0, "A", "Adenine", 1},
    {1, "C", "Cytosine", 2},
    {2, "G", "Guanine", 4},
    {3, "T", "Thymine", 8},
    {4, "M", "Adenine or Cytosine", 3},
    {5, "R", "Purine (Adenine or Guanine)", 5},
    {6, "W", "Adenine or Thymine", 9},
    {7, "S", "Cytosine or Guanine", 6},
    {8, "Y", "Pyrimidine (Cytosine or Thymine)", 10},
    {9, "K", "Guanine or Thymine", 12},
    {10, "V", "Adenine or Cytosine or Guanine", 7},
    {11, "H", "Adenine or Cytosine or Thymine", 11},
    {12, "D", "Adenine or Guanine or Thymine", 13},
    {13, "B", "Cytosine or Guanine or Thymine", 14},
    {14, "!", "Frameshift", 15},
    {15, "N", "Unresolved base N", 16},
    {15, "*", "Unresolved base *", 16},
};

const int baseBits[] = {1, 2, 4, 8};  // A, C, G, T

}  // namespace

CustomNucleicAlphabet::CustomNucleicAlphabet() {
  // Bio++ 2.4.1's registerState records binary codes one position too far:
  // every row is placed at its own position instead.
  const size_t numberOfRows = sizeof(nucleotideTable) / sizeof(nucleotideTable[0]);
  resize(numberOfRows);
  for (size_t position = 0; position < numberOfRows; ++position) {
    const NucleotideRow& row = nucleotideTable[position];
    setState(position,
             new bpp::NucleicAlphabetState(row.code, row.letter, row.binaryCode, row.name));
  }
}

std::vector<int> CustomNucleicAlphabet::getAlias(int state) const {
  if (!isIntInAlphabet(state))
    throw bpp::BadIntException(state, "DNA::getAlias(int): Specified base unknown.");
  // Example: R has mask 5 = 1|4, so the loop keeps bases 0 (A) and 2 (G); the frameshift mask 15
  // yields all four bases, while N, * and the gap (16, 16 and 0) yield none.
  const int binaryCode = getState(state).getBinaryCode();
  std::vector<int> bases;
  for (int base = 0; base < 4; ++base) {
    if (binaryCode & baseBits[base]) bases.push_back(base);
  }
  return bases;
}

std::vector<std::string> CustomNucleicAlphabet::getAlias(const std::string& state) const {
  const std::string upper = bpp::TextTools::toUpper(state);
  if (!isCharInAlphabet(upper))
    throw bpp::BadCharException(upper, "DNA::getAlias(int): Specified base unknown.");
  std::vector<std::string> letters;
  for (int code : getAlias(charToInt(state))) letters.push_back(intToChar(code));
  return letters;
}

int CustomNucleicAlphabet::getGeneric(const std::vector<int>& states) const {
  int binaryCode = 0;
  for (int state : states) {
    if (!isIntInAlphabet(state))
      throw bpp::BadIntException(
          state, "DNA::getGeneric(const vector<int>& states): Specified base unknown.");
    // The union of the masks picks the generic state: A and G give 1|4 = 5, the mask of R, code 5.
    binaryCode |= getState(state).getBinaryCode();
  }
  return getStateByBinCode(binaryCode).getNum();
}

std::string CustomNucleicAlphabet::getGeneric(const std::vector<std::string>& states) const {
  std::vector<int> codes;
  for (const std::string& state : states) {
    if (!isCharInAlphabet(state))
      throw bpp::BadCharException(
          state, "DNA::getGeneric(const vector<string>& states): Specified base unknown.");
    codes.push_back(charToInt(state));
  }
  return intToChar(getGeneric(codes));
}

}  // namespace dvk
