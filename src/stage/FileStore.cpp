#include "stage/FileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "util/PrivateFiles.h"
#include "util/Text.h"

namespace solvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kRecordEnding = ".record";
/// How many damaged copies of one record are kept at most.
constexpr int kMostCopiesAside = 100;

/// FNV-1a.
std::string checksum(std::string_view text) {
  std::uint64_t hash = 0xCBF29CE484222325;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
  return std::to_string(hash);
}

std::string contentsOf(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), {}};
}

/// A record's file holds its form on one line and the form's checksum on the next. Nothing when it is damaged: a
/// byte changed or cut off, or the file missing.
std::optional<FormVars> recordIn(std::string_view contents) {
  const std::size_t bodyEnd = contents.find('\n');
  if (bodyEnd == std::string_view::npos) return std::nullopt;
  const std::string_view body = contents.substr(0, bodyEnd);
  if (contents.substr(bodyEnd + 1) != checksum(body) + "\n") return std::nullopt;
  return FormVars::parse(body);
}

/// Records only: a folder or a link that bears such a name is no record and is left as it is.
bool isRecord(const fs::directory_entry& entry) {
  std::error_code error;
  return entry.symlink_status(error).type() == fs::file_type::regular && entry.path().extension() == kRecordEnding;
}

std::string reasonOf(int error) { return std::generic_category().message(error); }

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) ::close(number_);
  }

  bool isOpen() const { return number_ >= 0; }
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

FileStore::FileStore(fs::path folder, std::ostream& log) : folder_(std::move(folder)), log_(log) {
  requireOwnersAlone(folder_);
  makePrivateFolder(folder_);
  std::vector<fs::path> records;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    requireOwnersAlone(entry.path());
    if (isRecord(entry)) records.push_back(entry.path());
  }
  for (const fs::path& record : records) {
    makePrivateFile(record, IfMissing::Leave);
    if (!recordIn(contentsOf(record))) setAside(record);
  }
}

fs::path FileStore::pathOf(const std::string& name) const {
  return folder_ / (percentEncode(name) + std::string(kRecordEnding));
}

FormVars FileStore::read(const std::string& name) const {
  return recordIn(contentsOf(pathOf(name))).value_or(FormVars{});
}

/// A second name first, so that the damaged copy is never lost and never takes another's name.
void FileStore::setAside(const fs::path& record) const {
  int error = 0;
  for (int copy = 1; copy <= kMostCopiesAside; ++copy) {
    fs::path aside = record;
    aside += copy == 1 ? ".damaged" : ".damaged-" + std::to_string(copy);
    if (::link(record.c_str(), aside.c_str()) == 0) {
      ::unlink(record.c_str());
      log_ << "solvane: " << record.string() << " is damaged; it is kept as " << aside.filename().string()
           << ", and the record starts anew\n";
      return;
    }
    error = errno;
    if (error != EEXIST) break;
  }
  log_ << "solvane: " << record.string() << " is damaged, and cannot be kept aside: " << reasonOf(error) << '\n';
}

bool FileStore::write(const std::string& name, const FormVars& record) {
  try {
    makePrivateFolder(folder_);
  } catch (const PathTrouble& trouble) {
    return refuse(trouble.path, trouble.reason);
  }

  // The record is whole and on the disk before it takes the old one's name.
  const std::string body = record.encode();
  const fs::path path = pathOf(name);
  fs::path draft = path;
  draft += ".new";
  const Descriptor file(::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (!file.isOpen()) return refuse(draft, reasonOf(errno));
  if (!file.writeAll(body + "\n" + checksum(body) + "\n") || !file.sync() ||
      ::rename(draft.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(draft.c_str());
    return refuse(path, reasonOf(error));
  }
  const Descriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return (folder.isOpen() && folder.sync()) || refuse(folder_, reasonOf(errno));
}

bool FileStore::refuse(const fs::path& path, const std::string& reason) const {
  log_ << "solvane: cannot keep " << path.string() << ": " << reason << '\n';
  return false;
}

}  // namespace solvane
