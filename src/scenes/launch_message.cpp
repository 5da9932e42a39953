/*
 * Turns the exception that stopped the game into the Japanese text of its error box. LaunchMessage
 * sorts by dynamic type: a LaunchFailure goes to FailureMessage, which picks a text by kind, and
 * other exceptions go to Unexpected, which appends what(). A failure of kind Other leaves the
 * switch and ends in Unexpected as well. The texts carry their own line breaks, so a changed
 * sentence has to be broken again by hand.
 */
#include "scenes/launch_message.h"

#include <exception>
#include <string>

#include "platform/launch_failure.h"
#include "platform/strings.h"

namespace kelvantor {
namespace {

using Kind = LaunchFailure::Kind;

// Ends in a line break because more advice follows it, while START_AFRESH closes a message and has
// none.
constexpr const char* UNTOUCHED = "ファイルには手を加えていません。\n";
constexpr const char* START_AFRESH =
    "別の場所へ移すか名前を変えると、\n"
    "新しいセーブデータで始められます。";

// The line for the standard error stream goes with it, for whoever is asked for help.
std::string Unexpected(const std::exception& error) {
  return Cat("予期しないエラーが発生したため\nゲームを終了します。\n", error.what());
}

std::string SaveFolderMessage(const LaunchFailure& failure) {
  // An empty path means that no folder could even be worked out, so the advice is about the
  // environment; otherwise the folder is named.
  if (failure.path.empty()) {
    return "セーブデータを保存する場所がわかりません。\n"
           "環境変数 HOME か XDG_DATA_HOME を\n"
           "設定してから、もう一度起動してください。";
  }
  return Cat("セーブデータを保存するフォルダーを\n作れないか、書き込めません。\n",
             failure.path.string(),
             "\nフォルダーの書き込み権限と空き容量を\n確認してから、もう一度起動してください。");
}

std::string FailureMessage(const LaunchFailure& failure) {
  const std::string path = failure.path.string();
  // There is no default case, so compilers that check switches over enums can point out a new kind
  // left without a text.
  switch (failure.kind) {
    case Kind::NotASave:
      return Cat("このファイルはセーブデータではないため、\n読み込めません。\n", path, "\n",
                 UNTOUCHED, START_AFRESH);
    case Kind::DamagedSave:
      return Cat("セーブデータが途中で切れているか、\n壊れているため、読み込めません。\n", path,
                 "\n", UNTOUCHED, "バックアップがあれば戻してください。\n", START_AFRESH);
    case Kind::FolderInPlace:
      return Cat("セーブデータのファイルがあるべき場所に、\nフォルダーがあります。\n", path,
                 "\nフォルダーには手を加えていません。\n"
                 "別の場所へ移すか名前を変えてから、\nもう一度起動してください。");
    case Kind::Unreadable:
      return Cat("セーブデータのファイルを開けません。\n", path, "\n", UNTOUCHED,
                 "ファイルとフォルダーの権限を確認してから、\nもう一度起動してください。");
    case Kind::InUse:
      return "このゲームはすでに起動しています。\n"
             "同じセーブデータは、一度に一つの\nゲームでしか使えません。\n"
             "開いているほうをお使いいただくか、\n終了してから起動し直してください。";
    case Kind::NoSaveFolder: return SaveFolderMessage(failure);
    case Kind::DiskFull:
      return Cat("ディスクがいっぱいで、\nセーブデータを保存できません。\n", path,
                 "\n不要なファイルを消して空きを作ってから、\nもう一度起動してください。");
    case Kind::NoFont:
      return "文字を表示するフォント「BIZ UDGothic」が\n見つかりません。\n"
             "フォントを入れてから、\nもう一度起動してください。\n"
             "（Debian では fonts-morisawa-bizud-gothic）";
    case Kind::NoAssets:
      return Cat("ゲームの絵や音のファイルが足りません。\n", path,
                 "\nゲームを入れ直してください。");
    case Kind::NoWindow:
      return "ゲームのウィンドウを開けませんでした。\n"
             "画面の設定を確認してから、\nもう一度起動してください。";
    case Kind::Other: break;
  }
  return Unexpected(failure);
}

}  // namespace

std::string LaunchMessage(const std::exception& error) {
  // The pointer form of the cast yields null for another type instead of throwing. It needs the
  // real object, so callers must catch by reference, not by value.
  if (const auto* failure = dynamic_cast<const LaunchFailure*>(&error)) {
    return FailureMessage(*failure);
  }
  return Unexpected(error);
}

}  // namespace kelvantor
