#!/usr/bin/env python3
"""Writes a synthetic alignment of protein-coding sequences for the benchmarks.

Records are named Contig_NNNNNN|Species|Individual|Allele: a focal species
SpeciesA and an outgroup SpeciesB, two alleles per individual, the records of
one contig consecutive and of one length, sequences wrapped at 60 letters.

Each contig is an ancestral reading frame of 100 to 1000 sense codons. The
outgroup carries fixed differences from it (point changes, a non-synonymous
one kept with chance --omega). Each species gets SNPs of neutral-like
frequencies (derived count k drawn with weight 1/k, so many singletons and a
few common ones), non-synonymous ones kept less often the commoner they are.
A little noise follows: codon-aligned gap runs, N letters, stop codons within
20 codons of an end, and rarely one in the middle of a record (the tool drops
such a contig). Contigs are written whole until the file reaches --size-mb.

The same arguments give the same bytes. Python 3 standard library only.
"""

import argparse
import itertools
import math
import random
import sys

BASES = "TCAG"
# Standard genetic code, codons in TCAG order.
CODE = "FFLLSSSSYY**CC*WLLLLPPPPHHQQRRRRIIIMTTTTNNKKSSRRVVVVAAAADDEEGGGG"
AMINO = {"".join(c): aa for c, aa in zip(itertools.product(BASES, repeat=3), CODE)}
SENSE = [c for c, aa in AMINO.items() if aa != "*"]
STOPS = [c for c, aa in AMINO.items() if aa == "*"]
# For each sense codon, its point mutants that are sense codons, with a flag
# telling whether the change is synonymous.
MUTANTS = {
    c: [(m, AMINO[m] == AMINO[c])
        for m in (c[:i] + b + c[i + 1:] for i in range(3) for b in BASES if b != c[i])
        if AMINO[m] != "*"]
    for c in SENSE
}
END_ZONE = 20  # codons at each end where a stop codon is trimmed, not fatal


def poisson(rng, lam):
    """A Poisson draw: multiplication method, normal approximation above 30."""
    if lam >= 30:
        return max(0, round(rng.gauss(lam, math.sqrt(lam))))
    limit, k, p = math.exp(-lam), 0, rng.random()
    while p > limit:
        k, p = k + 1, p * rng.random()
    return k


def point_change(rng, codon, keep_nonsyn):
    """A point mutant of codon, or None when a non-synonymous one is rejected."""
    mutant, synonymous = rng.choice(MUTANTS[codon])
    return mutant if synonymous or rng.random() < keep_nonsyn else None


def add_snps(rng, haps, theta, omega):
    """Throws SNPs on the haplotypes (lists of codons, all alike), in place."""
    n = len(haps)
    if n < 2:
        return
    ncod = len(haps[0])
    harmonic = sum(1 / k for k in range(1, n))
    count_weights = list(itertools.accumulate(1 / k for k in range(1, n)))
    used = set()
    for _ in range(poisson(rng, theta * 3 * ncod * harmonic)):
        c = rng.randrange(ncod)
        if c in used:
            continue
        k = rng.choices(range(1, n), cum_weights=count_weights)[0]
        mutant = point_change(rng, haps[0][c], omega / math.sqrt(k))
        if mutant is None:
            continue
        used.add(c)
        for h in rng.sample(range(n), k):
            haps[h][c] = mutant


def add_noise(rng, codons, cfg):
    """Gaps, N letters and stop codons in one record, in place."""
    ncod = len(codons)
    if rng.random() < cfg.gap_rate:
        start = rng.randrange(ncod)
        run = min(rng.randint(1, 8), ncod - start)
        codons[start:start + run] = ["---"] * run
    if rng.random() < cfg.n_rate:
        for _ in range(rng.randint(1, 3)):
            c, i = rng.randrange(ncod), rng.randrange(3)
            codons[c] = codons[c][:i] + "N" + codons[c][i + 1:]
    if rng.random() < cfg.end_stop_rate:
        offset = rng.randrange(min(END_ZONE, ncod))
        codons[offset if rng.random() < 0.5 else ncod - 1 - offset] = rng.choice(STOPS)
    if ncod > 2 * END_ZONE and rng.random() < cfg.core_stop_rate:
        codons[rng.randrange(END_ZONE, ncod - END_ZONE)] = rng.choice(STOPS)


