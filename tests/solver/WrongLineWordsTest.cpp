#include <gmock/gmock.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "comshogi/ShogiUtil.h"
#include "solver/Work.h"
#include "util/Text.h"

// Reads every stored explanation as a player would and holds each word of it against the board that the rules engine
// plays out, with names and verbs of its own, so that the wording and this test cannot share a mistake.

namespace solvane::server {

std::string_view committedWorksText();

namespace {

using namespace ShogiConst;

constexpr std::string_view kFiles[] = {"", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
constexpr std::string_view kRanks[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr std::string_view kMateWords = "詰みません。";
constexpr std::string_view kPawnMate = "は打ち歩詰めの反則です。";

struct PieceWords {
  int kind;
  bool promoted;
  std::string_view inMove;    ///< As a move names it.
  std::string_view inSpeech;  ///< As the object of a sentence.
};

constexpr PieceWords kPieceWords[] = {
    {KOMA_KIND_KYO, true, "成香", "成香"}, {KOMA_KIND_KEI, true, "成桂", "成桂"},
    {KOMA_KIND_GIN, true, "成銀", "成銀"}, {KOMA_KIND_FU, true, "と", "と金"},
    {KOMA_KIND_HISHA, true, "龍", "龍"},   {KOMA_KIND_KAKU, true, "馬", "馬"},
    {KOMA_KIND_FU, false, "歩", "歩"},     {KOMA_KIND_KYO, false, "香", "香"},
    {KOMA_KIND_KEI, false, "桂", "桂"},    {KOMA_KIND_GIN, false, "銀", "銀"},
    {KOMA_KIND_KIN, false, "金", "金"},    {KOMA_KIND_HISHA, false, "飛", "飛車"},
    {KOMA_KIND_KAKU, false, "角", "角"},   {KOMA_KIND_GYOKU, false, "玉", "玉"},
};

const PieceWords& wordsFor(int kind, bool promoted) {
  for (const PieceWords& words : kPieceWords) {
    if (words.kind == kind && words.promoted == promoted) return words;
  }
  throw std::logic_error("no words for kind " + std::to_string(kind));
}

/// What a move's name says, such as "△同銀成" or "▲１二角打".
struct SpokenMove {
  std::string_view side;
  bool same = false;  ///< "同": where the move before went.
  Xy to;
  std::optional<PieceWords> piece;
  std::string_view rest;  ///< The words after the piece: where it comes from, "打", "成" or "不成".

  bool promotes() const { return rest.ends_with(OPTSTR_NARI) && !rest.ends_with("不成"); }
};

bool take(std::string_view& text, std::string_view word) {
  if (!text.starts_with(word)) return false;
  text.remove_prefix(word.size());
  return true;
}

/// Reads one move's name from the front of the text, up to the word that follows it.
SpokenMove readMove(std::string_view& text, std::string_view next) {
  SpokenMove move;
  for (const std::string_view side : {FUGO_DEVIDE1, FUGO_DEVIDE3}) {
    if (take(text, side)) move.side = side;
  }
  move.same = take(text, OPTSTR_DO);
  for (int x = 1; x <= BANX && !move.same && move.to.empty(); ++x) {
    for (int y = 1; y <= BANY; ++y) {
      if (take(text, std::string(kFiles[x]) + std::string(kRanks[y]))) move.to = Xy::at(x, y);
    }
  }
  for (const PieceWords& words : kPieceWords) {
    if (!move.piece && take(text, words.inMove)) move.piece = words;
  }
  move.rest = text.substr(0, text.find(next));
  text.remove_prefix(move.rest.size());
  return move;
}

/// The piece that makes the move, before it moves.
const PieceWords& moverOf(const Ban& ban, Xyxyn move) {
  if (move.isDrop()) return wordsFor(move.from().y(), false);
  const Koma* mover = ban.getKomaByXy(move.from());
  return wordsFor(mover->kkn, mover->xybn.isPromoted());
}

/// Whether the name fits the move on this board, whose last move went to `lastTo`.
void expectNames(const SpokenMove& spoken, const Ban& ban, Xyxyn move, Xy lastTo) {
  EXPECT_EQ(spoken.side, ban.b == KOMA_SENTE ? FUGO_DEVIDE1 : FUGO_DEVIDE3);
  EXPECT_EQ(spoken.same, move.to() == lastTo);
  if (!spoken.same) {
    EXPECT_EQ(spoken.to, move.to());
  }
  ASSERT_TRUE(spoken.piece);
  EXPECT_EQ(spoken.piece->inMove, moverOf(ban, move).inMove);
  EXPECT_EQ(spoken.promotes(), move.promotes());
}

/// The defender's replies that the arrow draws, which differ at most in their promotion.
MoveList repliesOf(const Ban& ban, std::string_view arrows) {
  const Xyxyn arrow(arrows.substr(0, arrows.find('@')));
  constexpr char kPieceStyle = '4';
  constexpr int kDefenderFrames = 20;
  MoveList replies;
  for (Xyxyn reply : ban.getAbleHands()) {
    const bool drawn = arrow.action() == kPieceStyle
                           ? reply.isDrop() && reply.to() == arrow.from() &&
                                 reply.from().y() == std::stoi(std::string(arrow.view().substr(2, 2))) - kDefenderFrames
                           : reply.from() == arrow.from() && reply.to() == arrow.to();
    if (drawn) replies.push_back(reply);
  }
  return replies;
}

/// What the words after "と" must be for the reply on this board.
std::string verbFor(const Ban& ban, Xyxyn reply, bool same) {
  if (const Koma* taken = ban.getKomaByXy(reply.to())) {
    if (same) return "取られて";
    return std::string(wordsFor(taken->kkn, taken->xybn.isPromoted()).inSpeech) + "を取られて";
  }
  if (moverOf(ban, reply).kind == KOMA_KIND_GYOKU) return "逃げられて";
  return reply.isDrop() ? "合駒をされて" : "移動合をされて";
}

void expectTrue(const std::string& csv, const WrongLine& wrong) {
  Ban ban = ShogiUtil::getBanByCsvAndTc(csv, TURN_CODE_SENTE).value();
  for (auto move = wrong.moves.begin(); move + 1 != wrong.moves.end(); ++move) ban.moveByXyxyn(*move);
  const Xyxyn check(wrong.moves.back());
  std::string_view text = wrong.explanation;
  expectNames(readMove(text, "は"), ban, check, ban.xyxyn.to());
  if (text == kPawnMate) {
    EXPECT_TRUE(check.isPawnDrop());
    EXPECT_TRUE(ban.isCheckmateForResignByXyxyn(check));
    return;
  }
  const Xy checkTo = check.to();
  ban.moveByXyxyn(check);
  ASSERT_TRUE(take(text, "は")) << text;
  const SpokenMove reply = readMove(text, "と");
  MoveList replies = repliesOf(ban, wrong.arrows);
  std::erase_if(replies, [&](Xyxyn move) { return move.promotes() != reply.promotes(); });
  ASSERT_EQ(replies.size(), 1) << wrong.arrows;
  expectNames(reply, ban, replies.front(), checkTo);
  EXPECT_EQ(text, "と" + verbFor(ban, replies.front(), reply.same) + std::string(kMateWords));
}

TEST(StarterWorks, ExplanationsSayWhatTheReplyDoesOnTheBoard) {
  for (const Work& work : readWorks(committedWorksText())) {
    for (const WrongLine& wrong : work.wrongLines) {
      SCOPED_TRACE(work.title + ": " + wrong.explanation);
      expectTrue(work.csv, wrong);
    }
  }
}

}  // namespace
}  // namespace solvane::server
