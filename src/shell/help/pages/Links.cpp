/*
 * Holds the words of two topics, one page each, that lead to pages in the browser. A `Room` is
 * kept free between the words.
 */
#include "shell/help/pages/Contents.h"

namespace solvane::help {

// The tip spells out setting names, so they must change here too when renamed.
Pages linkPages() {
  return {
      {"もっと詰将棋を楽しむ",
       {
           Text{"どのページも、ブラウザで開きます。"},
           Room{272},
           Tip{"外部のページは、はじめは開きません。~/.config/solvane/settings.conf（--data-dir を指定したときは"
               "そのフォルダ）に magazine_home、magazine_archive、message_board のアドレスを書くと開けます。"},
       }},
  };
}

Pages otherAppPages() {
  return {
      {"個人誌アプリの紹介",
       {
           Text{"個人誌は、ひとりの作者の詰将棋をまとめた作品集です。ボタンを押すと、紹介ページがブラウザで開きます。"},
           Room{252},
           Tip{"入手先は、接続しているサーバーが案内します。付属のサーバーには登録されていません。"},
       }},
  };
}

}  // namespace solvane::help
