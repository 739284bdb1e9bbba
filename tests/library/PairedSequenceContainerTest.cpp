/*
 * Tests how PairedSequenceContainer groups the sequences of a codon container into pairs by name,
 * and how AlleleFrequency counts the alleles at one base over those pairs. Names pair when they
 * agree up to their last underscore. Each pair is a small container, reached by index through
 * get_pair or in turn through next_pair. reset_index_position moves the next_pair cursor back to
 * the start. Pairing leaves the source container's sequences in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <Bpp/Exceptions.h>
#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>
#include <Bpp/Seq/Sequence.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

#include "AlleleFrequency.h"
#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "PairedSequenceContainer.h"

namespace {

const dvk::CustomNucleicAlphabet nucleic;
const dvk::FrameshiftCodonAlphabet codons(&nucleic);

// Builds one frequency-1 sequence per name. Without texts, every sequence is AAA; when texts are
// given, there must be one per name, because texts[i] is read for each name.
bpp::PolymorphismSequenceContainer containerOf(const std::vector<std::string>& names,
                                               const std::vector<std::string>& texts = {}) {
  bpp::PolymorphismSequenceContainer psc(&codons);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string text = texts.empty() ? "AAA" : texts[i];
    psc.addSequenceWithFrequency(bpp::BasicSequence(names[i], text, &codons), 1, true);
  }
  return psc;
}

// Lists the names of each pair in pair order, so one comparison checks both which pairs formed and
// their order.
std::vector<std::vector<std::string>> pairedNames(dvk::PairedSequenceContainer& pairs) {
  std::vector<std::vector<std::string>> result;
  for (unsigned int i = 0; i < pairs.get_nb_pair(); ++i)
    result.push_back(pairs.get_pair(i)->getSequencesNames());
  return result;
}

TEST(PairedSequenceContainer, NamesPairUpToTheirLastUnderscore) {
  struct Case { std::string first, second; bool pair; };
  // The part before the last underscore must match and be non-empty. a_b_1 and a_c_1 differ in it,
  // _1 leaves it empty, and names with no underscore never pair, not even equal ones.
  const Case cases[] = {{"x_1", "x_2", true},    {"a_b_1", "a_b_2", true},
                        {"a_b_1", "a_c_1", false}, {"_1", "_2", false},
                        {"x1", "x2", false},     {"", "", false},
                        {"x", "x", false},       {"ctg|sp|ind1|a_1", "ctg|sp|ind1|a_2", true}};
  bpp::PolymorphismSequenceContainer empty(&codons);
  // An empty source gives a container with no pairs whose isaPair can still be called.
  dvk::PairedSequenceContainer pairs(&empty, &codons, "", 0);
  for (const auto& c : cases)
    EXPECT_EQ(pairs.isaPair(c.first, c.second), c.pair) << c.first << " " << c.second;
}

TEST(PairedSequenceContainer, EachSequencePairsWithTheFirstLaterOneOfItsBase) {
  struct Case { std::vector<std::string> names; std::vector<std::vector<std::string>> pairs; };
  // In the first case x_2 ends one pair and starts another, with other names between them. Three
  // adjacent x names give only the first pair, and two names of different bases give none.
  const Case cases[] = {
      {{"x_1", "y_1", "x_2", "y_2", "x_3"}, {{"x_1", "x_2"}, {"y_1", "y_2"}, {"x_2", "x_3"}}},
      {{"x_1", "x_2", "y_1", "y_2"}, {{"x_1", "x_2"}, {"y_1", "y_2"}}},
      {{"x_1", "x_2", "x_3"}, {{"x_1", "x_2"}}},
      {{"x_1", "y_1"}, {}}};
  for (const auto& c : cases) {
    bpp::PolymorphismSequenceContainer source = containerOf(c.names);
    dvk::PairedSequenceContainer pairs(&source, &codons, "unused", 7);
    EXPECT_EQ(pairedNames(pairs), c.pairs) << c.names[0] << " ... " << c.names.back();
    // Pairing leaves the source's sequence count unchanged.
    EXPECT_EQ(source.getNumberOfSequences(), c.names.size());
  }
}

TEST(PairedSequenceContainer, PairsAreNamedAfterTheIndividual) {
  bpp::PolymorphismSequenceContainer source =
      containerOf({"ctg|sp|ind1|a_1", "ctg|sp|ind1|a_2"});
  dvk::PairedSequenceContainer pairs(&source, &codons, "", 0);
  ASSERT_EQ(pairs.get_nb_pair(), 1u);
  // For ctg|sp|ind1|a_1, the part before the last underscore splits at | into ctg, sp, ind1 and a.
  // The pair is named after the third field and carries the first three as general comments.
  EXPECT_EQ(pairs.get_pair_names(), std::vector<std::string>{"ind1"});
  EXPECT_EQ(pairs.get_pair(0)->getGeneralComments(),
            (std::vector<std::string>{"ctg", "sp", "ind1"}));
  EXPECT_EQ(pairs.get_pair(0)->getSequenceCount(0), 1u);
  EXPECT_EQ(pairs.get_pair(0)->getSequenceCount(1), 1u);
}

TEST(PairedSequenceContainer, WalksThePairsInOrder) {
  bpp::PolymorphismSequenceContainer source = containerOf({"a_1", "a_2", "b_1", "b_2"});
  dvk::PairedSequenceContainer pairs(&source, &codons, "", 0);
  // next_pair returns the pair at the cursor and then advances it. A failed call leaves the cursor
  // at 2, and reset_index_position brings it back to 0.
  EXPECT_EQ(pairs.get_current_position(), 0u);
  EXPECT_EQ(pairs.next_pair(), pairs.get_pair(0));
  EXPECT_EQ(pairs.get_current_position(), 1u);
  EXPECT_EQ(pairs.next_pair(), pairs.get_pair(1));
  EXPECT_EQ(pairs.get_current_position(), 2u);
  try {
    pairs.next_pair();
    ADD_FAILURE();
  } catch (const bpp::Exception& e) {
    EXPECT_STREQ(e.what(), "There is no more pair in the container");
  }
  EXPECT_EQ(pairs.get_current_position(), 2u);
  pairs.reset_index_position();
  EXPECT_EQ(pairs.next_pair(), pairs.get_pair(0));
}

TEST(PairedSequenceContainer, NoPairRaisesAtOnce) {
  bpp::PolymorphismSequenceContainer source = containerOf({"a_1", "b_1"});
  dvk::PairedSequenceContainer pairs(&source, &codons, "", 0);
  // With no pair, both ways of access throw, each with its own message.
  EXPECT_EQ(pairs.get_nb_pair(), 0u);
  try {
    pairs.next_pair();
    ADD_FAILURE();
  } catch (const bpp::Exception& e) {
    EXPECT_STREQ(e.what(), "There is no more pair in the container");
  }
  try {
    pairs.get_pair(0);
    ADD_FAILURE();
  } catch (const bpp::Exception& e) {
    EXPECT_STREQ(e.what(), "Requested pair doesn't exist the container");
  }
}

TEST(PairedSequenceContainer, AllelesCountedOverPairs) {
  // Pairs (A, A), (A, G), (G, G) at the third base, then a pair holding an N.
  bpp::PolymorphismSequenceContainer source = containerOf(
      {"p_1", "p_2", "q_1", "q_2", "r_1", "r_2", "s_1", "s_2"},
      {"AAA", "AAA", "AAA", "AAG", "AAG", "AAG", "AAA", "AAN"});
  dvk::PairedSequenceContainer pairs(&source, &codons, "", 0);
  ASSERT_EQ(pairs.get_nb_pair(), 4u);
  // The last argument 2 picks the third base. AAN is unresolved, so three pairs are typed. q is
  // the one heterozygous pair. A (code 0) is seen 3 times, twice in p and once in q, and G (code
  // 2) 3 times, once in q and twice in r.
  dvk::AlleleFrequency counts(&pairs, 0, 2, &codons, &nucleic);
  EXPECT_EQ(counts.get_nb_typed(), 3u);
  EXPECT_EQ(counts.get_nb_observed_heterozygosity(), 1u);
  EXPECT_EQ(counts.get_allele_1_code(), 0);
  EXPECT_EQ(counts.get_allele_1_occurence(), 3u);
  EXPECT_EQ(counts.get_allele_2_code(), 2);
  EXPECT_EQ(counts.get_allele_2_occurence(), 3u);
  EXPECT_EQ(counts.get_allele_2_rank(), 1u);
  EXPECT_TRUE(counts.is_bi_allelic());
  counts.determine_GC_frequencies();
  // The three G copies are the only G or C alleles typed.
  EXPECT_EQ(counts.get_GC_absolute_frequency(), 3);
  EXPECT_DOUBLE_EQ(counts.get_GC_relative_frequency(), 1.0);

  // The N makes the whole codon unresolved: the last pair is left out at every base.
  dvk::AlleleFrequency first(&pairs, 0, 0, &codons, &nucleic);
  // At the first base every typed allele is A: three pairs give six copies of one allele.
  EXPECT_EQ(first.get_nb_typed(), 3u);
  EXPECT_EQ(first.get_number_of_allele(), 1u);
  EXPECT_EQ(first.get_allele_1_occurence(), 6u);
}

TEST(PairedSequenceContainer, AlleleCountsOverPairsRejectABadPosition) {
  bpp::PolymorphismSequenceContainer source = containerOf({"p_1", "p_2"});
  dvk::PairedSequenceContainer pairs(&source, &codons, "", 0);
  // Base 3 is past the codon's last base. As the second call shows, the error only comes when a
  // pair is read, so a container with no pair accepts it.
  EXPECT_THROW(dvk::AlleleFrequency(&pairs, 0, 3, &codons, &nucleic), bpp::BadIntException);
  bpp::PolymorphismSequenceContainer lonely = containerOf({"p_1"});
  dvk::PairedSequenceContainer none(&lonely, &codons, "", 0);
  EXPECT_NO_THROW(dvk::AlleleFrequency(&none, 0, 3, &codons, &nucleic));
}

}  // namespace
