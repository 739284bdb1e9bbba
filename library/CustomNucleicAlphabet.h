// The nucleotide alphabet of every sequence read: gap, the four bases, the ten
// ambiguity letters, the frameshift mark "!" and the unresolved letters "N" and "*".
// The codon alphabet and the genetic code are built over it.
#ifndef DVK_CUSTOMNUCLEICALPHABET_H
#define DVK_CUSTOMNUCLEICALPHABET_H

#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/NucleicAlphabet.h>

namespace dvk {

/**
 * @brief DNA alphabet with a frameshift mark (code 14) and unresolved bases (code 15).
 */
class CustomNucleicAlphabet : public bpp::NucleicAlphabet {
 public:
  CustomNucleicAlphabet();
  // Copying would slice the nucleic states to plain states: a clone is built afresh.
  CustomNucleicAlphabet* clone() const override { return new CustomNucleicAlphabet(); }
  virtual ~CustomNucleicAlphabet() {}

  std::vector<int> getAlias(int state) const override;
  std::vector<std::string> getAlias(const std::string& state) const override;
  int getGeneric(const std::vector<int>& states) const override;
  std::string getGeneric(const std::vector<std::string>& states) const override;
  std::string getAlphabetType() const override {
    return "Dravik Custom Nucleic Alphabet (454 and Frameshift)";
  }
};

}  // namespace dvk

#endif
