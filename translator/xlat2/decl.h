// C declarations of symbols: typedefs, variables, parameters and typed constants, with
// declarators built from the Pascal type chain.
#pragma once

#include <string>

#include "symtab.h"

namespace xlat2 {

class Translator;

class DeclWriter {
 public:
  explicit DeclWriter(Translator& x) : x_(x) {}

  // Writes the declaration of one symbol to the C output.
  void write(Sym* sym);
  // The C base type, a blank and the declarator of `sym`.
  std::string text(Sym* sym);
  // The number of elements an index type gives an array dimension.
  std::string dim_text(Sym* index);

 private:
  Translator& x_;
  int depth_ = 0;            // active write() calls
  int interm_counter_ = 0;   // numbers INTERM_REC and INTERM_ENUM names
};

}  // namespace xlat2
