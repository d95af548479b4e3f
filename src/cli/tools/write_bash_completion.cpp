// Writes the bash completion of mervox-cli to the file named by its argument.
#include <cstdio>
#include <fstream>

#include "cli/bash_completion.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_bash_completion FILE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << mervox::cli::bashCompletion();
  out.close();
  if (!out) {
    std::fprintf(stderr, "write_bash_completion: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
