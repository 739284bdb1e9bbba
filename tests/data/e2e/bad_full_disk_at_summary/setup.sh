# The summary leads to /dev/full: it opens, but nothing can be written to it.
ln -s /dev/full Quorlin_Summary
