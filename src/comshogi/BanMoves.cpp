/*
 * Builds the move lists and tests for two pawns on one file. Each list method sets up a
 * `MoveCollector`, feeds it one piece or the whole side, and takes the result; `getAbleHands` also
 * removes mating pawn drops before that. The collector settles in its constructor whether the
 * sieve or trial moves do the work, and both must give the same moves in the same order.
 */
#include <algorithm>

#include "comshogi/Ban.h"
#include "comshogi/BanConst.h"
#include "comshogi/DiagnosticLog.h"
#include "comshogi/MoveSieve.h"
#include "util/Util.h"

namespace solvane {
namespace {

using namespace ShogiConst;

enum class Wanted { All, Checks };

/// Collects one move list. The rules are those of `addByTrial`, which plays each candidate on a copy of the board;
/// the sieve gives the same list far sooner. Trials remain for positions that the sieve declines, and while the
/// diagnostic log is on, since its lines tell of them.
class MoveCollector {
 public:
  MoveCollector(const Ban& ban, Wanted wanted) : ban_(ban), wanted_(wanted) {
    // An empty `sieve_` means trials from here on; the other methods test just that.
    if (!DiagnosticLog::isOn() && !sieve_.emplace(ban).applies()) sieve_.reset();
  }

  void add(const Koma& koma) {
    // Kind 0 is the empty piece, which `getKomaByKn` gives for a number out of range.
    if (koma.b != ban_.b || koma.kkn == 0) return;
    if (!sieve_) {
      addByTrial(koma);
    } else if (wanted_ == Wanted::Checks) {
      sieve_->addChecks(koma, moves_);
    } else {
      sieve_->addMoves(koma, moves_);
    }
  }

  /// Every piece of the side to move in the given order, but each kind in hand only once.
  void addSide(auto first, auto last) {
    moves_.reserve(wanted_ == Wanted::All ? kUsualMoves : kUsualChecks);
    // Left uninitialised, as only the first `count` elements are read. One element per piece is
    // enough, since each adds at most one kind.
    std::array<int, KOMA_COUNT> handKinds;
    std::size_t count = 0;
    std::for_each(first, last, [&](const Koma& koma) {
      if (koma.b != ban_.b) return;
      if (koma.isKomadai()) {
        if (Util::isArrayByNumber(std::span(handKinds.data(), count), koma.kkn)) return;
        handKinds[count++] = koma.kkn;
      }
      add(koma);
    });
  }

  void removeMatingPawnDrops() {
    if (!sieve_) {
      std::erase_if(moves_,
                    [this](Xyxyn move) { return move.isPawnDrop() && ban_.isCheckmateByXyxynForFinPoan(move); });
    } else if (const auto drop = sieve_->checkingPawnDrop(); drop && ban_.isCheckmateByXyxynForFinPoan(*drop)) {
      std::erase(moves_, *drop);
    }
  }

  MoveList take() { return std::move(moves_); }

 private:
  static constexpr std::size_t kUsualMoves = 200;
  static constexpr std::size_t kUsualChecks = 32;

  void addByTrial(const Koma& koma) {
    // The reach test needs no copy of the board and runs first; the later tests play the move.
    for (const Xyxyn& move : koma.getNextMovables()) {
      if (!ban_.isMovableByKnAndXyForAbles(koma.kn, move.to().x(), move.to().y(), move.action())) continue;
      if (wanted_ == Wanted::Checks && !ban_.isCheckByXyxyn(move)) continue;
      if (!ban_.isNifuByXyxyn(move) && !ban_.isFreeCheckByXyxyn(move)) moves_.push_back(move);
    }
  }

  const Ban& ban_;
  Wanted wanted_;
  std::optional<MoveSieve> sieve_;
  MoveList moves_;
};

}  // namespace

MoveList Ban::getAbleHands() const {
  MoveCollector collector(*this, Wanted::All);
  collector.addSide(pieces().rbegin(), pieces().rend());
  collector.removeMatingPawnDrops();
  return collector.take();
}

MoveList Ban::getAbleHandsWithoutFinPoan() const {
  MoveCollector collector(*this, Wanted::All);
  collector.addSide(pieces().rbegin(), pieces().rend());
  return collector.take();
}

MoveList Ban::getAbleHandsByKomaWithoutFinPoan(const Koma* koma) const {
  if (!koma) return {};
  MoveCollector collector(*this, Wanted::All);
  // The piece is looked up again by number, so a pointer into a copy of the board also works, and
  // the piece is judged as it stands here.
  collector.add(getKomaByKn(koma->kn));
  return collector.take();
}

MoveList Ban::getAbleHandsOnlyCheck(int owner) const {
  if (owner != b) return {};
  MoveCollector collector(*this, Wanted::Checks);
  collector.addSide(pieces().begin(), pieces().end());
  return collector.take();
}

MoveList Ban::getAbleHandsByKomaOnlyCheck(const Koma& koma) const {
  MoveCollector collector(*this, Wanted::Checks);
  collector.add(getKomaByKn(koma.kn));
  return collector.take();
}

bool Ban::isNifuByB(int owner) const {
  std::string files;
  // Pawns come first in the numbering, so their count is also the number of the last one.
  for (const Koma& pawn : pieces(KOMA_NUMBER_ST_FU, COUNT_FU)) {
    if (pawn.b != owner || !pawn.isOnBoard() || pawn.xybn.isPromoted()) continue;
    const std::string_view file = pawn.xybn.view().substr(0, 1);
    // `files` gathers the files seen so far. With pawns on files 7, 2 and 7 it holds "72" when the
    // third pawn matches.
    if (Util::isArrayByString(files, file)) return true;
    files += file;
  }
  return false;
}

bool Ban::isNifuFromC() const {
  // The pawns' codes and the side to move are all that the answer depends on, so positions that
  // differ only in other pieces share an entry. `csv` must match the pieces here.
  const std::string key = csv.substr(0, COUNT_FU * kCsvEntrySize) + digitOf(b);
  if (BanConst::isNifuCache.contains(key)) return true;
  // A negative answer is not stored and is worked out again on each call.
  if (!isNifu()) return false;
  BanConst::isNifuCache[key] = true;
  return true;
}

// A pawn moving on the board stays on its file, so only a drop can break the rule. `b` is read
// from this board because the turn has passed on the copy.
bool Ban::isNifuByXyxyn(Xyxyn move) const { return move.isPawnDrop() && after(move).isNifuByB(b); }

}  // namespace solvane
