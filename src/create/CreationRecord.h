#pragma once

#include <array>
#include <string>

#include "util/FormVars.h"

namespace solvane {

inline constexpr int kPreTagCount = 4;

/// The position of a new creation: the defender's king on 5一, and all other pieces in the defender's hand.
inline constexpr auto DEFAULT_CSV =
    "0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_"
    "0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_0011_5111_0011_";

/// A tag that the author proposes for the work. Id 0 is an empty slot.
struct PreTag {
  int id = 0;
  std::string name;
};

/// The three texts of a creation, which are always saved together.
struct CreationTexts {
  std::string name;
  std::string comment;
  std::string pre_description;

  bool operator==(const CreationTexts&) const = default;
};

/// One creation of the user, as the list reply tells it. What the reply lacks is empty.
struct CreationRecord : CreationTexts {
  enum Status { Unsent, Sent, Accepted, Acknowledged };

  /// The values of `same_check` once the check is done.
  static constexpr auto kNoTwin = "1";
  static constexpr auto kTwinFound = "2";

  /// From one row of the list reply.
  static CreationRecord read(const FormVars& row);

  /// Numbered for each user, from 1.
  std::string id;
  /// The reviewer's word to the author. It also carries codes, each a blank and a letter.
  std::string message;
  std::string upymd;
  std::string okflg;
  /// Always with the second king.
  std::string csv;

  std::string tume_check;
  std::string same_check;
  std::string yodume_check;
  std::string author_str;
  std::string tume_str;
  std::string same_str;
  std::string yodume_str;

  /// The creator's solution, and whether it is registered as finished.
  std::string answer_csv;
  std::string finish_flg;

  std::string hope_priority;
  std::string user_reject;
  std::array<PreTag, kPreTagCount> pre_tags;
  std::string fesng;

  Status status() const;
  void setStatus(Status status) { okflg = std::to_string(status); }
  bool hasMessage() const;
  /// Whether the creation is accepted and its message carries one of these code letters.
  bool isAcceptedWith(std::string_view codeLetters) const;
  /// Takes a new position, and drops all that held for the old one only.
  void replacePosition(std::string position);
};

}  // namespace solvane
