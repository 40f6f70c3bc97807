#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "util/Number.h"

namespace solvane {

/// Named text values: the fields of a request, the variables of a reply, a record of the local store.
class FormVars {
 public:
  /// Text or a whole number, so that a form can be written as `{{"work_id", 7}, {"csv", csv}}`.
  struct Value {
    Value(std::string value) : text(std::move(value)) {}
    Value(std::string_view value) : text(value) {}
    Value(const char* value) : text(value) {}
    Value(std::integral auto value) : text(std::to_string(value)) {}
    std::string text;
  };

  FormVars() = default;
  FormVars(std::initializer_list<std::pair<std::string_view, Value>> fields);

  /// Nothing unless the body is name=value pairs joined by "&". An empty body is an empty set.
  static std::optional<FormVars> parse(std::string_view body);
  std::string encode() const;

  bool has(std::string_view key) const { return values_.contains(key); }
  /// The value as it stands; empty when missing.
  const std::string& get(std::string_view key) const;
  /// Free text, which travels inside a percent-encoding of its own.
  std::string text(std::string_view key) const;
  Number number(std::string_view key) const { return Number(get(key)); }

  void set(std::string_view key, Value value);
  void setText(std::string_view key, std::string_view text);
  void erase(std::string_view key);
  /// Sets every value of `other`.
  void merge(const FormVars& other);

  /// Lists number their keys ("id1", "name1", "id2", ...). This is one row, with the number taken off its keys.
  FormVars row(int number) const;
  void setRow(int number, const FormVars& row);

  bool empty() const { return values_.empty(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  bool operator==(const FormVars&) const = default;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace solvane