def contig_text(rng, index, cfg):
    """All records of contig number index as one string."""
    ncod = rng.randint(cfg.min_codons, cfg.max_codons)
    ancestor = rng.choices(SENSE, k=ncod)
    outgroup_root = list(ancestor)
    for _ in range(poisson(rng, cfg.divergence * 3 * ncod)):
        c = rng.randrange(ncod)
        mutant = point_change(rng, outgroup_root[c], cfg.omega)
        if mutant is not None:
            outgroup_root[c] = mutant
    parts = []
    for species, letter, individuals, root in (
            ("SpeciesA", "A", cfg.ingroup, ancestor),
            ("SpeciesB", "B", cfg.outgroup, outgroup_root)):
        haps = [list(root) for _ in range(2 * individuals)]
        add_snps(rng, haps, cfg.theta, cfg.omega)
        width = max(2, len(str(individuals)))
        for h, codons in enumerate(haps):
            add_noise(rng, codons, cfg)
            seq = "".join(codons)
            parts.append(">Contig_%06d|%s|Ind%s_%0*d|%d\n" % (
                index, species, letter, width, h // 2 + 1, h % 2 + 1))
            parts.append("\n".join(seq[i:i + 60] for i in range(0, len(seq), 60)))
            parts.append("\n")
    return "".join(parts)


# The options beside the size: name, type, default value, meaning.
OPTIONS = (
    ("--seed", int, 1, "random seed"),
    ("--ingroup", int, 10, "SpeciesA individuals"),
    ("--outgroup", int, 2, "SpeciesB individuals"),
    ("--min-codons", int, 100, "shortest contig, in codons"),
    ("--max-codons", int, 1000, "longest contig, in codons"),
    ("--theta", float, 0.01, "diversity per site inside each species"),
    ("--divergence", float, 0.05, "changes proposed per site on the outgroup lineage"),
    ("--omega", float, 0.25, "chance that a non-synonymous change is kept"),
    ("--gap-rate", float, 0.05, "chance per record of a gap run of 1 to 8 codons"),
    ("--n-rate", float, 0.05, "chance per record of 1 to 3 N letters"),
    ("--end-stop-rate", float, 0.02, "chance per record of a stop codon near an end"),
    ("--core-stop-rate", float, 0.002, "chance per record of a stop codon away from the ends"),
)


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0],
                                formatter_class=argparse.ArgumentDefaultsHelpFormatter)
    p.add_argument("size_mb", type=float, help="size to reach, in MB (10^6 bytes)")
    p.add_argument("-o", "--out", default="-", help="output file, - for standard output")
    for name, kind, default, meaning in OPTIONS:
        p.add_argument(name, type=kind, default=default, help=meaning)
    cfg = p.parse_args()
    if cfg.size_mb <= 0 or cfg.ingroup < 1 or cfg.outgroup < 0 \
            or not 1 <= cfg.min_codons <= cfg.max_codons:
        p.error("need a positive size, at least one ingroup individual and "
                "1 <= --min-codons <= --max-codons")

    rng = random.Random(cfg.seed)
    target = int(cfg.size_mb * 1e6)
    written = 0
    out = sys.stdout if cfg.out == "-" else open(cfg.out, "w", encoding="ascii", newline="\n")
    with out:
        for index in itertools.count(1):
            if written >= target:
                break
            text = contig_text(rng, index, cfg)
            out.write(text)
            written += len(text)


if __name__ == "__main__":
    main()
