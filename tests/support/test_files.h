// Files for tests: a private temporary folder that is the current directory while it lives,
// whole-file reading and writing, and a memory stream whose text is read back.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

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
