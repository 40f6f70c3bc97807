#pragma once

/// The codes and paths of the account flows.
namespace solvane::OrvoConst {

// Frames of the login form
inline constexpr int FORM_DISAPPEAR = 1;
inline constexpr int FORM_LOGIN = 2;
inline constexpr int FORM_REGIST = 3;
inline constexpr int FORM_MANAGE = 4;
inline constexpr int FORM_EXPIRED = 5;

inline constexpr int LOADING_STOP = 1;

// Values of the reply key "lc"
inline constexpr int LOGINCODE_USER_NONE = 1;
inline constexpr int LOGINCODE_USER_DONE = 2;
inline constexpr int LOGINCODE_SAME_NAME = 3;
inline constexpr int LOGINCODE_REGIST = 4;
inline constexpr int LOGINCODE_ERROR = 11;

inline constexpr auto URL_LOGIN_JUDGE = "logins/loginJudge/";
inline constexpr auto URL_LOGIN_REGIST = "logins/login/";
inline constexpr auto URL_REGIST = "logins/regist/";
inline constexpr auto URL_UPDATE = "logins/update/";

inline constexpr auto GUEST_NAME = "ゲスト";
inline constexpr auto ADMIN_NAME = "管理人";

/// Stands for "no key" in the store, and asks the server for a new guest.
inline constexpr auto NO_KEY = "1";

}  // namespace solvane::OrvoConst
