// quindle-bin: the program behind the `quindle` command.
#include <iostream>

#include "session.h"

int main(int argc, char **argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return quindle::quindleMain(args, std::cout, std::cerr);
}
