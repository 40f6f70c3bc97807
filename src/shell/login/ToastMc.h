#pragma once

#include <optional>

#include "art/Effects.h"
#include "art/Theme.h"
#include "stage/TextField.h"

namespace solvane {

/// The mascot and what it says: a greeting or the login form's words, or for a while a passing notice in their place.
class ToastMc : public Clip {
 public:
  enum GuestMarker { NoGuest = 1, Guest = 2 };
  /// The words of a notice, in its plate.
  static constexpr TextStyle kNoticeWords = art::kNote.heavy().in(art::kWhite).middle().spaced(1.1);

  /// Its text ends at `textEnd`, where the loading indicators begin; notices speak in `noticePlate`.
  ToastMc(Seat seat, double textEnd, Rect noticePlate);

  TextField& msg;
  /// Played for a guest: it blinks, then stays as a reminder that the account has no name yet.
  Clip& guest_effect_mc;
  /// The passing notice, over the greeting's place.
  art::PassingEffect& notice_mc;
  /// Two lines of body text at most, for the band is no higher.
  TextField& noticeTxt;

  /// A notice's plate, and where its words go in a plate of that size.
  static void drawNoticePlate(Picture& picture, Rect box, art::Icon icon);
  static Rect wordsBox(Rect plate);
  /// Sets the words of a notice in their box, narrowed as far as they keep to as many lines, so that the lines are
  /// even and a last one is not left with a word or two.
  static void setWords(TextField& field, std::string_view words, Rect plate);

  /// A notice that paints a plate of its own over the band: shown when its turn comes, ended when its place is taken.
  struct Teller {
    Action show;
    Action end;
  };

  /// Says these words until `lastFrame` in place of any notice that is showing, which ends. While the login form
  /// speaks, a notice waits for it to close, unless it answers a press on the form; one told after it takes its
  /// place. Returns what `end` takes.
  int tell(std::string_view words, art::Icon icon, int lastFrame);
  int tell(Teller teller) { return tell(std::move(teller), false); }
  /// Ends that notice, showing or waiting, if it is still the one.
  void end(int told);
  /// The login form opens or closes. Its words are what the player must read, so they end any notice.
  void formSpeaks(bool open);

  /// While it lives, a press on the login form is being answered: a notice that the press causes is said at once, in
  /// the form's place, for it is the answer that the player waits for.
  class FormPress {
   public:
    explicit FormPress(ToastMc& toast) : toast_(toast) { ++toast_.formPresses_; }
    ~FormPress() { --toast_.formPresses_; }
    FormPress(const FormPress&) = delete;
    FormPress& operator=(const FormPress&) = delete;

   private:
    ToastMc& toast_;
  };

 private:
  struct Told {
    int told;
    Teller teller;
    /// Said in the toast's own plate, which ends by itself.
    bool own;
  };

  int tell(Teller teller, bool own);
  void start(Told notice);
  void endShowing();
  void showOwn(const std::string& words, art::Icon icon, int lastFrame);

  art::Icon icon_ = art::Icon::None;
  int told_ = 0;
  bool formOpen_ = false;
  int formPresses_ = 0;
  std::optional<Told> showing_;
  std::optional<Told> waiting_;
};

}  // namespace solvane
