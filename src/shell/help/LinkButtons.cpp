#include "shell/help/LinkButtons.h"

#include "art/Theme.h"
#include "shell/Solvane.h"
#include "shell/common/Screen.h"

namespace solvane {

using namespace SolvaneConst;
using art::Icon;

namespace {

struct OtherApp {
  const char* button;
  const char* label;
  const char* path;
};

constexpr OtherApp kOtherApps[]{
    {"BtnIconAldric1", "Aldric 1", URL_ALDRIC1},   {"BtnIconAldric2", "Aldric 2", URL_ALDRIC2},
    {"BtnIconAldric3", "Aldric 3", URL_ALDRIC3},   {"BtnIconAldric4Mc", "Aldric 4", URL_ALDRIC4},
    {"BtnIconBramet1", "Bramet 1", URL_BRAMET1},   {"BtnIconBramet2", "Bramet 2", URL_BRAMET2},
    {"BtnIconBramet3", "Bramet 3", URL_BRAMET3},   {"BtnIconCindle1", "Cindle 1", URL_CINDLE1},
    {"BtnIconDovrel1", "Dovrel 1", URL_DOVREL1},   {"BtnIconEssome1", "Essome 1", URL_ESSOME1},
    {"BtnIconEssome2", "Essome 2", URL_ESSOME2},   {"BtnIconFentry1", "Fentry 1", URL_FENTRY1},
    {"BtnIconGorlan1", "Gorlan 1", URL_GORLAN1},   {"BtnIconHestil1", "Hestil 1", URL_HESTIL1},
    {"BtnInvor1Mc", "Invor 1", URL_INVOR1},        {"BtnIconJasket1Mc", "Jasket 1", URL_JASKET1},
    {"BtnIconKelmar1Mc", "Kelmar 1", URL_KELMAR1},
};

constexpr int kColumns = 4;
constexpr double kGap = 8;

}  // namespace

BtnHonshiLinkMc::BtnHonshiLinkMc(Seat seat, Solvane& root)
    : Button(seat, art::secondary("本誌ホームページ", Icon::Link),
             [&root] { root.openPage(root.settings.URL_HONSHI_LINK); }) {}

BtnMagazineMc::BtnMagazineMc(Seat seat, Solvane& root)
    : Button(seat, art::secondary("メールマガジン", Icon::Link),
             [&root] { root.openPage(root.settings.URL_MAGAZINE); }) {}

BtnLinkMc::BtnLinkMc(Seat seat, Solvane& root)
    : Button(seat, art::secondary("リンク集", Icon::Link), [&root] { root.openServerPage(URL_LINK); }) {}

void addOtherAppButtons(Clip& holder, double width, const Frames& frames) {
  Solvane& root = rootOf(holder);
  for (int index = 0; const OtherApp& app : kOtherApps) {
    const Rect row{0, (index / kColumns) * (art::kTouchSize + kGap), width, art::kTouchSize};
    holder.add<art::Button>({app.button, row.column(index++ % kColumns, kColumns, kGap), frames},
                            art::secondary(app.label), [&root, &app] { root.openServerPage(app.path); });
  }
}

}  // namespace solvane
