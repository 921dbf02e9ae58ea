// The passes' diagnostics in the form a user of xlat reads: each one at the line and column
// of the user's own source (the program or an include file), in words, with the line and a
// caret under the column:
//
//   prog.pas:4:9: error: ';' expected
//       4 |   i := 1
//         |         ^
//
// The passes keep their own message formats; these functions translate them.  docs/messages.md
// describes the form, the words and the line map that takes pass two's lines back to the source.
#pragma once

#include <filesystem>
#include <string>

namespace diagnostics {

// Pass one's diagnostics (its standard error, read with -m) for the program in `dir`.  With
// `verbose`, each message is followed by pass one's own line (the whole "expecting:" list).
// A syntax error of a run that `succeeded` is in the text after the program's final "."
// (which is ignored): a warning.
std::string from_pass_one(const std::string& messages, const std::filesystem::path& dir, bool verbose,
                          bool succeeded);

// Pass two's standard output: its ERROR and WARNING lines, which name a line of pass one's
// output, are reported at the source line the line map (NAME.map beside it) gives; other lines
// stay as they are.
std::string from_pass_two(const std::string& messages, const std::filesystem::path& dir, bool verbose);

}  // namespace diagnostics
