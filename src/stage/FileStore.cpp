#include "stage/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "util/PrivateFiles.h"
#include "util/Text.h"

namespace solvane {
namespace {

/// FNV-1a.
std::string checksum(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
  return std::to_string(hash);
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  bool writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t written = ::write(number_, bytes.data(), bytes.size());
      if (written <= 0) return false;
      bytes.remove_prefix(written);
    }
    return true;
  }
  bool sync() const { return ::fsync(number_) == 0; }

 private:
  int number_;
};

}  // namespace

FileStore::FileStore(std::string folder) : folder_(std::move(folder)) {
  requireOwnersAlone(folder_);
  makePrivateFolder(folder_);
  std::error_code error;
  for (const auto& file : std::filesystem::directory_iterator(folder_, error)) {
    requireOwnersAlone(file.path());
    makePrivateFile(file.path(), IfMissing::Leave);
  }
}

std::string FileStore::pathOf(const std::string& name) const { return folder_ + "/" + percentEncode(name) + ".record"; }

FormVars FileStore::read(const std::string& name) const {
  std::ifstream file(pathOf(name));
  std::string body;
  std::string sum;
  if (!std::getline(file, body) || !std::getline(file, sum) || sum != checksum(body)) return {};
  return FormVars::parse(body).value_or(FormVars{});
}

bool FileStore::write(const std::string& name, const FormVars& record) {
  try {
    makePrivateFolder(folder_);
  } catch (const PathTrouble&) {
    return false;
  }

  // The record is whole and on the disk before it takes the old one's name.
  const std::string body = record.encode();
  const std::string draft = pathOf(name) + ".new";
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!file.writeAll(body + "\n" + checksum(body) + "\n") || !file.sync() ||
      ::rename(draft.c_str(), pathOf(name).c_str()) != 0) {
    ::unlink(draft.c_str());
    return false;
  }
  return Descriptor(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).sync();
}

}  // namespace solvane
