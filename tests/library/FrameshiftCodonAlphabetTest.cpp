/*
 * Checks how the frameshift codon alphabet turns three-letter texts into integer codes and back,
 * and that Bio++ codon statistics accept containers built on it. Plain codons take codes 0 to 63.
 * Any text holding a frameshift base gets 64, unresolved texts get 65 and gap texts get -1. All
 * tests share one nucleic alphabet and the codon alphabet built over it at namespace scope. The
 * codon alphabet is defined second because it keeps a pointer to the nucleic one, and within one
 * file static objects are built in definition order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>
#include <Bpp/Seq/CodonSiteTools.h>
#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>
#include <Bpp/Seq/Sequence.h>
#include <Bpp/Seq/Site.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>
#include <Bpp/PopGen/SequenceStatistics.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"

namespace {

const dvk::CustomNucleicAlphabet nucleic;
const dvk::FrameshiftCodonAlphabet codons(&nucleic);

// Returns what() of the BadCharException that charToInt throws, so tests can search the message
// for the name of the throwing method. A text that is accepted yields the marker string instead,
// and any other exception type escapes to the test.
std::string badCharMessage(const std::string& text) {
  try {
    codons.charToInt(text);
  } catch (const bpp::BadCharException& e) {
    return e.what();
  }
  return "no exception";
}

TEST(FrameshiftCodonAlphabet, CodesFollowFrameshiftThenLengthThenUnresolvedThenGap) {
  struct Case { std::string codon; int code; };
  // Plain codons take 16*first + 4*second + third, with A, C, G, T as 0 to 3: ACG is 0*16+1*4+2 =
  // 6 and TGA is 3*16+2*4+0 = 56. The rest fixes the precedence. A frameshift base wins over a
  // gap, an N and a wrong length (!-N and ACGT! give 64). An unresolved letter then beats a gap
  // (N-A gives 65), and only a gap without either gives -1.
  const Case cases[] = {{"ACG", 6},  {"TGA", 56}, {"AAA", 0},  {"TTT", 63}, {"NNN", 65},
                        {"ANA", 65}, {"*CG", 65}, {"N-A", 65}, {"RCG", 65}, {"A-C", -1},
                        {"---", -1}, {"!!!", 64}, {"A!C", 64}, {"!-N", 64}, {"!", 64},
                        {"AC!", 64}, {"ACGT!", 64}};
  for (const auto& c : cases) EXPECT_EQ(codons.charToInt(c.codon), c.code) << c.codon;
}

TEST(FrameshiftCodonAlphabet, RejectsTextsThatAreNoCodon) {
  // With no frameshift base, a text of the wrong length, the empty text included, fails in the
  // word-level check.
  EXPECT_NE(badCharMessage("AC").find("WordAlphabet::charToInt"), std::string::npos);
  EXPECT_NE(badCharMessage("").find("WordAlphabet::charToInt"), std::string::npos);
  // Lower-case words are not in the letter map.
  EXPECT_NE(badCharMessage("acg").find("AbstractAlphabet::getState(string)"), std::string::npos);
  // A letter outside the nucleotide alphabet is reported by that alphabet.
  EXPECT_NE(badCharMessage("AXG").find("LetterAlphabet::charToInt"), std::string::npos);
}

TEST(FrameshiftCodonAlphabet, NamesByLettersAndByCode) {
  struct Case { std::string codon; std::string name; };
  const Case cases[] = {{"TAA", "Stop"}, {"TAG", "Stop"},       {"TGA", "Stop"},
                        {"ACG", ""},     {"AC!", "FrameShift"}, {"RCG", "Unresolved"},
                        {"A-G", "gap"},  {"NNN", "Unresolved"}};
  for (const auto& c : cases) EXPECT_EQ(codons.getName(c.codon), c.name) << c.codon;
  // A four-letter text with no frameshift base is rejected rather than named, so ADD_FAILURE flags
  // a call that returns.
  try {
    codons.getName("ACGT");
    ADD_FAILURE();
  } catch (const bpp::BadCharException& e) {
    EXPECT_NE(std::string(e.what()).find("WordAlphabet::getName"), std::string::npos);
  }

  struct CodeCase { int code; std::string name; std::string letters; };
  // Each special code maps back to one fixed text (---, !!!, NNN), so intToChar is not the inverse
  // of charToInt for texts like ANA or A!C.
  const CodeCase byCode[] = {{-1, "gap", "---"},        {48, "Stop", "TAA"},
                             {50, "Stop", "TAG"},       {56, "Stop", "TGA"},
                             {6, "", "ACG"},            {64, "FrameShift", "!!!"},
                             {65, "Unresolved", "NNN"}};
  for (const auto& c : byCode) {
    EXPECT_EQ(codons.getName(c.code), c.name) << c.code;
    EXPECT_EQ(codons.intToChar(c.code), c.letters) << c.code;
  }
  // 66 and -2 sit one step past the valid codes -1 to 65.
  EXPECT_THROW(codons.intToChar(66), bpp::BadIntException);
  EXPECT_THROW(codons.getName(-2), bpp::BadIntException);
}

TEST(FrameshiftCodonAlphabet, SizesAndSpecialCodes) {
  const bpp::Alphabet& base = codons;
  // The 67 characters are the codes -1 through 65, and each state is coded by three letters.
  EXPECT_EQ(codons.getNumberOfChars(), 67u);
  EXPECT_EQ(codons.getSize(), 65u);
  EXPECT_EQ(codons.getNumberOfTypes(), 66u);
  EXPECT_EQ(codons.getUnknownCharacterCode(), 65);
  EXPECT_EQ(codons.getGapCharacterCode(), -1);
  EXPECT_EQ(base.getStateCodingSize(), 3u);
  EXPECT_EQ(codons.getAlphabetType(), "Dravik Custom Codon Alphabet (with Frameshift)");
  // The loop runs one code past each end of the range, so both bounds of isIntInAlphabet are
  // tested along with the single codes for unresolved and gap.
  for (int code = -2; code <= 66; ++code) {
    EXPECT_EQ(codons.isUnresolved(code), code == 65) << code;
    EXPECT_EQ(codons.isGap(code), code == -1) << code;
    EXPECT_EQ(codons.isIntInAlphabet(code), code >= -1 && code <= 65) << code;
  }
  // The text versions follow the overridden code rules.
  EXPECT_TRUE(codons.isUnresolved(std::string("ANA")));
  EXPECT_FALSE(codons.isUnresolved(std::string("A!A")));
  EXPECT_TRUE(codons.isGap(std::string("A-A")));
  // A look-up of a state by the letters "NNN" keeps the first registration.
  EXPECT_EQ(codons.getState("NNN").getNum(), 64);
  EXPECT_EQ(codons.getState("NNN").getName(), "FrameShift");
}

TEST(FrameshiftCodonAlphabet, FrameshiftHelpers) {
  // isFrameshiftBase accepts only the single letter, not the three-letter frameshift codon, and an
  // empty text holds no frameshift.
  EXPECT_TRUE(codons.isFrameshiftBase("!"));
  EXPECT_FALSE(codons.isFrameshiftBase("!!!"));
  EXPECT_TRUE(codons.containsFrameshift("AC!"));
  EXPECT_FALSE(codons.containsFrameshift(""));
}

TEST(FrameshiftCodonAlphabet, NucleotideAtPositionReadsTheCodonText) {
  struct Case { int codon; int first, second, third; };
  // Plain codons give one nucleic code per letter (TGA gives 3, 2, 0). Codes 64 and 65 read their
  // texts !!! and NNN, so all three positions give the same value, and the gap gives -1 at each
  // position.
  const Case cases[] = {{-1, -1, -1, -1}, {65, 15, 15, 15}, {64, 14, 14, 14},
                        {6, 0, 1, 2},     {56, 3, 2, 0},    {0, 0, 0, 0}};
  const bpp::CodonAlphabet& base = codons;
  for (const auto& c : cases) {
    EXPECT_EQ(base.getNPosition(c.codon, 0), c.first) << c.codon;
    EXPECT_EQ(base.getNPosition(c.codon, 1), c.second) << c.codon;
    EXPECT_EQ(base.getNPosition(c.codon, 2), c.third) << c.codon;
  }
  // Position 3 is one past the last letter; the exception carries that index and names the
  // word-level method.
  try {
    base.getNPosition(6, 3);
    ADD_FAILURE();
  } catch (const bpp::BadIntException& e) {
    EXPECT_EQ(e.getBadInt(), 3);
    EXPECT_NE(std::string(e.what()).find("WordAlphabet::getNPosition"), std::string::npos);
  }
  EXPECT_THROW(base.getNPosition(6, static_cast<size_t>(-1)), bpp::BadIntException);
  EXPECT_THROW(base.getNPosition(66, 0), bpp::BadIntException);
}

// Containers over this alphabet must work with the genetic code's statistics,
// whose own codon alphabet has another type text.
class CodonStatisticsOverFrameshiftAlphabet : public ::testing::Test {
 protected:
  // StandardGeneticCode builds its own codon alphabet over the shared nucleic alphabet;
  // OtherAlphabetsStayDifferent relies on it still comparing equal to codons.
  bpp::StandardGeneticCode code{&nucleic};

  bpp::PolymorphismSequenceContainer container(const std::vector<std::string>& texts) {
    bpp::PolymorphismSequenceContainer psc(&codons);
    for (size_t i = 0; i < texts.size(); ++i)
      psc.addSequenceWithFrequency(bpp::BasicSequence("s" + std::to_string(i), texts[i], &codons),
                                   1, true);
    return psc;
  }
  // Builds a one-column site from the codes of the texts, so a gap text enters as -1.
  bpp::Site column(const std::vector<std::string>& codonTexts) {
    std::vector<int> codes;
    for (const auto& text : codonTexts) codes.push_back(codons.charToInt(text));
    return bpp::Site(codes, &codons);
  }
};

TEST_F(CodonStatisticsOverFrameshiftAlphabet, SiteCountsAndSubstitutionsGiveTheirNumbers) {
  // AAA (Lys): synonymous positions with kappa 1 come only from the third base,
  // where AAG is synonymous out of three changes: 1/3.
  const bpp::PolymorphismSequenceContainer one = container({"AAA"});
  EXPECT_NEAR(bpp::SequenceStatistics::meanNumberOfSynonymousSites(one, code, 1.0), 1.0 / 3,
              1e-12);
  EXPECT_NEAR(bpp::SequenceStatistics::meanNumberOfNonSynonymousSites(one, code, 1.0),
              3.0 - 1.0 / 3, 1e-12);

  // AAA -> AAG is synonymous (Lys), then AAC -> AAT is synonymous (Asn).
  const bpp::PolymorphismSequenceContainer pair = container({"AAAAAC", "AAGAAT"});
  EXPECT_EQ(bpp::SequenceStatistics::numberOfSynonymousSubstitutions(pair, code, 0.0), 2u);
  EXPECT_EQ(bpp::SequenceStatistics::numberOfNonSynonymousSubstitutions(pair, code, 0.0), 0u);

  struct Case { std::vector<std::string> column; size_t substitutions, nonSynonymous; };
  // AAA to AGG changes two bases. Either path, through AGA or through AAG, has exactly one step
  // between Lys and Arg, so one of the two substitutions is nonsynonymous. A gap in the column
  // adds no substitution.
  const Case cases[] = {{{"AAA", "AAG"}, 1, 0}, {{"AAA", "AAC"}, 1, 1}, {{"AAA", "AGG"}, 2, 1},
                        {{"AAA", "---"}, 0, 0}};
  for (const auto& c : cases) {
    const bpp::Site site = column(c.column);
    EXPECT_EQ(bpp::CodonSiteTools::numberOfSubstitutions(site, code, 0.0), c.substitutions)
        << c.column[1];
    EXPECT_EQ(bpp::CodonSiteTools::numberOfNonSynonymousSubstitutions(site, code, 0.0),
              c.nonSynonymous)
        << c.column[1];
  }
}

TEST_F(CodonStatisticsOverFrameshiftAlphabet, OtherAlphabetsStayDifferent) {
  const bpp::Alphabet& base = codons;
  // equals must accept the genetic code's codon alphabet despite its other type text, yet still
  // tell the nucleic alphabet apart.
  EXPECT_TRUE(base.equals(*code.getSourceAlphabet()));
  EXPECT_TRUE(base.equals(codons));
  EXPECT_FALSE(base.equals(nucleic));
}

}  // namespace
