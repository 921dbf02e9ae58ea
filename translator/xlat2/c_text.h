// The C text of an expression.  Operator chains such as "a and b and c" wrap the text built
// so far on both sides, once per operator; putting text in front of a string copies all of it,
// so a long chain would take time quadratic in its length.  CText keeps what is put in front
// reversed in a second string and joins the two only when the text is read, so every piece
// added costs its own length.
#pragma once

#include <string>
#include <string_view>

namespace xlat2 {

class CText {
 public:
  CText() = default;
  explicit CText(std::string s) : body_(std::move(s)) {}

  CText& operator=(std::string s) {
    body_ = std::move(s);
    front_.clear();
    return *this;
  }

  CText& prepend(std::string_view s) {
    front_.append(s.rbegin(), s.rend());
    return *this;
  }
  CText& append(std::string_view s) {
    body_.append(s);
    return *this;
  }
  CText& append(const CText& t) { return append(std::string_view(t.str())); }

  const std::string& str() const {
    if (!front_.empty()) {
      std::string joined(front_.rbegin(), front_.rend());
      joined += body_;
      body_ = std::move(joined);
      front_.clear();
    }
    return body_;
  }
  operator const std::string&() const { return str(); }
  const char* c_str() const { return str().c_str(); }
  bool empty() const { return front_.empty() && body_.empty(); }

 private:
  mutable std::string body_;   // the text, less what waits in front_
  mutable std::string front_;  // text put in front since the last read, last piece first, reversed
};

inline std::string operator+(const char* a, const CText& b) { return a + b.str(); }
inline std::string operator+(const std::string& a, const CText& b) { return a + b.str(); }
inline std::string operator+(std::string&& a, const CText& b) { return std::move(a) + b.str(); }
inline std::string operator+(const CText& a, const char* b) { return a.str() + b; }
inline std::string operator+(const CText& a, const std::string& b) { return a.str() + b; }

}  // namespace xlat2
