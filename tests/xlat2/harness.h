// Test helpers for pass two: run the lexer or the whole translator in process, with memory
// streams in place of the console and files in a private temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "test_files.h"

namespace testing_support {

struct LexResult {
  std::vector<std::string> tokens;  // "Name" or "Name text" (constants, names, reserved words)
  std::string c_out;                // what the scanner wrote into the C output
  std::string messages;             // progress lines and diagnostics
  std::string fatal;                // the fatal diagnostic, if the run ended with one
  int line = 0;                     // line counter when the scan ended
};

// Scans `input` to the end with pass two's lexer, the predefined names entered and
// declaration mode off (names classify as the symbol table knows them).
LexResult lex(const std::string& input, bool string_context = false);

// The tokens of `input`, joined by " | ".
std::string tokens(const std::string& input, bool string_context = false);

struct RunResult {
  int status = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs xlat2 in process with the given arguments (not counting the program name).
RunResult run_xlat2(const std::vector<std::string>& args);


}  // namespace testing_support
