#include "lexer_base.h"

#include <algorithm>
#include <filesystem>

namespace scanner {

namespace {

namespace fs = std::filesystem;

// The file that an include name stands for, as on the case-blind system the programs come
// from: the name itself when it exists; else, part by part ("\" separating folders too), the
// part as written or the one entry of its folder whose name matches it without regard to
// case.  The name unchanged when that finds nothing (or more than one).
std::string case_blind(const std::string& name) {
  std::error_code ec;
  if (name.empty() || fs::exists(name, ec)) return name;
  std::string slashed = name;
  std::replace(slashed.begin(), slashed.end(), '\\', '/');
  const fs::path path(slashed);
  fs::path found = path.root_path();
  for (const fs::path& part : path.relative_path()) {
    if (fs::exists(found / part, ec)) {
      found /= part;
      continue;
    }
    const std::string want = lower_case(part.string());
    fs::path match;
    int matches = 0;
    for (const fs::directory_entry& e : fs::directory_iterator(found.empty() ? fs::path(".") : found, ec)) {
      if (lower_case(e.path().filename().string()) != want) continue;
      match = e.path().filename();
      ++matches;
    }
    if (matches != 1) return name;
    found /= match;
  }
  return found.string();
}

}  // namespace

std::string LexerBase::read_literal(std::vector<bool>& doubled) {
  std::string chars;
  doubled.clear();
  for (;;) {
    int c = read_char();
    if (c == 0) fatal("Unexpected end of input");
    if (c == '\'') {
      int next = read_char();
      if (next != '\'') {
        if (next) unread_char(next);
        break;
      }
      chars += '\'';
      doubled.resize(chars.size(), false);
      doubled.back() = true;
      continue;
    }
    chars += static_cast<char>(c);
  }
  doubled.resize(chars.size(), false);
  return chars;
}

std::string LexerBase::read_inline() {
  std::string text;
  int depth = 0;
  for (;;) {
    int c = read_char();
    if (c == 0) fatal("Unexpected end of input");
    if (c == ')') {
      if (depth <= 0) return text;
      --depth;
    } else if (c == '(') {
      ++depth;
    }
    text += static_cast<char>(c);
  }
}

bool LexerBase::period_starts_range() {
  std::string& text = core_.token_text();
  if (text.empty() || text.back() != '.') return false;
  int next = read_char();
  if (next) unread_char(next);
  if (next != '.') return false;
  unread_char('.');
  text.pop_back();
  return true;
}

uint16_t LexerBase::hex_value(const std::string& text) {
  uint16_t value = 0;
  for (char c : text.substr(1)) {
    int digit = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    value = static_cast<uint16_t>((value << 4) + digit);
  }
  return value;
}

void LexerBase::open_include(const std::string& in_name, const std::string& out_name,
                             const std::string& no_input, const std::string& no_output) {
  FILE* in = fopen(case_blind(in_name).c_str(), "r");
  if (!in) fatal(no_input);
  // An output name equal to the input name would empty the file being read: refuse it.
  FILE* out = out_name == in_name ? nullptr : fopen(out_name.c_str(), "w");
  if (!out) {
    fclose(in);
    fatal(no_output);
  }
  large_buffer(out);
  core_.push_include(in, out, in_name);
}

}  // namespace scanner
