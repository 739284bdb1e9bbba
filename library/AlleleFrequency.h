// The alleles found at one nucleotide position (first, second or third base) of
// one codon column: how many sequences are typed there, which nucleotides occur
// and how often. Built by the count-matrix collection for every position.
#ifndef DVK_ALLELEFREQUENCY_H
#define DVK_ALLELEFREQUENCY_H

#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/Seq/Alphabet/NucleicAlphabet.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

namespace dvk {

class PairedSequenceContainer;

/**
 * @brief Allele counts at one nucleotide position of a codon column.
 *
 * Alleles are the nucleotide codes that the nucleic alphabet does not count as
 * unresolved: the gap (-1) and the four bases A C G T (0..3). The first three
 * distinct alleles met are kept with their occurrences; a fourth one only
 * raises the number of alleles to 4.
 */
class AlleleFrequency {
 public:
  /**
   * Counts the alleles at nucleotide `position` (0, 1 or 2) of codon column
   * `site` (0-based) over every sequence of `container`, whose states are codes
   * of `codonAlphabet`. `nucleicAlphabet` decides which nucleotide codes count.
   * A position outside 0..2 throws bpp::BadIntException (from the codon
   * alphabet) once a sequence is examined.
   */
  AlleleFrequency(bpp::PolymorphismSequenceContainer* container, int site, int position,
                  const bpp::CodonAlphabet* codonAlphabet,
                  const bpp::NucleicAlphabet* nucleicAlphabet);
  /**
   * Counts the alleles at the same place over the pairs of `pairs`: a pair is
   * typed when both its nucleotides are counted, and its two alleles then enter
   * the occurrences; `nb_typed` counts pairs, `allele_2_rank` is a pair index.
   */
  AlleleFrequency(PairedSequenceContainer* pairs, int site, int position,
                  const bpp::CodonAlphabet* codonAlphabet,
                  const bpp::NucleicAlphabet* nucleicAlphabet);
  virtual ~AlleleFrequency() {}

  /// On a bi-allelic position of one strong (C, G) and one weak (A, T) allele,
  /// sets the strong allele's count and its share of the typed sequences.
  void determine_GC_frequencies();

  /// Adds one counted nucleotide `code`, met in the sequence (or pair) `rank`.
  void _updateAlleleData(int code, unsigned int rank);

  /// The nucleotide code at `position` of the codon of sequence `sequence` at column `site`.
  static int nucleotideAt(const bpp::PolymorphismSequenceContainer& container,
                          size_t sequence, int site, int position,
                          const bpp::CodonAlphabet* codonAlphabet);

  unsigned int get_number_of_allele() const { return number_of_allele; }
  unsigned int get_nb_typed() const { return nb_typed; }
  int get_allele_1_code() const { return allele_1_code; }
  int get_allele_2_code() const { return allele_2_code; }
  int get_allele_3_code() const { return allele_3_code; }
  unsigned int get_allele_2_rank() const { return allele_2_rank; }
  unsigned int get_nb_observed_heterozygosity() const { return nb_observed_heterozygosity; }
  unsigned int get_allele_1_occurence() const { return allele_1_occurence; }
  unsigned int get_allele_2_occurence() const { return allele_2_occurence; }
  unsigned int get_allele_3_occurence() const { return allele_3_occurence; }
  int get_GC_absolute_frequency() const { return GC_absolute_frequency; }
  double get_GC_relative_frequency() const { return GC_relative_frequency; }
  bool is_bi_allelic() const { return bi_allelic; }

 private:
  unsigned int number_of_allele = 0;  // 0..3 distinct alleles met; 4 once a fourth is met
  unsigned int nb_typed = 0;          // sequences (or pairs) counted at the position
  int allele_1_code = -1;
  int allele_2_code = -1;
  int allele_3_code = -1;
  unsigned int allele_2_rank = 0;  // index of the sequence (or pair) first carrying allele 2
  unsigned int nb_observed_heterozygosity = 0;  // pairs with two different alleles
  unsigned int allele_1_occurence = 0;
  unsigned int allele_2_occurence = 0;
  unsigned int allele_3_occurence = 0;
  int GC_absolute_frequency = -1;
  double GC_relative_frequency = -1.0;
  bool bi_allelic = false;
};

}  // namespace dvk

#endif
