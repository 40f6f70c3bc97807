/*
 * Declares one form whose current frame decides what a press means. The display methods choose the
 * frame, the connect methods post the fields, and the private onComplete methods read the replies
 * and report to the panel.
 */
#pragma once

#include "shell/OrvoConnector.h"
#include "shell/common/Buttons.h"
#include "shell/common/Screen.h"
#include "shell/login/OrvoConst.h"
#include "stage/TextField.h"

namespace solvane {

class LoginMc;

/// The form that logs in, confirms a registration and manages the account, each on a frame of its own.
class LoginForm : public AppClip {
 public:
  LoginForm(Seat seat, LoginMc& panel);

  EntryField& form_name;
  EntryField& form_pass;
  Clip& alert_mc;
  art::Button& form_close_mc;
  art::Button& send_btn;
  art::Button& guest_login_btn;
  art::Button& btn_relogin_mc;
  art::Button& no_btn;
  art::Button& yes_btn;
  art::Button& logout_btn;

  void displayInit();
  void displayYesNo();
  void displayManageInit();
  void addGuestLoginListener();
  void fill(std::string_view name, std::string_view password);
  bool isDisplayLogout() const;

  void connectLoginJudge();
  void doPreRegistExe(const FormVars& reply);
  void connectRegist();
  void connectUpdate();

  void onWeb();
  void onRelogin();

 private:
  // Frames of alert_mc, whose painter draws the warning mark on the second only.
  enum Alert { AlertHidden = 1, AlertShown = 2 };

  void onSend();
  void onClose();
  void onYes();
  void onNo();
  void onLogout();

  void post(const char* path, const FormVars& afterName, ReplyHandler onReply);
  void onCompleteLogin(const FormVars& reply);
  void onCompleteRegist(const FormVars& reply);
  void onCompleteUpdate(const FormVars& reply);
  void enterWith(const FormVars& reply);
  void refuse(std::string_view reason);

  // The panel creates this form as its child and passes itself in.
  LoginMc& panel_;
  // Carries the login, registration and update requests alike.
  OrvoConnector loader_{*this};
  // The pair under confirmation, written when the server offers a registration and read when the
  // player answers no.
  std::string heldName_;
  std::string heldPassword_;
};

}  // namespace solvane
