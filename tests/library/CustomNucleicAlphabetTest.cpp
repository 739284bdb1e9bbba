/*
 * Checks the lookups of dvk::CustomNucleicAlphabet. A letter is found by its first character in
 * either case, and a code maps back to the first row registered for it. Aliases and generics
 * convert between ambiguity codes and the bases they cover. Bases are 0 to 3, ambiguity codes 4 to
 * 13, the frameshift letter ! is 14, N and * share 15, and the gap is -1.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>

#include "CustomNucleicAlphabet.h"

namespace {

// One shared alphabet, which the tests only read.
const dvk::CustomNucleicAlphabet alphabet;

TEST(CustomNucleicAlphabet, LooksUpLettersByTheirFirstCharacterInEitherCase) {
  struct Case { std::string text; int code; };
  // "MX" gives 4 because only its first character is looked up.
  const Case cases[] = {{"a", 0}, {"A", 0}, {"c", 1}, {"G", 2}, {"t", 3}, {"MX", 4},
                        {"y", 8}, {"b", 13}, {"!", 14}, {"n", 15}, {"N", 15}, {"*", 15},
                        {"-", -1}};
  for (const auto& c : cases) EXPECT_EQ(alphabet.charToInt(c.text), c.code) << c.text;
}

TEST(CustomNucleicAlphabet, RejectsUnknownCharacters) {
  // The empty string is rejected like an unknown letter, and the message names the alphabet type.
  for (const std::string text : {"X", "?", ".", ""}) {
    try {
      alphabet.charToInt(text);
      ADD_FAILURE() << "no exception for '" << text << "'";
    } catch (const bpp::BadCharException& e) {
      EXPECT_NE(std::string(e.what()).find("LetterAlphabet::charToInt: Unknown state"),
                std::string::npos);
      EXPECT_NE(std::string(e.what()).find(alphabet.getAlphabetType()), std::string::npos);
    }
  }
}

// Code 15 is shared by N and *: intToChar gives N, the row registered first, while getName("*")
// still finds the * row by its text.
TEST(CustomNucleicAlphabet, CodesGiveTheFirstRowRegistered) {
  struct Case { int code; std::string letter; std::string name; };
  const Case cases[] = {{-1, "-", "Gap"},
                        {0, "A", "Adenine"},
                        {5, "R", "Purine (Adenine or Guanine)"},
                        {14, "!", "Frameshift"},
                        {15, "N", "Unresolved base N"}};
  for (const auto& c : cases) {
    EXPECT_EQ(alphabet.intToChar(c.code), c.letter) << c.code;
    EXPECT_EQ(alphabet.getName(c.code), c.name) << c.code;
  }
  EXPECT_EQ(alphabet.getName("*"), "Unresolved base *");
  EXPECT_THROW(alphabet.intToChar(16), bpp::BadIntException);
  EXPECT_THROW(alphabet.getName(-2), bpp::BadIntException);
  // The exact-text look-up is case-sensitive although the letter table is not.
  EXPECT_THROW(alphabet.getState("a"), bpp::BadCharException);
}

// getSize counts the four resolved bases, while getNumberOfChars counts all 18 rows. The unknown
// code is 14, the frameshift code, not 15. N and * are the last two rows, both with code 15, and
// each code above 3 is unresolved.
TEST(CustomNucleicAlphabet, SizesAndSpecialCodes) {
  const bpp::Alphabet& base = alphabet;
  EXPECT_EQ(alphabet.getSize(), 4u);
  EXPECT_EQ(alphabet.getNumberOfTypes(), 15u);
  EXPECT_EQ(alphabet.getNumberOfChars(), 18u);
  EXPECT_EQ(alphabet.getUnknownCharacterCode(), 14);
  EXPECT_EQ(alphabet.getGapCharacterCode(), -1);
  EXPECT_EQ(base.getStateCodingSize(), 1u);
  EXPECT_EQ(alphabet.getAlphabetType(), "Dravik Custom Nucleic Alphabet (454 and Frameshift)");
  const std::vector<int> ints = alphabet.getSupportedInts();
  ASSERT_EQ(ints.size(), 18u);
  EXPECT_EQ(ints[16], 15);
  EXPECT_EQ(ints[17], 15);
  for (int code = -1; code <= 15; ++code) {
    EXPECT_EQ(alphabet.isUnresolved(code), code > 3) << code;
    EXPECT_EQ(alphabet.isGap(code), code == -1) << code;
  }
}

// Frameshift covers all four bases, while N and the gap cover none; Y (8) gives C and T. Codes
// outside -1 to 15 throw, and the exception keeps the bad code.
TEST(CustomNucleicAlphabet, AliasGivesTheBasesOfACode) {
  struct Case { int code; std::vector<int> bases; };
  const Case cases[] = {{14, {0, 1, 2, 3}}, {15, {}}, {-1, {}}, {2, {2}},
                        {8, {1, 3}}, {13, {1, 2, 3}}};
  for (const auto& c : cases) EXPECT_EQ(alphabet.getAlias(c.code), c.bases) << c.code;
  for (int bad : {16, -2}) {
    try {
      alphabet.getAlias(bad);
      ADD_FAILURE() << bad;
    } catch (const bpp::BadIntException& e) {
      EXPECT_EQ(e.getBadInt(), bad);
      EXPECT_NE(std::string(e.what()).find("DNA::getAlias(int): Specified base unknown."),
                std::string::npos);
    }
  }
}

// Letters come back upper-case, and the failing text is reported upper-cased: "x" becomes "X".
TEST(CustomNucleicAlphabet, AliasOfTextGivesLetters) {
  struct Case { std::string text; std::vector<std::string> letters; };
  const Case cases[] = {{"m", {"A", "C"}}, {"y", {"C", "T"}}, {"!", {"A", "C", "G", "T"}},
                        {"n", {}}, {"*", {}}, {"-", {}}};
  for (const auto& c : cases) EXPECT_EQ(alphabet.getAlias(c.text), c.letters) << c.text;
  try {
    alphabet.getAlias("x");
    ADD_FAILURE();
  } catch (const bpp::BadCharException& e) {
    EXPECT_EQ(e.getBadChar(), "X");
  }
}

// The generic is the code covering the union of the given bases. 4 covers A and C and 8 covers C
// and T, so {4, 8} covers A, C and T and gives 11. A gap adds nothing: {-1, 0} gives 0, and an
// empty or all-gap list gives -1.
TEST(CustomNucleicAlphabet, GenericIsTheStateOfTheUnionOfBases) {
  struct Case { std::vector<int> codes; int generic; };
  const Case cases[] = {{{0, 1, 2, 3}, 14}, {{1, 3}, 8}, {{4, 8}, 11}, {{-1, 0}, 0},
                        {{}, -1},           {{-1, -1}, -1}, {{15, 15}, 15}};
  for (const auto& c : cases) EXPECT_EQ(alphabet.getGeneric(c.codes), c.generic);

  struct Failure { std::vector<int> codes; int bad; std::string message; };
  // Mixing N with a base fails on a binary code the alphabet lacks, reported as 17, while a code
  // above 15 fails earlier as an unknown base.
  const Failure failures[] = {
      {{15, 0}, 17, "NucleicAlphabet::getState(unsigned char): Binary code not in alphabet"},
      {{16}, 16, "DNA::getGeneric(const vector<int>& states): Specified base unknown."}};
  for (const auto& f : failures) {
    try {
      alphabet.getGeneric(f.codes);
      ADD_FAILURE() << f.message;
    } catch (const bpp::BadIntException& e) {
      EXPECT_EQ(e.getBadInt(), f.bad);
      EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
    }
  }
}

// The string overload applies the same union to letters and returns a letter; N and * together
// give N.
TEST(CustomNucleicAlphabet, GenericOfTexts) {
  EXPECT_EQ(alphabet.getGeneric(std::vector<std::string>{"a", "c", "g", "t"}), "!");
  EXPECT_EQ(alphabet.getGeneric(std::vector<std::string>{"n", "*"}), "N");
  EXPECT_EQ(alphabet.getGeneric(std::vector<std::string>{"c", "t"}), "Y");
  try {
    alphabet.getGeneric(std::vector<std::string>{"A", "?"});
    ADD_FAILURE();
  } catch (const bpp::BadCharException& e) {
    EXPECT_EQ(e.getBadChar(), "?");
    EXPECT_NE(std::string(e.what()).find(
                  "DNA::getGeneric(const vector<string>& states): Specified base unknown."),
              std::string::npos);
  }
}

// The clone keeps both the binary codes and the generic lookup: G has binary code 4, and A with G
// gives 5, the purine code.
TEST(CustomNucleicAlphabet, CloneIsACompleteAlphabet) {
  std::unique_ptr<dvk::CustomNucleicAlphabet> copy(alphabet.clone());
  EXPECT_EQ(copy->getState(2).getBinaryCode(), 4);
  EXPECT_EQ(copy->getGeneric(std::vector<int>{0, 2}), 5);
}

}  // namespace
