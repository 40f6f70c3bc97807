#include "solver/Notation.h"

#include <algorithm>

#include "solver/Geometry.h"

namespace solvane::server {
namespace {

using namespace ShogiConst;

constexpr std::string_view kFiles[] = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr std::string_view kRanks[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kPlainNames[] = {"", "歩", "香", "桂", "銀", "金", "飛", "角", "玉"};
constexpr std::string_view kPromotedNames[] = {"", "と", "成香", "成桂", "成銀", "金", "龍", "馬", "玉"};

Piece pieceOf(const Koma& koma) {
  return {static_cast<Side>(koma.b), static_cast<Kind>(koma.kkn), koma.xybn.isPromoted()};
}

/// The squares of the other pieces that look like the mover and could go to the same square.
std::vector<Xy> rivalsOf(const Ban& ban, const Koma& mover, Xy to) {
  std::vector<Xy> rivals;
  for (const Koma& koma : ban.pieces()) {
    if (koma.kn == mover.kn || !koma.isOnBoard() || pieceOf(koma) != pieceOf(mover)) continue;
    if (ban.isMovableByKnAndXyForCheck(koma.kn, to.x(), to.y())) rivals.push_back(koma.xy());
  }
  return rivals;
}

std::string_view motionWord(Side side, Xy from, Xy to) {
  if (from.y() == to.y()) return OPTSTR_YORU;
  return (to.y() < from.y()) == (side == kAttacker) ? OPTSTR_AGARU : OPTSTR_HIKU;
}

/// Where a piece stands from another square, as its owner sees it.
std::string_view sideWord(Side side, Xy place, Xy other) {
  if (place.x() == other.x()) return OPTSTR_SUGU;
  return (place.x() < other.x()) == (side == kAttacker) ? OPTSTR_MIGI : OPTSTR_HIDARI;
}

/// The way the piece moves if that tells it from its rivals, else the side it comes from, else both.
std::string distinction(Piece piece, Xyxyn move, const std::vector<Xy>& rivals) {
  const auto motion = [&](Xy from) { return motionWord(piece.side(), from, move.to()); };
  const auto side = [&](Xy from) { return sideWord(piece.side(), from, move.to()); };
  const auto isShared = [&](auto word) { return std::ranges::count(rivals, word(move.from()), word) > 0; };

  if (!isShared(motion)) return std::string(motion(move.from()));
  // There are only two of each major piece, and one of them is simply to the right of the other.
  if (piece.isMajor()) return std::string(sideWord(piece.side(), move.from(), rivals.front()));
  std::string words(side(move.from()));
  if (words != OPTSTR_SUGU && isShared(side)) words += motion(move.from());
  return words;
}

bool couldPromote(Piece piece, Xyxyn move) {
  const SquareSet zone = kGeometry.promotionZone(piece.side());
  return piece.canPromote() && !move.isDrop() && (zone.has(squareAt(move.from())) || zone.has(squareAt(move.to())));
}

}  // namespace

std::string_view pieceName(Piece piece) { return (piece.isPromoted() ? kPromotedNames : kPlainNames)[piece.kind()]; }

std::string_view spokenName(Piece piece) {
  if (piece.kind() == kRook && !piece.isPromoted()) return "飛車";
  return piece.kind() == kPawn && piece.isPromoted() ? "と金" : pieceName(piece);
}

std::string moveName(const Ban& ban, Xyxyn move) {
  const Koma* mover = ban.getSelectionKomaByXyb(move.from(), ban.b);
  const Xy to = move.to();
  if (!mover || !to.isOnBoard() || !(move.isDrop() || move.from().isOnBoard())) return "";
  const Piece piece = pieceOf(*mover);

  std::string name(piece.side() == kAttacker ? FUGO_DEVIDE1 : FUGO_DEVIDE3);
  if (ban.xyxyn.to() == to) {
    name += OPTSTR_DO;
  } else {
    name.append(kFiles[to.x()]).append(kRanks[to.y()]);
  }
  name += pieceName(piece);
  if (const auto rivals = rivalsOf(ban, *mover, to); !rivals.empty()) {
    name += move.isDrop() ? std::string(OPTSTR_UTSU) : distinction(piece, move, rivals);
  }
  if (couldPromote(piece, move)) name.append(move.promotes() ? "" : OPTSTR_NARAZU).append(OPTSTR_NARI);
  return name;
}

std::vector<std::string> moveNames(Ban ban, const Line& line) {
  std::vector<std::string> names;
  for (const std::string& move : line) {
    names.push_back(moveName(ban, move));
    ban.moveByXyxyn(move);
  }
  return names;
}

}  // namespace solvane::server
