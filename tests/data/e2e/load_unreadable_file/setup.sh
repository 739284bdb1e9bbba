# A directory where the alignment file should be: it exists but cannot be read.
mkdir aln.fasta
