#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "comshogi/Ban.h"
#include "solver/Position.h"
#include "solver/Work.h"

namespace solvane::server {

/// Why a position cannot be the start of a mate search.
enum class Flaw { None, Malformed, NoKing, DeadPiece, TwoPawns, AlreadyInCheck };

/// A sentence for the player.
std::string_view flawText(Flaw flaw);

/// For a position with the attacker to move.
Flaw flawOf(const Position& position);

struct PositionReading {
  Position position;  ///< With the attacker to move. Of no use unless there is no flaw.
  Flaw flaw = Flaw::None;
};

/// Reads a position string of 40 entries or of the older 39, with hand pieces in either form.
PositionReading readPosition(std::string_view csv);

/// Hand pieces are in kind form and the defender's king is piece 39. Equal positions give equal strings.
std::string csvOf(const Position& position);
Ban banOf(const Position& position);

inline constexpr std::string_view kBadLineText = "手順に、王手でない手か反則の手があります。";

/// The moves of the line; nothing unless each is a legal check or a legal answer to one.
std::optional<std::vector<Move>> readLine(Position position, const Line& line);
Line lineOf(std::span<const Move> moves);

/// A text that two position strings share just when they show the same position, whatever the piece numbers and the
/// form of the hand codes, mirrored or not. Empty for a malformed string.
std::string positionKey(std::string_view csv);

}  // namespace solvane::server
