// The codon alphabet of every dataset: the 64 codons (stop codons named "Stop"),
// the gap codon, the frameshift codon "!!!" (64) and the unresolved codon "NNN" (65).
// Used by the reader, the cleaner, the allele counter and the divergence indicators.
#ifndef DVK_FRAMESHIFTCODONALPHABET_H
#define DVK_FRAMESHIFTCODONALPHABET_H

#include <string>

#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/Seq/Alphabet/NucleicAlphabet.h>

namespace dvk {

/**
 * @brief Standard codon alphabet extended by a frameshift codon and an unresolved codon.
 */
class FrameshiftCodonAlphabet : public bpp::CodonAlphabet {
 public:
  // Names of the special codons, as the cleaner compares them.
  static constexpr const char* STOP = "Stop";
  static constexpr const char* FRAMESHIFT = "FrameShift";
  static constexpr const char* UNRESOLVED = "Unresolved";
  static const int FRAMESHIFT_CODE = 64;
  static const int UNRESOLVED_CODE = 65;

  explicit FrameshiftCodonAlphabet(const bpp::NucleicAlphabet* nucleicAlphabet);
  // Built afresh: copying the base would not carry the nucleotide table.
  FrameshiftCodonAlphabet* clone() const override {
    return new FrameshiftCodonAlphabet(getNucleicAlphabet());
  }
  virtual ~FrameshiftCodonAlphabet() {}

  using bpp::CodonAlphabet::getName;
  using bpp::CodonAlphabet::isUnresolved;

  int charToInt(const std::string& state) const override;
  std::string getName(const std::string& state) const override;
  const bpp::AlphabetState& getState(const std::string& letters) const override;
  const bpp::AlphabetState& getState(int code) const override {
    return bpp::CodonAlphabet::getState(code);
  }
  std::string getAlphabetType() const override {
    return "Dravik Custom Codon Alphabet (with Frameshift)";
  }

  // Bio++ 2.4.1 hard-codes 64 codons plus one unknown; this alphabet has two more states.
  unsigned int getSize() const override { return 65; }
  unsigned int getNumberOfTypes() const override { return 66; }
  int getUnknownCharacterCode() const override { return UNRESOLVED_CODE; }
  bool isUnresolved(int state) const override { return state == UNRESOLVED_CODE; }

  // Bio++ 2.4.1 computes the nucleotide of a codon arithmetically (the gap codon
  // would read A, A, gap): the letter of the codon's own text is read instead.
  int getNPosition(int codon, size_t position) const override;

  // Bio++ 2.4.1 refuses a site whose alphabet type differs from the genetic code's
  // own codon alphabet; that alphabet ("Codon(letter=...)" over the same nucleotides)
  // is accepted as the same, since both give the same codes to the 64 codons.
  bool equals(const bpp::Alphabet& alphabet) const override;

  bool isFrameshiftBase(const std::string& state) const { return state == "!"; }
  bool containsFrameshift(const std::string& state) const {
    return state.find('!') != std::string::npos;
  }

 private:
  static const int numberOfCodes = 67;  // -1 to 65
  static const size_t wordLength = 3;
  int nucleotideAt_[numberOfCodes][wordLength];

  bool hasUnresolvedLetter_(const std::string& word) const;
  bool hasGapLetter_(const std::string& word) const;
};

}  // namespace dvk

#endif
