/*
 * Chooses the next input for a random run from what the stage shows at that moment. Controls are
 * gathered anew for each press or piece move, as the last input may have changed the screen, while
 * the press counts stay and steer later choices. Solving moves come from the board's stored answer
 * instead.
 */
#include "monkey/Monkey.h"

#include <algorithm>
#include <array>

#include "art/Theme.h"
#include "create/CreateMc.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "shell/board/PieceClip.h"
#include "solving/board/ShogibanMc.h"
#include "stage/Picture.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr int kTimeOutFrames = 345;
constexpr std::array kTexts{"詰将棋", "a&b=c+d%", "<b>'\"", "\r\r@velmoracr@", "😀", "ゲスト"};

struct Control {
  Clip* clip;
  Rect area;
  std::string path;
};

// Passes through clips that take no presses themselves, as their children may. A passive or hidden
// child is left out with all below it. Paths start with a dot, as the stage's own is empty.
void collectControls(Clip& clip, const std::string& path, std::vector<Control>& controls) {
  if (clip.listensToPresses() && clip.picture() && !clip.picture()->bounds().empty()) {
    const Rect area = clip.toStage().map(clip.picture()->bounds());
    if (kStageRect.contains(area.center())) controls.push_back({&clip, area, path});
  }
  for (const auto& child : clip.children()) {
    if (child->isShownInParent() && !child->passive) collectControls(*child, path + "." + child->name(), controls);
  }
}

std::vector<Control> controlsOf(Stage& stage) {
  std::vector<Control> controls;
  collectControls(stage, "", controls);
  return controls;
}

// Asks about the centre, the very point that gets tapped.
bool isReachable(Stage& stage, const Control& control) {
  return std::ranges::count(stage.pathAt(control.area.center()), control.clip) > 0;
}

}  // namespace

void Monkey::act() {
  // Of 1000 throws, 100 wait, 30 tap anywhere and 10 turn the wheel. The next 260 try a piece;
  // where there is none, they fall through to the stored move, and then to a control.
  const int die = random_.below(1000);
  if (die < 1) return app_.frames(kTimeOutFrames);
  if (die < 100) return app_.frames(1 + random_.below(30));
  if (die < 130) return app_.tap({random_.fraction() * kStageRect.w, random_.fraction() * kStageRect.h});
  if (die < 140) return app_.stage().wheel(kStageRect.center(), random_.below(400) - 200);
  if (die < 400 && moveSomePiece()) return;
  if (die < 700 && playStoredMove()) return;
  pressControl();
}

void Monkey::pressControl() {
  const std::vector<Control> controls = controlsOf(app_.stage());
  // The header is always there and leads away, so it would keep every visit short.
  const bool sparesHeader = random_.below(8) != 0;
  std::vector<std::pair<double, const Control*>> ranked;
  for (const Control& control : controls) {
    const bool spared = sparesHeader && control.area.bottom() <= art::kTitleBand.y;
    // A control pressed nine times draws from 0 to 10 and a new one from 0 to 1, so the new one
    // mostly comes first. The large addend puts a spared header last, yet it can still be pressed
    // if nothing else is reachable.
    ranked.emplace_back(random_.fraction() * (1 + presses_[control.path]) + (spared ? 1e9 : 0), &control);
  }
  std::ranges::sort(ranked);

  for (const auto& [rank, control] : ranked) {
    if (!isReachable(app_.stage(), *control)) continue;
    ++presses_[control->path];
    app_.tap(control->area.center());
    if (EntryField* entry = app_.stage().focus()) entry->type(someText());
    return;
  }
}

/// On any board: takes a piece to a square near another.
bool Monkey::moveSomePiece() {
  std::vector<Control> pieces = controlsOf(app_.stage());
  std::erase_if(pieces, [this](const Control& control) {
    return !dynamic_cast<PieceClip*>(control.clip) || !isReachable(app_.stage(), control);
  });
  if (pieces.empty()) return false;
  const auto somePiece = [&] { return pieces[random_.below(static_cast<int>(pieces.size()))].area; };
  app_.tap(somePiece().center());
  const Rect near = somePiece();
  // One of the eight squares around that piece, or its own square.
  app_.tap(near.center() + Point{near.w * (random_.below(3) - 1), near.h * (random_.below(3) - 1)});
  return true;
}

/// Goes on with the first stored variation, or waits for the board.
bool Monkey::playStoredMove() {
  const AnswerMgr& judge = app_.root().shogiban_mc.answerMgr;
  if (!app_.root().shogiban_mc.listensToPresses() || judge.answerHand.empty()) return false;
  const std::vector<std::string>& line = judge.answerHand.front();
  const std::string move = judge.tebanFlg && judge.progress < std::ssize(line) ? line[judge.progress] : "";
  // The move is empty while it is not the solver's turn or after the line's end. The digit check
  // also keeps the subtractions below within 0 to 9.
  if (move.size() != 5 || move.find_first_not_of("0123456789") != std::string::npos) {
    app_.frames(10);
    return true;
  }
  app_.tap(move[0] == '0' ? handSlotOf(move[1] - '0') : squareAt(move[0] - '0', move[1] - '0'));
  app_.tap(squareAt(move[2] - '0', move[3] - '0'));
  const char* answer = move[4] == '1' ? "nari_alert_mc.BtnNariMc" : "nari_alert_mc.BtnFuNariMc";
  if (app_.canPress(answer)) app_.press(answer);
  return true;
}

std::string Monkey::someText() {
  // One text in 16 is empty, and three in 16 are a number from 0 to 29.
  if (random_.below(4) == 0) return random_.below(4) == 0 ? "" : std::to_string(random_.below(30));
  const std::string text = kTexts[random_.below(kTexts.size())];
  const CreateMc& screen = app_.root().create_mc;
  const std::string signature = screen.displayFlg ? std::string(kSignature) + screen.createDetailData.id + "." : "";
  // One in ten is repeated 300 times, behind a single signature.
  return signature + (random_.below(10) == 0 ? replaceAll(std::string(300, '.'), ".", text) : text);
}

}  // namespace solvane
