# A directory where the option file should be: it opens but cannot be read.
mkdir options
