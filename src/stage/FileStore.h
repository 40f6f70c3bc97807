#pragma once

#include <string>

#include "stage/Device.h"

namespace solvane {

/// One file a record, readable by the owner only. A checksum tells a damaged file from a sound one.
class FileStore : public Store {
 public:
  explicit FileStore(std::string folder) : folder_(std::move(folder)) {}

  FormVars read(const std::string& name) const override;
  bool write(const std::string& name, const FormVars& record) override;

 private:
  std::string pathOf(const std::string& name) const;

  std::string folder_;
};

}  // namespace solvane
