#include "harness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "translator.h"
#include "builtins.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string describe(int token, const scanner::TokenValue& v) {
  std::string name = scanner::p2_token_name(token);
  if (v.sym) return name + " " + static_cast<xlat2::Sym*>(v.sym)->name;
  if (token >= scanner::p2::CtrlChar && token <= scanner::p2::StrConst) return name + " " + v.text;
  return name;
}

}  // namespace

LexResult lex(const std::string& input, bool string_context) {
  LexResult r;
  MemStream c_out, messages;
  FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  if (input.empty()) in = fopen("/dev/null", "r");
  {
    xlat2::Translator t(c_out.f, messages.f);
    t.syms.predeclare();
    xlat2::bi_init(t.syms);
    t.syms.rename_on = true;
    t.syms.declaring = false;
    t.lexer.string_context = string_context;
    t.core.open_main(in, true, "test.pa");
    try {
      scanner::TokenValue v;
      while (int token = t.lexer.next_token(v)) r.tokens.push_back(describe(token, v));
    } catch (const scanner::FatalError& e) {
      r.fatal = e.what();
    }
    r.line = t.core.line();
  }
  r.c_out = c_out.take();
  r.messages = messages.take();
  return r;
}

std::string tokens(const std::string& input, bool string_context) {
  LexResult r = lex(input, string_context);
  std::string joined;
  for (const std::string& t : r.tokens) joined += (joined.empty() ? "" : " | ") + t;
  if (!r.fatal.empty()) joined += (joined.empty() ? "" : " | ") + std::string("FATAL ") + r.fatal;
  return joined;
}

RunResult run_xlat2(const std::vector<std::string>& args) {
  std::vector<std::string> storage{"xlat2"};
  storage.insert(storage.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  MemStream out, err;
  RunResult r;
  r.status = xlat2::xlat2_main(static_cast<int>(storage.size()), argv.data(), out.f, err.f);
  r.out = out.take();
  r.err = err.take();
  return r;
}

}  // namespace testing_support
