# A directory where the DFEa file, the first result, should be written.
mkdir Quorlin_SFS_DFEa
