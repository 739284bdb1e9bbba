/*
 * Counts the alleles at one nucleotide position of a codon column, over either the sequences of a
 * container or the pairs of a paired container. Both constructors read each nucleotide through
 * nucleotideAt, skip the unresolved ones, and feed the rest to _updateAlleleData in container
 * order. They then mark the position bi-allelic only when exactly two distinct alleles were met.
 * determine_GC_frequencies reads that flag and the first two alleles, so it is meaningful only
 * after construction.
 */
#include "AlleleFrequency.h"

#include <Bpp/App/ApplicationTools.h>

#include "PairedSequenceContainer.h"

namespace dvk {

namespace {

// Nucleotide codes of the four bases in the nucleic alphabet.
const int BASE_A = 0;
const int BASE_C = 1;
const int BASE_G = 2;
const int BASE_T = 3;

bool isStrongBase(int code) { return code == BASE_C || code == BASE_G; }
bool isWeakBase(int code) { return code == BASE_A || code == BASE_T; }

}  // namespace

int AlleleFrequency::nucleotideAt(const bpp::PolymorphismSequenceContainer& container,
                                  size_t sequence, int site, int position,
                                  const bpp::CodonAlphabet* codonAlphabet) {
  // A negative position becomes a huge unsigned one, which the codon alphabet rejects.
  const int codon = container.valueAt(sequence, static_cast<size_t>(site));
  return codonAlphabet->getNPosition(codon, static_cast<size_t>(position));
}

AlleleFrequency::AlleleFrequency(bpp::PolymorphismSequenceContainer* container, int site,
                                 int position, const bpp::CodonAlphabet* codonAlphabet,
                                 const bpp::NucleicAlphabet* nucleicAlphabet) {
  for (unsigned int i = 0; i < container->getNumberOfSequences(); ++i) {
    const int nucleotide = nucleotideAt(*container, i, site, position, codonAlphabet);
    // An unresolved nucleotide is neither typed nor counted, so nb_typed can be below the number
    // of sequences.
    if (nucleicAlphabet->isUnresolved(nucleotide)) continue;
    ++nb_typed;
    _updateAlleleData(nucleotide, i);
  }
  // Three or four distinct alleles leave the flag false, and so does a single allele.
  bi_allelic = (number_of_allele == 2);
}

AlleleFrequency::AlleleFrequency(PairedSequenceContainer* pairs, int site, int position,
                                 const bpp::CodonAlphabet* codonAlphabet,
                                 const bpp::NucleicAlphabet* nucleicAlphabet) {
  for (unsigned int i = 0; i < pairs->get_nb_pair(); ++i) {
    const bpp::PolymorphismSequenceContainer& pair = *pairs->get_pair(i);
    const int first = nucleotideAt(pair, 0, site, position, codonAlphabet);
    const int second = nucleotideAt(pair, 1, site, position, codonAlphabet);
    // A pair with either nucleotide unresolved is dropped whole; heterozygosity is counted only
    // among typed pairs.
    if (nucleicAlphabet->isUnresolved(first) || nucleicAlphabet->isUnresolved(second)) continue;
    if (first != second) ++nb_observed_heterozygosity;
    ++nb_typed;
    // Both alleles of a pair carry the pair index as rank, and one pair adds two occurrences but
    // only one to nb_typed.
    _updateAlleleData(first, i);
    _updateAlleleData(second, i);
  }
  bi_allelic = (number_of_allele == 2);
}

// Codes enter slots in order of first appearance. For example, the codes A, A, C at ranks 0, 1, 2
// give allele 1 = A with 2 occurrences and allele 2 = C with 1 occurrence and rank 2.
void AlleleFrequency::_updateAlleleData(int code, unsigned int rank) {
  switch (number_of_allele) {
    case 0:
      allele_1_code = code;
      ++allele_1_occurence;
      number_of_allele = 1;
      break;
    case 1:
      if (code == allele_1_code) {
        ++allele_1_occurence;
      } else {
        allele_2_code = code;
        ++allele_2_occurence;
        // The rank is set only here, so it is the first carrier of allele 2; later carriers leave
        // it unchanged.
        allele_2_rank = rank;
        number_of_allele = 2;
      }
      break;
    case 2:
      if (code == allele_1_code) {
        ++allele_1_occurence;
      } else if (code == allele_2_code) {
        ++allele_2_occurence;
      } else {
        allele_3_code = code;
        ++allele_3_occurence;
        number_of_allele = 3;
      }
      break;
    default:  // 3 alleles met, or 4 once a fourth distinct one has been met
      if (code == allele_1_code) {
        ++allele_1_occurence;
      } else if (code == allele_2_code) {
        ++allele_2_occurence;
      } else if (code == allele_3_code) {
        ++allele_3_occurence;
      } else {
        // A fourth distinct allele is counted in no occurrence.
        number_of_allele = 4;
      }
      break;
  }
}

void AlleleFrequency::determine_GC_frequencies() {
  if (!bi_allelic) {
    bpp::ApplicationTools::displayWarning(
        "You are trying to determine GC frequencies on a non bi-allelic position ! "
        "Frequencies will not be computed..");
    return;
  }
  // For example, G occurring 7 times and A 3 times over 10 typed sequences gives an absolute
  // frequency of 7 and a relative frequency of 0.7.
  if (isStrongBase(allele_1_code) && isWeakBase(allele_2_code)) {
    GC_absolute_frequency = static_cast<int>(allele_1_occurence);
  } else if (isWeakBase(allele_1_code) && isStrongBase(allele_2_code)) {
    GC_absolute_frequency = static_cast<int>(allele_2_occurence);
  } else {
    // Both strong, both weak, or one allele is the gap: no GC frequency.
    return;
  }
  // nb_typed is at least 2 here, since a bi-allelic position needs two typed alleles.
  GC_relative_frequency =
      static_cast<double>(GC_absolute_frequency) / static_cast<double>(nb_typed);
}

}  // namespace dvk
