/*
 * Translates between position strings, the engine's Ban and the search's Position, and between
 * move strings and moves. Reading goes through readBan, then piece by piece through addPiece, and
 * ends with flawOf; csvOf goes the other way and banOf builds on it. Lines are read by replaying
 * them, so each code is matched against the moves of the position it is played in. positionKey
 * works on the Ban alone and does not look for flaws.
 */
#include "solver/PositionText.h"

#include <algorithm>

#include "comshogi/ShogiUtil.h"

namespace solvane::server {
namespace {

using namespace ShogiConst;

// Written for a king that is not on the board; other pieces found neither on the board nor in a
// hand get kOutOfPlay.
constexpr Xybn kSpareKing = "0811";
constexpr Xybn kOutOfPlay = "XX11";

std::optional<Ban> readBan(std::string_view csv) {
  return ShogiUtil::getBanByCsvAndTc(ShogiUtil::addGyoku(csv), TURN_CODE_SENTE);
}

/// False when no game could have the piece there.
bool addPiece(Position& position, const Koma& koma) {
  const Piece plain(static_cast<Side>(koma.b), static_cast<Kind>(koma.kkn));
  const bool promoted = koma.xybn.isPromoted();
  if (koma.isOnBoard()) {
    const Square square = squareAt(koma.xy());
    if (position.at(square) || (promoted && !plain.canPromote())) return false;
    // Position remembers one king square for each side, so a second king would overwrite the
    // first.
    if (plain.kind() == kKing && position.hasKing(plain.side())) return false;
    position.put(square, promoted ? plain.promoted() : plain);
  } else if (koma.isKomadai() && plain.kind() != kKing) {
    // A king in hand is passed over, as is a piece out of play. Hand could not count it: kind 8
    // would need a ninth byte in its 64 bits.
    if (promoted) return false;
    Hand hand = position.hand(plain.side());
    hand.add(plain.kind());
    position.setHand(plain.side(), hand);
  }
  return true;
}

/// The codes of one kind: the defender's pieces on the board, the attacker's, and then those in hand.
std::vector<Xybn> codesOf(const Position& position, Kind kind) {
  // The order matters, because csvOf gives the codes to piece numbers in turn. The defender's king
  // therefore gets the first king number.
  std::vector<Xybn> codes;
  for (Side side : {kDefender, kAttacker}) {
    for (Square square : position.pieces(side)) {
      const Piece piece = position.at(square);
      if (piece.kind() == kind) codes.emplace_back(xyOf(square), side, piece.isPromoted() ? NARI_NARI : NARI_FUNARI);
    }
  }
  // Hand::count has no byte for kings, so they must not reach the loop below.
  if (kind == kKing) return codes;
  for (Side side : {kAttacker, kDefender}) {
    codes.insert(codes.end(), position.hand(side).count(kind), Xybn(Xy::hand(kind), side, NARI_FUNARI));
  }
  return codes;
}

}  // namespace

std::string_view flawText(Flaw flaw) {
  switch (flaw) {
    case Flaw::None: return "";
    case Flaw::Malformed: return "局面が正しくありません。";
    case Flaw::NoKing: return "玉方の玉が盤上にありません。";
    case Flaw::DeadPiece: return "行き所のない駒があります。";
    case Flaw::TwoPawns: return "二歩になっています。";
    case Flaw::AlreadyInCheck: return "初形で玉に王手がかかっています。";
  }
  return "";
}

Flaw flawOf(const Position& position) {
  // This comes first because checkers finds nothing when there is no king, and the position would
  // pass as sound.
  if (!position.hasKing(kDefender)) return Flaw::NoKing;
  bool pawnSeen[2][BANX + 1] = {};
  for (Square square : position.occupied()) {
    const Piece piece = position.at(square);
    if (!kGeometry.livingSquares(piece).has(square)) return Flaw::DeadPiece;
    if (piece != Piece(piece.side(), kPawn)) continue;
    if (pawnSeen[piece.side()][fileOf(square)]) return Flaw::TwoPawns;
    pawnSeen[piece.side()][fileOf(square)] = true;
  }
  // Only the defender's king is tested. An attacker's king may start in check, and checks then
  // offers only moves that leave it out of check.
  return position.checkers(kDefender).empty() ? Flaw::None : Flaw::AlreadyInCheck;
}

PositionReading readPosition(std::string_view csv) {
  const auto ban = readBan(csv);
  if (!ban) return {.flaw = Flaw::Malformed};
  Position position;
  for (const Koma& koma : ban->pieces()) {
    if (!addPiece(position, koma)) return {.flaw = Flaw::Malformed};
  }
  return {position, flawOf(position)};
}

std::string csvOf(const Position& position) {
  std::string csv;
  // The inner loop advances kn, so each outer pass handles one run of piece numbers of the same
  // kind. With three silvers in the position, the first three silver numbers get their codes and
  // the fourth is marked out of play.
  for (int kn = 1; kn <= KOMA_COUNT;) {
    const auto kind = static_cast<Kind>(ShogiUtil::getKknByKn(kn));
    const std::vector<Xybn> codes = codesOf(position, kind);
    const Xybn unused = kind == kKing ? kSpareKing : kOutOfPlay;
    for (std::size_t i = 0; ShogiUtil::getKknByKn(kn) == kind; ++i, ++kn) {
      csv.append((i < codes.size() ? codes[i] : unused).view()).append("_");
    }
  }
  return csv;
}

Ban banOf(const Position& position) {
  // A string that the engine rejects makes value throw.
  return ShogiUtil::getBanByCsvAndTc(csvOf(position), ShogiUtil::getTcByB(position.turn())).value();
}

std::optional<std::vector<Move>> readLine(Position position, const Line& line) {
  std::vector<Move> moves;
  for (const std::string& code : line) {
    // The lookup must come before the position advances. An unknown code discards the whole line,
    // while an empty line gives an empty list.
    const auto move = position.find(code);
    if (!move) return std::nullopt;
    moves.push_back(*move);
    position = position.after(*move);
  }
  return moves;
}

Line lineOf(std::span<const Move> moves) {
  Line line;
  for (Move move : moves) line.push_back(move.code().str());
  return line;
}

std::string positionKey(std::string_view csv) {
  auto ban = readBan(csv);
  if (!ban) return "";
  // A king off the board plays no part, whoever holds it.
  for (Koma& koma : ban->komas) {
    if (koma.kkn == kKing && !koma.isOnBoard()) koma.placeByXybn(kSpareKing);
  }
  ban->tellCsv();
  // Sorting removes the order of the pieces, and taking the lesser of the text and its mirror
  // image gives both the same key.
  return std::min(ShogiUtil::sortCsv(ban->csv), ShogiUtil::transLR(ban->csv));
}

}  // namespace solvane::server
