#include "script.h"

#include <cctype>
#include <charconv>
#include <string>

namespace pc {

namespace {

struct NamedKey {
  std::string_view name;
  uint8_t scan;
};
constexpr NamedKey kNamedKeys[] = {
    {"Enter", scan::kEnter}, {"Esc", scan::kEsc},     {"Bksp", scan::kBackspace},
    {"Tab", scan::kTab},     {"Left", scan::kLeft},   {"Right", scan::kRight},
    {"Up", scan::kUp},       {"Down", scan::kDown},   {"Home", scan::kHome},
    {"End", scan::kEnd},     {"Ins", scan::kInsert},  {"Del", scan::kDelete},
    {"PgUp", scan::kPageUp}, {"PgDn", scan::kPageDown},
};

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

ScriptItem keys(KeyStroke k) { return ScriptItem{false, std::move(k)}; }

ScriptItem named_item(std::string_view name) {
  const std::string shown = "<" + std::string(name) + ">";
  if (same_name(name, "screen")) return ScriptItem{true, {}};
  if (same_name(name, "Break")) return keys(key_with(scan::kBreak, kCtrlFlag));
  for (const NamedKey& k : kNamedKeys)
    if (same_name(name, k.name)) return keys(key_with(k.scan));
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && end == name.data() + name.size() && n >= 1 && n <= 10)
      return keys(key_with(static_cast<uint8_t>(scan::kF1 + n - 1)));
  }
  for (std::string_view raw : {"down:", "up:"}) {
    if (name.size() <= raw.size() || !same_name(name.substr(0, raw.size()), raw)) continue;
    std::string_view hex = name.substr(raw.size());
    unsigned code = 0;
    auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), code, 16);
    if (ec != std::errc() || end != hex.data() + hex.size() || code == 0 || code > 0x7F)
      throw ScriptError(shown + " needs a scan code from 01 to 7F in hexadecimal");
    uint8_t byte = static_cast<uint8_t>(raw == "up:" ? code | scan::kRelease : code);
    return keys(KeyStroke{byte});
  }
  throw ScriptError("unknown key " + shown + " (write << for a '<')");
}

}  // namespace

std::vector<ScriptItem> parse_script_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::vector<ScriptItem> items;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (c == '<') {
      if (i + 1 < line.size() && line[i + 1] == '<') {
        items.push_back(keys(typed_char('<')));
        ++i;
        continue;
      }
      size_t close = line.find('>', i);
      if (close == std::string_view::npos)
        throw ScriptError("'<' without '>' (write << for a '<')");
      items.push_back(named_item(line.substr(i + 1, close - i - 1)));
      i = close;
      continue;
    }
    KeyStroke k = (c == '\t' || (c >= 0x20 && c < 0x7F)) ? typed_char(c) : KeyStroke{};
    if (k.empty())
      throw ScriptError("character code " + std::to_string(static_cast<unsigned char>(c)) +
                        " is not a key; name keys such as <Enter>");
    items.push_back(keys(std::move(k)));
  }
  return items;
}

std::string screen_dump(const Screen& screen) { return screen.text() + std::string(80, '-') + "\n"; }

bool ScriptFrontend::next_item(ScriptItem& item) {
  std::string line;
  while (pending_.empty()) {
    if (!std::getline(in_, line)) return false;
    ++line_;
    try {
      for (ScriptItem& i : parse_script_line(line)) pending_.push_back(std::move(i));
    } catch (const ScriptError& e) {
      throw ScriptError("key script line " + std::to_string(line_) + ": " + e.what());
    }
  }
  item = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

void ScriptFrontend::next_key(Pc& pc) {
  ScriptItem item;
  for (;;) {
    if (!next_item(item)) {
      out_ << screen_dump(pc.screen()) << std::flush;
      throw ProgramEnd{kInputEndedStatus};
    }
    if (!item.show_screen) break;
    out_ << screen_dump(pc.screen());
  }
  pc.keystroke(item.keys);
}

void ScriptFrontend::beep() { out_ << '\a'; }

void ScriptFrontend::finish(const Pc& pc) {
  for (const ScriptItem& item : pending_)
    if (item.show_screen) out_ << screen_dump(pc.screen());
  pending_.clear();
  out_ << std::flush;
}

}  // namespace pc
