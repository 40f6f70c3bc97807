#pragma once

#include <filesystem>
#include <iostream>
#include <string>

#include "stage/Device.h"

namespace solvane {

/// One file a record, in a folder that only the owner can open, readable by the owner only. A checksum tells a damaged
/// file from a sound one.
class FileStore : public Store {
 public:
  /// Closes the folder and its records to other users, also those that others could read. One that another user owns
  /// or can write to could hold a planted session key, so it throws a std::runtime_error that names it, as it does
  /// for a folder that cannot be made or closed. A damaged record is set aside under a name of its own, so that the
  /// new one does not take its place, and `log` is told which it is; so is the reason of every write that fails.
  explicit FileStore(std::filesystem::path folder, std::ostream& log = std::cerr);

  FormVars read(const std::string& name) const override;
  bool write(const std::string& name, const FormVars& record) override;

 private:
  std::filesystem::path pathOf(const std::string& name) const;
  void setAside(const std::filesystem::path& record) const;
  bool refuse(const std::filesystem::path& path, const std::string& reason) const;

  std::filesystem::path folder_;
  std::ostream& log_;
};

}  // namespace solvane
