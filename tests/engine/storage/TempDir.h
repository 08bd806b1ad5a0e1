/*
 * Ties a directory's life to a TempDir object: the constructor makes it, file() builds paths
 * inside it, spit and slurp exchange raw bytes with those paths, and names() shows what the code
 * under test left behind.
 */
#pragma once
// A fresh directory per test, removed afterwards, with whole-file helpers.
#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace storagetest {

class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the six X's in place, so this must be a writable array.
    char pattern[] = "/tmp/fb-storage-XXXXXX";
    path_ = ::mkdtemp(pattern);
  }
  ~TempDir() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

  /// Names in the directory, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    if (DIR* d = ::opendir(path_.c_str())) {
      while (const dirent* e = ::readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") out.push_back(e->d_name);
      ::closedir(d);
    }
    // readdir gives no fixed order, and tests compare the whole list.
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace storagetest
