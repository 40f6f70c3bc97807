#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/Time.h"
#include "solver/Work.h"

/// Every number of the game that the server decides or enforces.
namespace solvane::server::rules {

// Levels

constexpr int kMaxLevel = 99;

constexpr int kTagLevel = 3;
constexpr int kLightLevel = 4;
constexpr int kEventLevel = 4;
constexpr int kCreationLevel = 7;
/// Where the colosseum's four classes open.
inline constexpr std::array<int, 4> kClassLevels{5, 12, 19, 30};

/// What the first solve of a work earns.
constexpr int experienceFor(int workLevel) { return 18 + 2 * workLevel; }

/// How many works of the player's own level lead to the next one.
constexpr int worksToLeave(int level) {
  if (level < kEventLevel) return 2;
  if (level == kEventLevel) return 4;
  return level < Work::kMaxLevel ? 5 : 10;
}

constexpr int levelAt(int experience) {
  int level = 1;
  for (; level < kMaxLevel; ++level) {
    experience -= worksToLeave(level) * experienceFor(level);
    if (experience < 0) break;
  }
  return level;
}

// Coins

constexpr int kStartingCoins = 50;
constexpr int kFirstSolveCoins = 2;

constexpr int kLightPrice = 10;
/// A light is used up by the first solve of a work, which then has no time rank.
constexpr int kLightsPerPurchase = 5;
constexpr int kMaxLights = 99;

constexpr int kMateCheckPrice = 5;
constexpr int kTwinCheckPrice = 10;
/// For all the checking moves of one position.
constexpr int kRunPrice = 10;
constexpr int kSlotPrice = 10;

// Creation; a slot holds one unsent creation

constexpr int kFreeSlots = 25;
constexpr int kMaxSlots = 999;
constexpr int kPreTags = 4;

// Festivals

constexpr int kFestivalWorks = 10;
constexpr int kFestivalFlags = 15;
constexpr int kFestivalRetryPrice = 10;
/// Earned with the first finish of a festival.
constexpr int kFestivalExperiencePerWork = 10;
constexpr int kFestivalsPerPage = 7;

// The other events

/// A colosseum result is the average time of a month's first solves in a class, once there are this many.
constexpr int kColosseumWorks = 3;
/// The average rating that a work needs for a theme's prize.
constexpr int kPrizeStars = 3;
constexpr int kMvpMonthsPerPage = 8;
constexpr int kMvpPlayersPerPage = 10;
constexpr int kThemesPerPage = 8;

// Lists and rankings

/// First place is a victory; the places behind it down to this one are prizes.
constexpr int kLastPrizeRank = 3;
constexpr Time kNewWorkAge = 7 * kDay;
/// The most that the home screen's badge can show.
constexpr int kMaxNewWorks = 19;

constexpr int kWorksPerPage = 7;
constexpr int kAuthorsPerPage = 7;
constexpr int kCreationsPerPage = 6;
constexpr int kCommentsPerPage = 8;
constexpr int kRanksPerPage = 8;
constexpr int kTagsPerPage = 16;
constexpr int kTagSlots = 10;
constexpr int kSearchTags = 4;

// Logins

/// Once a name has failed this many logins within the window, its logins by password are refused until the oldest of
/// them is older than the window. Refused logins do not count, but each one let through does, so a guesser who tries
/// once every three minutes (the window over the failures allowed) keeps the name's password login closed, to its
/// owner too, for as long as the guessing goes on. The key that the owner's app has stored goes on working.
constexpr int kLoginFailuresAllowed = 5;
constexpr Time kLoginFailureWindow = 15 * 60;
/// The keys of an account's newest logins, one for each of a player's devices and a few for logins whose reply was
/// lost. A login beyond them ends the oldest.
constexpr std::size_t kSessionsPerAccount = 8;

// Memory, which the server keeps within one budget, shared out below

constexpr std::size_t kMegabyte = 1024 * 1024;
constexpr std::size_t kMemoryBudget = 512 * kMegabyte;
/// What the server holds before its first search or hash: the program, the starter works and the database's page
/// cache. The threads of the searches and the hashes keep the memory of their last piece of work for their next, within
/// the shares below.
constexpr std::size_t kMemoryAtRest = 64 * kMegabyte;

// Searches, each of which takes a core and its memory while it runs

/// Enough for the app, whose extra-solution run asks for one row after another, beside which a paid check may run.
constexpr int kSearchesPerAccount = 2;
/// Leaves most of the HTTP workers and the cores to other requests.
constexpr int kSearchesAtOnce = 3;
/// What one search holds at its largest, as when it spends its whole budget of positions: three such at once, one
/// after another for a minute, took the server from 13 MB to 277 MB at most.
constexpr std::size_t kSearchMemory = 96 * kMegabyte;
constexpr std::size_t kSearchesMemory = kSearchesAtOnce * kSearchMemory;

// Password hashes, each of which takes a core and its memory while it runs

/// Argon2id's cost: the memory and the passes over it.
constexpr std::size_t kHashMemory = 19 * kMegabyte;
constexpr unsigned long long kHashPasses = 2;
/// What the hashes under way may hold together.
constexpr std::size_t kHashesMemory = 96 * kMegabyte;
/// One on each core, as far as their memory goes.
constexpr int hashesAtOnce(unsigned cores) {
  return static_cast<int>(std::clamp<std::size_t>(cores, 1, kHashesMemory / kHashMemory));
}

/// For each of the hashes' threads, how many logins, registrations and changes of name may wait for one at once; one
/// more is refused at once, before it reads anything. A request that waits holds none of the HTTP workers, so many
/// may: each waits at most some 30 hashes' time, which serves the others better than a refusal that its client may
/// send again at once, however little each refusal costs.
constexpr int kHashesWaitingPerThread = 30;

// Connections, each of which holds at most its request's head and body while they arrive

constexpr std::size_t kConnectionsMemory = 64 * kMegabyte;

static_assert(kMemoryAtRest + kSearchesMemory + kHashesMemory + kConnectionsMemory == kMemoryBudget);

// Limits; texts count characters

constexpr std::size_t kMaxBodyBytes = 256 * 1024;
constexpr std::size_t kMinCredentialLength = 2;
constexpr std::size_t kMaxCredentialLength = 20;
constexpr std::size_t kMaxCommentLength = 1000;
constexpr std::size_t kMaxDescriptionLength = 4000;
constexpr std::size_t kMaxTitleLength = 100;
constexpr std::size_t kMaxLinePlies = 2000;
constexpr std::size_t kMaxTagLength = 20;
constexpr int kMaxStars = 5;
constexpr int kMaxSolveSeconds = 9999;

}  // namespace solvane::server::rules
