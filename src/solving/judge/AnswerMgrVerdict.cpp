/*
 * Judges the solver's move and carries out what follows. A stored move starts the delay before the
 * defender's reply or, at the end of a variation, before the result. A move that gives no check is
 * taken back at once, while a wrong check leads to a restart or, with the light assist, to an
 * offer to take it back. Throughout an attempt ansproHands holds as many plies as progress counts,
 * and both change together.
 */
#include <algorithm>
#include <utility>

#include "browse/list/WorklistMc.h"
#include "browse/tags/SettingTagWindow.h"
#include "shell/Solvane.h"
#include "shell/home/MarqueeMc.h"
#include "solving/board/KomaAllMc.h"
#include "solving/board/SelectionMc.h"
#include "solving/board/ShogibanMc.h"
#include "solving/judge/AnswerMgr.h"
#include "solving/light/UnCorrectLightMc.h"
#include "solving/prompts/KomaArrowMc.h"
#include "solving/prompts/MoveUnCollectMc.h"
#include "solving/prompts/UnCollectDesMc.h"
#include "solving/result/CollectControls.h"
#include "solving/result/CollectMc.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr int kDefendersKing = 39;
constexpr int kDelayStarted = 1;

// The last two tests demand a real target square, as the callers turn these characters straight
// into file and rank.
bool isMoveString(std::string_view text) {
  return text.size() == 5 && text.find_first_not_of("0123456789") == text.npos && text[2] != '0' && text[3] != '0';
}

}  // namespace

void AnswerMgr::judgeAnswer() {
  oldAnsKind = nowAnsKind;
  // getHandCollect still reads the previous variation from nowAnsKind, which is replaced only when
  // it returns. oldAnsKind keeps that value for a move that is taken back.
  nowAnsKind = getHandCollect();
  doubletouch = 0;
  if (nowAnsKind != 0) return doGyokukata();

  if (!isOute()) {
    nowAnsKind = oldAnsKind;
    root_.alert_check_mc.play(art::PassingEffect::kStartFrame);
    takeBack();
  } else if (root_.usesDoubleTouch()) {
    uncorrectFlg = true;
    doGyokukata();
  } else {
    doUnCollect();
  }
}

// Returns the lowest variation that fits. Normally only the latest ply is compared: at progress 3
// a variation fits by its third ply, even if its first differs from the line played. In whole-line
// mode all plies so far must agree, and shorter variations are passed over. The length test also
// keeps both comparisons inside the stored plies.
int AnswerMgr::getHandCollect() const {
  const bool wholeLine = arrayFlg == SolvaneConst::FLG_ON && nowAnsKind > 0;
  for (int number = 1; number <= answerKindCnt; ++number) {
    const Line& plies = answerHand[number - 1];
    if (std::ssize(plies) < progress) {
      // Stored solutions may count on a shorter variation ending the search.
      if (!wholeLine) break;
    } else if (wholeLine ? std::equal(ansproHands.begin(), ansproHands.end(), plies.begin())
                         : plies[progress - 1] == ansInfo) {
      return number;
    }
  }
  return 0;
}

bool AnswerMgr::isOute() const {
  const PieceCode king = root_.kma[kDefendersKing].code();
  // All the solver's pieces on the board are asked, not just the one that moved, so a check
  // uncovered by the move counts too.
  return !king.inHand() && std::ranges::any_of(root_.kma, [king](const KomaAllMc& piece) {
    return !piece.code().gote && !piece.code().inHand() && piece.isMovable(king.file, king.rank);
  });
}

void AnswerMgr::doGyokukata() {
  // With three stored plies, progress 1 still awaits a reply and progress 3 is solved; a fourth
  // stored ply would not be played. uncorrectFlg is tested first because nowAnsKind is then 0 and
  // would index before the first variation.
  const bool solved = !uncorrectFlg && std::ssize(answerHand[nowAnsKind - 1]) <= progress + 1;
  if (solved) playPieceEffect();
  (solved ? collectCounter : gyokukataCounter) = kDelayStarted;
}

void AnswerMgr::doGyokukataAfter() {
  if (std::exchange(uncorrectFlg, false)) return doUnCollect();

  // This ply exists, because doGyokukata starts the reply delay for a right move only when at
  // least two more plies are stored.
  const std::string& reply = answerHand[nowAnsKind - 1][progress];
  KomaAllMc* mover = moverOf(reply);
  // A stored reply that no piece can make starts the work again.
  if (!mover) return unCollectAfter();
  ++progress;
  ansproHands.push_back(reply);

  const int file = reply[2] - '0';
  const int rank = reply[3] - '0';
  // The capture comes before the move, while getKoma can still find only the solver's piece there.
  if (isExistSenteKoma(file, rank)) getKoma(file, rank)->moveGoteKomadai();
  mover->move(reply, false);
  tellMochigoma();
  root_.selection_mc.setLocationXy(file, rank);
  tebanFlg = true;
  naruFlg = false;
}

KomaAllMc* AnswerMgr::moverOf(std::string_view reply) const {
  if (!isMoveString(reply)) return nullptr;
  const int file = reply[0] - '0';
  const int rankOrKind = reply[1] - '0';
  for (KomaAllMc& piece : root_.kma) {
    const PieceCode code = piece.code();
    // A hand piece in the saved form does not name its kind, but its number does.
    if (code.gote && code.file == file && (code.inHand() ? piece.komaKindNumber : code.rank) == rankOrKind) {
      return &piece;
    }
  }
  return nullptr;
}

