/*
 * Checks what the paid checks of a creator cost: 5 coins for a mate check, 10 for a search for the
 * same problem and 10 for a run over the checks of one position. The fixture notes the creator's
 * coins at the start, and spent() compares them with the present ones after each group of
 * requests. Changes to the server's options are followed by a restart, which keeps the creations
 * and the coins. The last tests run searches on other threads, and there the order in which they
 * start decides which request is refused.
 */
#include <condition_variable>
#include <future>
#include <mutex>
#include <semaphore>

#include "server/Creator.h"

namespace solvane::server {
namespace {

using testing::HasSubstr;

class PaidChecks : public testing::Test {
 protected:
  // The budget is set before the restart so that the server comes up with it. Options set earlier,
  // such as a clock or a search hook, stay in place.
  void limitSearch(std::uint64_t nodes) {
    server.options().searchNodes = nodes;
    server.restart();
  }

  // The server gets the checks joined by "@" in place of spaces. Listing them costs nothing.
  FormVars listChecks(std::string_view pieces) const {
    const Ban ban = boardOfCsv(problem(pieces));
    return creator.post("concepts/checkList/",
                        {{"csv", ban.csv}, {"xyxyns", replaceAll(textOf(ban.getAbleHandsOnlyCheck(ban.b)), " ", "@")}});
  }

  // Measured from the start of the test, so a later figure includes all that was paid before it.
  int spent() const { return coins - creator.coins(); }

  /// The checks after which the defender has a reply: the rows that the app sends.
  static MoveList askedRows(std::string_view pieces) {
    const Ban ban = boardOfCsv(problem(pieces));
    MoveList rows = ban.getAbleHandsOnlyCheck(ban.b);
    std::erase_if(rows, [&](Xyxyn check) { return ban.after(check).getAbleHands().empty(); });
    return rows;
  }

  /// Counts the searches that have started, so that a test knows which of them hold their places. A request that
  /// has merely arrived may not have taken its place yet.
  class SearchesUnderWay {
   public:
    // The hook runs on the threads of the searches, hence the lock. It holds a pointer to this
    // object, which must therefore outlive every search that it counts.
    explicit SearchesUnderWay(TestServer& server) {
      server.options().slowWork.onSearch = [this] {
        const std::scoped_lock lock(mutex_);
        ++count_;
        changed_.notify_all();
      };
      server.restart();
    }

    /// Starts a request on another thread and waits until its search is under way.
    std::future<FormVars> start(std::function<FormVars()> request) {
      // The count is read before the request is sent. Read afterwards, it could already include
      // this search, and the wait would not end. The request must be one that gets as far as a
      // search, and starts must come one at a time, or another search could end the wait.
      std::unique_lock lock(mutex_);
      const int before = count_;
      lock.unlock();
      auto reply = std::async(std::launch::async, std::move(request));
      lock.lock();
      changed_.wait(lock, [&] { return count_ > before; });
      return reply;
    }

   private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int count_ = 0;
  };

