#pragma once

#include <map>
#include <string>

namespace solvane::BanConst {

/// The positive answers of `Ban::isNifuFromC`, by the pawns' codes and the side to move. Shared without a lock.
inline std::map<std::string, bool> isNifuCache;

inline void format() { isNifuCache.clear(); }

}  // namespace solvane::BanConst