void AnswerMgr::doUnCollect() {
  const int slot = knownWrongLine();
  // Slot 0 can be read too: the array has one entry more than there are wrong lines.
  const std::string& explanation = shogibanMc->missDescriptionCsv[slot];
  if (slot != 0) displayArrows(slot);

  // A wrong first move restarts even with the light on. Here ansproHands is kept, since pre takes
  // its last ply off again; the restart below empties it.
  if (shogibanMc->lightCount > 0 && progress > 1) {
    nowAnsKind = oldAnsKind;
    backKoma();
    slot != 0 ? root_.uncorrect_light_mc.displayDescription(explanation) : root_.uncorrect_light_mc.display();
    return;
  }

  const bool upperHalf = selectionY <= kMiddleRank;
  if (slot != 0) {
    root_.un_collect_des_mc.display(upperHalf, explanation);
  } else {
    root_.move_un_collect_mc.display(upperHalf);
    // The work starts again once the notice has been read; until then its pieces, which it may lie over, take no tap.
    removeAnswerListener();
    uncollectCounter = kDelayStarted;
  }
  root_.displayAd();
  ansproHands.clear();
}

int AnswerMgr::knownWrongLine() const {
  const std::string played = join(ansproHands, "_");
  for (int slot = 1; slot <= WorkInfo::kWrongLines; ++slot) {
    if (shogibanMc->missAnswerCsv[slot] == played) return slot;
  }
  return 0;
}

void AnswerMgr::displayArrows(int slot) {
  std::vector<std::string> codes = split(shogibanMc->missArrowCsv[slot], "@");
  // Gives each arrow a code, whatever the number stored. The added ones are empty, and setPosition
  // ignores them.
  codes.resize(root_.arrow_mc.size());
  for (KomaArrowMc& arrow : root_.arrow_mc) arrow.setPosition(codes[arrow.numberInName() - 1]);
}

void AnswerMgr::formatArrows() {
  for (KomaArrowMc& arrow : root_.arrow_mc) arrow.format();
}

void AnswerMgr::unCollectAfter() {
  root_.move_un_collect_mc.show(1);
  shogibanMc->restartAnswer();
  valueFormat();
  addAnswerListener();
}

// takeBack leaves the piece selected, so backKoma has to follow for the solver to choose afresh.
void AnswerMgr::pre() {
  formatArrows();
  takeBack();
  backKoma();
}

void AnswerMgr::takeBackByDoubleTouch() {
  uncorrectFlg = false;
  // Setting the counters to 0 calls off the reply or the result that was about to come.
  doubletouch = gyokukataCounter = collectCounter = 0;
  nowAnsKind = oldAnsKind;
  takeBack();
}

void AnswerMgr::takeBack() {
  // The turn goes back to the solver before the piece is pressed, because onKomaClick selects only
  // on the solver's turn.
  tebanFlg = true;
  naruFlg = false;
  ansInfo.clear();
  --progress;
  ansproHands.pop_back();
  shogibanMc->onBtnNariCancel();
  oldSelectionKoma->onBtnClick();
}

void AnswerMgr::doCollectAfter() {
  root_.selection_mc.unDisplay();
  root_.effectCorrect();

  CollectMc& panel = root_.collect_mc;
  panel.display(workId, unitId);
  panel.titleTxt.setText(title);
  panel.lvTxt.setText(level);
  panel.workIdTxt.setText(workId);
  panel.btn_send_mc.unDisplay();
  root_.root_back_btn_mc.show(Solvane::NoBackButton);
  markAnswered();

  // A solved board takes no more presses, on its squares or on its pieces.
  removeAnswerListener();
  shogibanMc->removeAnswerListener();
  shogibanMc->sendAnswerInfo();
  root_.placeNewsBar(true);
  root_.marquee_mc.marqueeTxt.setText(oldMarqueeStr);

  SettingTagWindow& picker = root_.setting_tag_window;
  picker.tagFreData.clear();
  picker.tagNumberData.clear();
  picker.tagMojiData.clear();
}

void AnswerMgr::markAnswered() {
  WorklistMc& list = root_.worklist_mc;
  if (!root_.recommendPlayFlg && unitId > 0) return list.doAnswerFlgOn(workId, unitId);
  // A work from the home screen has no row, yet the way back leads to the list, which may remember it as unsolved.
  const auto isThisWork = [this](const WorkListEntry& entry) { return Number(entry.id) == workId; };
  // A work that the list does not hold changes nothing.
  if (WorkListEntry* entry = list.workData.find(isThisWork)) entry->ansflg = SolvaneConst::FLG_ON;
}

// Unlike doCollectAfter, this opens no result panel and leaves the work list and the marquee
// alone.
void AnswerMgr::doCollectAfterForFestival() {
  root_.selection_mc.unDisplay();
  root_.effectCorrect();
  removeAnswerListener();
  shogibanMc->removeAnswerListener();
  shogibanMc->sendFestivalAnswerInfo();
}

}  // namespace solvane