  TestServer server;
  // The order of these members matters: the creator needs the server, and the first count of coins
  // needs the creator.
  const Creator creator{server};
  const int coins = creator.coins();
};

TEST_F(PaidChecks, AResultIsPaidForOnce) {
  creator.save(1, "k11 p12 p22 N33 R*");
  creator.save(2, "k51 P53");
  creator.save(3, "k51 P53 G*");
  for (int round = 0; round < 2; ++round) {
    EXPECT_THAT(creator.check("tume", 1, "k11 p12 p22 N33 R*").text("resultFugo"), HasSubstr("1手で詰みます"));
    EXPECT_THAT(creator.check("tume", 2, "k51 P53").text("resultFugo"), HasSubstr("詰みません"));
    EXPECT_THAT(creator.check("same", 2, "k51 P53"), Holds({{"sameFlg", 0}}));
    const FormVars twin = creator.check("same", 3, "k51 P53 G*");
    // Two mate checks at 5 and two searches for the same problem at 10 make 30. The second round
    // must end on the same sum, since its four answers are repeats.
    EXPECT_THAT(twin, Holds({{"sameFlg", 1}, {"remaindCoin", coins - 30}}));
    EXPECT_THAT(twin.text("resultSameInfo"), HasSubstr("No.1「頭金 その1」"));
  }
  // The list has the newest creation first, so row 1 is creation 3 with its twin found (2), row 2
  // is creation 2 with none (1) and row 3 is creation 1, which had a mate check alone.
  EXPECT_THAT(creator.list(), Holds({{"samecheck1", 2}, {"samecheck2", 1}, {"samecheck3", 0}, {"tumecheck3", 1}}));
}

TEST_F(PaidChecks, NothingIsHandedOutWithoutTheCoins) {
  int id = 0;
  do {
    // Each round saves a new creation, because a repeated check of the same one would be free and
    // the coins would not run out.
    creator.save(++id, kSound);
  } while (!creator.check("tume", id, kSound).has("error"));
  EXPECT_LT(creator.coins(), 5);
  EXPECT_THAT(creator.check("same", id, kSound), IsError(9));
  EXPECT_THAT(creator.checkRow(kSound, "05430", true), IsError(9));
  // The refused creation must hold no result, or a later request could read it without paying.
  EXPECT_THAT(creator.newest(), Holds({{"tumecheck", 0}, {"samecheck", 0}}));
}

TEST_F(PaidChecks, WhatIsNotDecidedCostsNothing) {
  limitSearch(1);
  // Two pawns on file 5 are a fault that is reported without a search, so even a budget of one
  // node is enough to name it.
  creator.save(1, "k51 P53 P55 G*");
  EXPECT_THAT(creator.check("tume", 1, "k51 P53 P55 G*").text("resultFugo"), HasSubstr("二歩"));
  EXPECT_THAT(creator.submit(2, kSound, kSoundLine), Holds({{"okflg", 0}}));
  EXPECT_THAT(creator.check("tume", 2, kSound), Holds({{"tumeFlg", 0}, {"remaindCoin", coins}}));
  EXPECT_THAT(creator.checkRow("k53 P55 G* G* G*", "05540", true).text("check1"), HasSubstr("判定できません"));
  EXPECT_EQ(spent(), 0);

  limitSearch(kDefaultNodes);
  // The same creation is now decided and charged, which shows that the undecided answer was not
  // kept as its result.
  EXPECT_THAT(creator.check("tume", 2, kSound), Holds({{"tumeFlg", 1}, {"remaindCoin", coins - 5}}));
}

TEST_F(PaidChecks, AStringThatIsNoPositionIsRefusedFreeByBothChecks) {
  // Two strings that have the form of a position but are none: the first puts every piece on one
  // square, the second takes the king off the board.
  std::string oneSquare;
  for (int piece = 0; piece < ShogiConst::KOMA_COUNT; ++piece) oneSquare += "5511_";
  const std::string noKing = replaceAll(ShogiConst::TUME_CSV, "5111_", "0811_");
  int id = 0;
  for (const auto& [csv, reason] :
       {std::pair{oneSquare, "局面が正しくありません。"}, {noKing, "玉が盤上にありません"}}) {
    SCOPED_TRACE(reason);
    // Saving accepts such a string. It is the checks that refuse it.
    ASSERT_THAT(creator.post("creates/saveCreate2/", {{"id", ++id}, {"csv", csv}}), Holds({{"res", 1}}));
    const FormVars fields{{"tumesceneId", id}, {"csv", csv}};
    // The second round shows that asking again is refused in the same way and is still free.
    for (int round = 0; round < 2; ++round) {
      const FormVars mate = creator.post("createChecks/tumeCheck/", fields);
      EXPECT_THAT(mate, Holds({{"tumeFlg", 0}, {"remaindCoin", coins}}));
      EXPECT_THAT(mate.text("resultFugo"), testing::AllOf(HasSubstr(reason), HasSubstr("コインは消費していません")));
      const FormVars twin = creator.post("createChecks/sameCheck/", fields);
      EXPECT_THAT(twin, Holds({{"sameFlg", 0}, {"remaindCoin", coins}}));
      EXPECT_THAT(twin.text("resultSameInfo"),
                  testing::AllOf(HasSubstr(reason), HasSubstr("コインは消費していません")));
    }
  }
  EXPECT_EQ(spent(), 0);
  EXPECT_THAT(creator.list(), Holds({{"samecheck1", 0}, {"samecheck2", 0}}));

  // A real position is still charged, once.
  creator.save(3, kSound);
  EXPECT_THAT(creator.check("same", 3, kSound), Holds({{"sameFlg", 0}, {"remaindCoin", coins - 10}}));
  EXPECT_THAT(creator.check("same", 3, kSound), Holds({{"remaindCoin", coins - 10}}));
}

TEST_F(PaidChecks, ARunIsPaidForOnceWhicheverRowComesFirst) {
  EXPECT_THAT(column(listChecks(kSound), "fugo"), testing::Contains(percentEncode("▲４三歩成")));
  EXPECT_THAT(column(listChecks("k11 n21 G23 p22 P*"), "fugo"),
              testing::Contains(percentEncode("▲１二歩（打歩詰の反則）")));
  EXPECT_EQ(spent(), 0);
  // This row is not marked as the first, yet it opens the run and is charged 10. The row that is
  // marked comes later and is free.
  EXPECT_THAT(column(creator.checkRow(kSound, "05430", false), "check"),
              testing::ElementsAre(percentEncode("詰みあり"), percentEncode("詰みあり"), percentEncode("詰みあり")));
  EXPECT_EQ(spent(), 10);
  EXPECT_THAT(column(creator.checkRow(kSound, "05410", true), "check"), testing::Contains("0"));
  EXPECT_EQ(spent(), 10);

  // The app may hold a list that this server never named.
  creator.checkRow("k22 P24 G*", "05230", true);
  creator.checkRow("k22 P24 G*", "05210", false);
  creator.checkRow("k22 P24 G*", "05230", true);
  EXPECT_EQ(spent(), 20);
}

TEST_F(PaidChecks, EachPositionThatWasNeverListedIsPaidFor) {
  // A list that this server never named, as the app keeps it across a new database. Only row 0 is marked as first.
  const std::string_view positions[] = {"k51 P53 G*",       "k13 P15 G*", "k81 P83 G*", "k11 p12 p22 N33 R*",
                                        "k53 P55 G* G* G*", "k31 G33 S*", "k71 L75 G*", "k94 P96 G* G*",
                                        "k62 P64 S*",       "k44 P46 G*"};
  const MoveList first = askedRows(kSound);
  // Row 0 is paid for now, and row 1 is kept for the end of the test.
  ASSERT_GE(first.size(), 2U);
  creator.checkRow(kSound, first[0], true);
  EXPECT_EQ(spent(), 10);

  // The run of kSound is already paid for, so the count starts at 1.
  int paid = 1;
  int refused = 0;
  for (const std::string_view pieces : positions) {
    SCOPED_TRACE(pieces);
    ASSERT_FALSE(askedRows(pieces).empty());
    const int before = creator.coins();
    const FormVars reply = creator.checkRow(pieces, askedRows(pieces).front(), false);
    // With fewer than 10 coins left, the row must be refused and the balance left as it is.
    if (before < 10) {
      EXPECT_THAT(reply, IsError(9));
      EXPECT_EQ(creator.coins(), before);
      ++refused;
      continue;
    }
    EXPECT_THAT(reply, Holds({{"res", 1}, {"remaindCoin", before - 10}}));
    EXPECT_EQ(spent(), 10 * ++paid);
  }
  // By now the coins are too few for another run, so this answer shows that the first position is
  // still remembered as paid.
  EXPECT_THAT(creator.checkRow(kSound, first[1], false), Holds({{"res", 1}}))
      << "another row of the first position is free";
  EXPECT_EQ(spent(), 10 * paid);
  EXPECT_GT(refused, 0) << "the fixture should run out of coins";
}

// 300'000 nodes are not enough to decide this position, so its searches end undecided and
// uncharged.
constexpr std::string_view kEndless = "k55 R* R* B* B* S* S* N* N* L* L* P*";

TEST_F(PaidChecks, ASearchBeyondItsShareIsRefusedAtOnceAndCostsNothing) {
  const Creator second{server};
  const Creator third{server};
  for (const Creator* player : {&creator, &second, &third}) {
    player->save(1, kEndless);
    player->save(2, kSound);
  }
  // Creation 2 gets its solution and its texts so that sending it gets as far as a search, where
  // the limit applies.
  creator.regist(2, kSound, kSoundLine);
  creator.write(2, "二枚金");
  // One figure serves for both other players, as they have done the same things so far.
  const int othersCoins = second.coins();
  SearchesUnderWay searches(server);
  limitSearch(300'000);

  // The app's own use: a paid check beside the rows of a run.
  auto check = searches.start([&] { return creator.check("tume", 1, kEndless); });
  auto row = searches.start([&] { return creator.checkRow(kEndless, "06540", true); });
  EXPECT_THAT(creator.send(2), IsError(2)) << "the account has two searches under way";
  auto othersCheck = searches.start([&] { return second.check("tume", 1, kEndless); });
  EXPECT_THAT(third.check("tume", 2, kSound), IsError(2)) << "the server has three searches under way";

  EXPECT_THAT(check.get(), Holds({{"tumeFlg", 0}}));
  EXPECT_THAT(row.get().text("check1"), HasSubstr("判定できません"));
  EXPECT_THAT(othersCheck.get(), Holds({{"tumeFlg", 0}}));
  EXPECT_EQ(spent(), 0);
  EXPECT_EQ(second.coins(), othersCoins);
  EXPECT_EQ(third.coins(), othersCoins);
  EXPECT_THAT(creator.newest(), Holds({{"okflg", 0}}));

  EXPECT_THAT(third.check("tume", 2, kSound), Holds({{"tumeFlg", 1}})) << "the searches gave their places back";
}

TEST_F(PaidChecks, OtherRequestsAreAnsweredDuringASearch) {
  const std::string_view endless = kEndless;
  creator.save(1, endless);
  std::counting_semaphore arrivals(0);
  // Each reading of the clock marks a request that has arrived. The time itself stands still.
  server.options().clock = [&] {
    arrivals.release();
    return TestServer::kStart;
  };
  limitSearch(300'000);
  // Takes off the reading made by the restart, so that the next one belongs to the check.
  arrivals.acquire();

  auto check = std::async(std::launch::async, [&] { return creator.check("tume", 1, endless); });
  arrivals.acquire();
  // Replaces the position while its check is still searching. The save has to be answered
  // meanwhile, and the check must then drop its result.
  creator.save(1, kSound);
  EXPECT_THAT(check.get(), IsError(2)) << "the result is of a position that is gone";
  EXPECT_THAT(creator.newest(), Holds({{"tumecheck", 0}}));
  EXPECT_EQ(spent(), 0);
}

}  // namespace
}  // namespace solvane::server
