#pragma once

#include <string>

#include "stage/Device.h"

namespace solvane {

/// One file a record, in a folder that only the owner can open, readable by the owner only. A checksum tells a damaged
/// file from a sound one.
class FileStore : public Store {
 public:
  /// Closes the folder and its records to other users, also those that others could read. One that another user owns
  /// or can write to could hold a planted session key, so it throws a std::runtime_error that names it, as it does
  /// for a folder that cannot be made or closed.
  explicit FileStore(std::string folder);

  FormVars read(const std::string& name) const override;
  bool write(const std::string& name, const FormVars& record) override;

 private:
  std::string pathOf(const std::string& name) const;

  std::string folder_;
};

}  // namespace solvane
