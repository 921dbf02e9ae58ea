// Files for tests: a private temporary folder that is the current directory while it lives,
// whole-file reading and writing, golden-file comparison and a memory stream.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void spill(const std::filesystem::path& p, const std::string& text) {
  std::ofstream f(p, std::ios::binary);
  f << text;
}

class TempDir {
 public:
  TempDir() {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tp3c-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    saved_cwd_ = fs::current_path();
    fs::current_path(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::current_path(saved_cwd_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& text) const { spill(path_ / name, text); }
  std::string read(const std::string& name) const { return slurp(path_ / name); }

 private:
  std::filesystem::path path_;
  std::filesystem::path saved_cwd_;
};

// Removes the translators' running line count ("  %6d\r" and "I %6d\r").
inline std::string without_progress(const std::string& text) {
  static const std::regex progress("(  |I )[ 0-9]{6}\r");
  return std::regex_replace(text, progress, "");
}

// Golden-file comparison: UPDATE_GOLDEN=1 in the environment rewrites the expected file
// instead, for review with git diff.
inline void expect_same(const std::filesystem::path& expected_path, const std::string& actual,
                        const std::string& input) {
  if (std::getenv("UPDATE_GOLDEN")) {
    spill(expected_path, actual);
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(expected_path)) << "missing " << expected_path;
  EXPECT_EQ(slurp(expected_path), actual) << "input:\n" << input;
}

// A memory stream whose text is read back after closing.
struct MemStream {
  char* data = nullptr;
  size_t size = 0;
  FILE* f = open_memstream(&data, &size);
  std::string take() {
    if (f) fclose(f);
    f = nullptr;
    std::string s(data ? data : "", size);
    free(data);
    data = nullptr;
    return s;
  }
  ~MemStream() {
    if (f) fclose(f);
    free(data);
  }
};

}  // namespace testing_support
