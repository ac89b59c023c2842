// ostrel-check: re-checks saved project files from the command line (see record_check.h).
#include <cstdio>
#include <string>
#include <vector>

#include "record_check.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string out, err;
  const int status = ostrel::check::run(arguments, out, err);
  std::fwrite(out.data(), 1, out.size(), stdout);
  std::fwrite(err.data(), 1, err.size(), stderr);
  return status;
}
