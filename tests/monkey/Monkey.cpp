#include "monkey/Monkey.h"

#include <algorithm>
#include <array>

#include "create/CreateMc.h"
#include "harness/Solving.h"
#include "shell/Solvane.h"
#include "solving/board/ShogibanMc.h"
#include "stage/Picture.h"
#include "util/Text.h"

namespace solvane {
namespace {

constexpr int kTimeOutFrames = 345;
constexpr std::array kTexts{"詰将棋", "a&b=c+d%", "<b>'\"", "\r\r@velmoracr@", "😀", "ゲスト"};

struct Control {
  Clip* clip;
  Point point;
};

void collectControls(Clip& clip, std::vector<Control>& controls) {
  if (!clip.isShownInParent() || clip.passive) return;
  if (clip.listensToPresses() && clip.picture() && !clip.picture()->bounds().empty()) {
    const Point point = clip.toStage().map(clip.picture()->bounds().center());
    if (kStageRect.contains(point)) controls.push_back({&clip, point});
  }
  for (const auto& child : clip.children()) collectControls(*child, controls);
}

}  // namespace

void Monkey::act() {
  const int die = random_.below(1000);
  if (die < 1) return app_.frames(kTimeOutFrames);
  if (die < 150) return app_.frames(1 + random_.below(30));
  if (die < 230) return app_.tap({random_.fraction() * kStageRect.w, 86 + random_.fraction() * 640});
  if (die < 240) return app_.stage().wheel(kStageRect.center(), random_.below(400) - 200);
  if (die < 600 && playStoredMove()) return;
  pressControl();
}

void Monkey::pressControl() {
  std::vector<Control> controls;
  collectControls(app_.stage(), controls);
  std::vector<std::pair<double, Control>> ranked;
  for (const Control& control : controls)
    ranked.emplace_back(random_.fraction() * (1 + presses_[control.clip]), control);
  std::ranges::sort(ranked, {}, &std::pair<double, Control>::first);

  for (const auto& [rank, control] : ranked) {
    if (std::ranges::count(app_.stage().pathAt(control.point), control.clip) == 0) continue;
    ++presses_[control.clip];
    app_.tap(control.point);
    if (EntryField* entry = app_.stage().focus()) entry->type(someText());
    return;
  }
}

/// Goes on with the first stored variation, or waits for the board.
bool Monkey::playStoredMove() {
  const AnswerMgr& judge = app_.root().shogiban_mc.answerMgr;
  if (!app_.root().shogiban_mc.listensToPresses() || judge.answerHand.empty()) return false;
  const std::vector<std::string>& line = judge.answerHand.front();
  const std::string move = judge.tebanFlg && judge.progress < std::ssize(line) ? line[judge.progress] : "";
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
  if (random_.below(4) == 0) return random_.below(4) == 0 ? "" : std::to_string(random_.below(30));
  const std::string text = kTexts[random_.below(kTexts.size())];
  const CreateMc& screen = app_.root().create_mc;
  const std::string signature = screen.displayFlg ? std::string(kSignature) + screen.createDetailData.id + "." : "";
  return signature + (random_.below(10) == 0 ? replaceAll(std::string(300, '.'), ".", text) : text);
}

}  // namespace solvane
