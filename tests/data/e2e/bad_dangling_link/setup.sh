# The alignment file is a link to a file that does not exist.
ln -s missing.fasta aln.fasta
