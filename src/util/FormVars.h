#pragma once

#include <concepts>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "util/Number.h"

namespace solvane {

/// Named text values: the fields of a request, the variables of a reply, a record of the local store. They keep the
/// order in which they were first set, and a request goes out in that order; a reply is read by name.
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

  bool has(std::string_view key) const { return index_.contains(key); }
  /// The value as it stands; empty when missing.
  const std::string& get(std::string_view key) const;
  /// Free text, which travels inside a percent-encoding of its own.
  std::string text(std::string_view key) const;
  Number number(std::string_view key) const { return Number(get(key)); }

  /// A new key goes last; a key that is there keeps its place.
  void set(std::string_view key, Value value);
  void setText(std::string_view key, std::string_view text);
  void erase(std::string_view key);
  /// Sets every value of `other`, in its order.
  void merge(const FormVars& other);

  /// Lists number their keys ("id1", "name1", "id2", ...). This is one row, with the number taken off its keys.
  FormVars row(int number) const;
  void setRow(int number, const FormVars& row);

  bool empty() const { return values_.empty(); }
  auto begin() const { return values_.begin(); }
  auto end() const { return values_.end(); }
  /// The same values under the same names, in whatever order.
  bool operator==(const FormVars& other) const;

 private:
  std::vector<std::pair<std::string, std::string>> values_;
  /// Where each key stands in `values_`.
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace solvane
