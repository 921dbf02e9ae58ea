#include <csignal>
#include <cstdio>

#include "large_pages.h"
#include "translator.h"

// Ended by a signal, xlat1 removes its temporary files and then ends as the signal asks.
extern "C" void remove_temporaries_and_end(int sig) {
  xlat1::remove_temporary_files();
  signal(sig, SIG_DFL);
  raise(sig);
}

int main(int argc, char** argv) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, remove_temporaries_and_end);
  scanner::large_pages_start();
  return xlat1::xlat1_main(argc, argv, stdout, stderr);
}
