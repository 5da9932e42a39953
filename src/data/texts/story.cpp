// The story: its pages, and the picture and music of each.
//
// The world has shattered, and the witch Aira holds the shards together with her blood. To keep at
// it past her own death she shared herself out among her dolls: her blood to the figure that sleeps
// in the doll house, her hands to the alchemy doll, her shadow to the sneak doll and her voice to
// the assistant doll. Her memories stayed with her corpse in the shrine under the house. Zarm is
// the armour of the knight she once sent to his death, unable to ask him to stay. The chapters tell
// only what the assistant doll knows; the rest comes out in her talk after the last trial.

#include <array>
#include <span>
#include <string_view>

#include "data/setting.h"
#include "data/texts/speech.h"

// Twelve breaks put narration on the same row as spoken words, since SPEECH uses eleven, then the
// speaker's name and one more. The argument must be a string literal, because it is joined by
// adjacency.
#define NARRATION(words) DOWN_12 "　" words
// The three closing breaks leave two blank rows before the body. Both tags are closed here, so the
// text that follows keeps its normal size and colour.
#define THANKS_HEADING \
  BR "<color=orange><size=40>  - Thank you for Playing -</size></color>" BR BR BR

namespace kelvantor {
namespace {

// clang-format off
constexpr std::string_view OPENING[] = {
    DOWN_8 "  　　血は糸に、骸は芯に" BR BR
           "  　　　空ろの鎧に、名をひとつ" BR BR
           "  　　　　起きよ、起きよ、ザルム",
    ASSISTANT("おはようございます、ザルム様。わたくしは、この館で魔女アイラ様にお仕えする世話人形です。鎧のお体だけでは立てませんので、中に遺体をひとつ入れておきました。どなたのものかは存じませんが、武技と魔法を少しずつ心得ている方のようです"),
    ASSISTANT("アイラ様は、遺跡に眠る『遺物』をお望みです。まずは『ストーリー』から荒廃した遺跡へ。剣の通りにくい魔物には、武技や魔法を。魔物を指さしていただければ、何が効くか分かります。お困りの時は『ヘルプ』を。" SEND_OFF),
};

// Each comma ends a page. Dropping one would fuse two neighbouring literals into a single page
// without an error, and THROUGHOUT would simply count one page fewer.
constexpr std::string_view AFTER_DESOLATE_RUINS[] = {
    ASSISTANT("お帰りなさいませ、ザルム様。手も足も、お出かけの時と同じ数ですね。何よりです"),
    ASSISTANT("これが徒弟の遺物・・・折れた剣に、汚れた外套。がらくたに見えますか？　けれど道具というものは、持ち主のことを案外よく覚えているのですよ"),
    ASSISTANT("この館ミズレトは、同じ名を持つ墓守の一族の住まいでした。遺物の記憶をたどって持ち主の墓へ道を開く。それが一族に伝わる儀式です"),
    ASSISTANT("『儀式祭壇』の埃を払っておきました。遺物をひとつ捧げれば、墓がひとつ開きます。最奥まで降りて、眠っている方をお連れください"),
    ASSISTANT("墓荒らし？　いいえ、お引っ越しのお手伝いです。誰も参らない墓よりは、ザルム様の中のほうがいくらか賑やかでしょう"),
    ASSISTANT("ザルム様の力は、中に入っている遺体の力そのものです。剣士を納めれば剣士の技を、魔術師を納めればその魔法を、ご自分のものとして振るえます"),
    ASSISTANT("遺体の入れ替えは『工房』でどうぞ。錬金人形がようやく片付けを終えました。薬や武具も頼めば作ってくれますから、持てるだけお持ちください"),
    ASSISTANT("アイラ様へのご報告は、わたくしから。人形館でお休みになったまま、もう長いことお声を聞いておりませんが・・・お望みのことは、不思議と分かるのです"),
    ASSISTANT("次は質素な遺跡から、精鋭の遺物をお持ち帰りください。先に墓をひとつ巡って、丈夫な方に入っていただくとよいでしょう。" SEND_OFF),
};

// These pages state game rules in prose, such as fifteen minutes between blood drawings and one
// bloodstone a day. The figures are typed into the text, so a change to such a rule needs an edit
// here too.
constexpr std::string_view AFTER_PLAIN_RUINS[] = {
    ASSISTANT("お帰りなさいませ、ザルム様。精鋭の遺物、確かにお預かりしました。これで、もう少し名のある方の墓を開けます"),
    ASSISTANT("道中、空をご覧になりましたか。いつまで待っても夜のままだったでしょう。道の端から先には、地面も無かったはずです"),
    ASSISTANT("世界は、ずいぶん前に割れてしまいました。この館も遺跡も、暗がりに浮かぶ破片のひとつです。放っておけば互いに離れて、やがて消えてしまいます"),
    ASSISTANT("破片から破片へ、赤い糸が渡してあったでしょう？　あれはアイラ様の御血です。アイラ様は眠りながら、今も世界を縫い留めておいでなのです"),
    ASSISTANT("その御血を少しだけ分けていただき、固めたものが『血石』です。わたくしたち人形にとっては、ねじであり、油であり、ごちそうでもあります"),
    ASSISTANT("ザルム様にも採血をお許しいただきました。人形館でアイラ様にお会いください。ただし、続けて抜いてはいけません。十五分はお休みいただきます"),
    ASSISTANT("痛くはないのか、ですか。・・・お優しいのですね。大丈夫、ちくりとするのは最初だけです。あら、どうしてわたくしが知っているのでしょう"),
    ASSISTANT("血石を錬金人形に渡せば、遺物をこしらえてくれます。偽物でも祭壇は気づきません。あの子の手先は、アイラ様ゆずりですから"),
    ASSISTANT("それから、人形館の隅で行き倒れている黒いのが忍び人形です。壊れてはおりません。お腹が空いているだけです"),
    ASSISTANT("あの子に血石を与えると、開いた墓へ忍び込み、ザルム様の代わりに遺体を取ってきてくれます。本人は『忍奪』と呼んでおります"),
    ASSISTANT("わたくしも日にひとつ、血石を精製してお帰りをお待ちします。つまみ食いはいたしません。わたくしは、お喋りができれば足りる人形ですので"),
    ASSISTANT("・・・近ごろ、糸の切れる音をよく聞きます。昨夜も遠くで、破片がひとつ消えました。アイラ様の御血も、限りなく湧くわけではないのです"),
    ASSISTANT("少し急ぎましょう。次は雄大な遺跡から、達士の遺物を。手早く階層を片付ければ、道中でも遺物が見つかります。" SEND_OFF),
};

// The old scar on the left shoulder hints at whose armour this is. The doll must stay puzzled by
// it, blaming her joints, because the chapters tell only what she knows.
constexpr std::string_view AFTER_GRAND_RUINS[] = {
    ASSISTANT("お帰りなさいませ、ザルム様。達士の遺物ともなると、ずしりと重いですね。目方ではありません。覚えていることの重さです"),
    ASSISTANT("小さな記憶も、寄せ集めれば重くなります。同じ遺物を三つ合わせて上の位に練り直せるよう、工房に『遺物合成』の炉を入れました"),
    ASSISTANT("もうひとつ、『血書』の支度も整いました。遺体が覚えている技をひとつだけ書き写し、別の遺体に読ませて継がせる本です"),
    ASSISTANT("書き写された遺体は、残らずインクになります。むごいとお思いですか？　ミズレトでは、誰かに継がれることを弔いと呼ぶのです"),
    ASSISTANT("ところで、左の肩に古い傷がおありですね。後ろの誰かを庇ったような・・・磨くたび、手が止まってしまうのです。関節の不調でしょうか"),
    ASSISTANT("失礼いたしました。次は荘厳な遺跡から、俊傑の遺物をお持ち帰りください。厄介な術を使う魔物が増えてまいります。" SEND_OFF),
};

// Telling him not to hurry answers her own 少し急ぎましょう at the end of AFTER_PLAIN_RUINS, and the
// explanation she puts off here is given in AFTER_HIDDEN_RUINS. Edit these passages together.
constexpr std::string_view AFTER_SOLEMN_RUINS[] = {
    ASSISTANT("お帰りなさいませ、ザルム様。俊傑の遺物が、最後の遺跡の場所を覚えておりました。どの地図からも削り取られた、隠された遺跡です"),
    ASSISTANT("そこに英傑の遺物があります。アイラ様が本当にお望みなのは、それひとつ。何に使うのかは・・・お戻りになってから、お話しさせてください"),
    ASSISTANT("急がなくても結構ですよ。墓を巡って、ゆっくりお支度を。・・・おかしいですね、急ぎましょうと申したのはわたくしなのに。" SEND_OFF),
};

// On the last page she breaks off at 行か, on the verge of asking him not to go, and falls back on
// SEND_OFF. Rewording that farewell here would undo the scene.
constexpr std::string_view AFTER_HIDDEN_RUINS[] = {
    ASSISTANT("お帰りなさいませ、ザルム様。・・・英傑の遺物ですね。見つけて、しまわれたのですね"),
    ASSISTANT("お約束どおり、お話しします。割れた世界の中心には、全ての残骸が重なる場所がひとつだけあります。アイラ様はそこを『特異点』と呼びました"),
    ASSISTANT("そこへ楔を打てば、世界はもう離れません。糸も、御血も要らなくなります。ただし楔には、世界を引き留めるだけの重い記憶が必要です"),
    ASSISTANT("英傑の遺物が、その重さです。そして、それを抱えて特異点に立ち続ける器が要ります。生身では務まりません。昔、試した騎士がおりましたから"),
    ASSISTANT("朽ちず、眠らず、幾人もの死者を納めても壊れない器。・・・はい。楔とは、ザルム様のことです。そのために、お起こしいたしました"),
    ASSISTANT("初めから存じておりました。存じていて、毎日お見送りをしておりました。お怒りになって構いません"),
    ASSISTANT("・・・どうして、頭を撫でるのですか。籠手が硬くて痛いです。いえ、やめてほしいとは申しておりません"),
    ASSISTANT("せめて、お支度は万全に。英傑の遺物に供物を添える『追加儀法』をお教えします。墓は険しくなりますが、より強い方をお迎えできます。供物は錬金人形も作れます"),
    ASSISTANT("行き先は世界の残骸。入るたびに棲むものが変わり、異名を持つ魔物もうろついています。第十層の先が、特異点です"),
    ASSISTANT("ザルム様。あの、どうか、行か・・・。・・・いえ、喉の歯車が引っかかっただけです。" SEND_OFF),
};

// Seven pages: three of narration, two of the doll's words, two of thanks. The doll's pages leave
// out the ASSISTANT frame, so no speaker is named, and start two rows higher than narration.
// Adding or removing a page means changing ENDING_PICTURES and ENDING_MUSIC as well.
constexpr std::string_view ENDING[] = {
    NARRATION("全ての残骸が重なる場所には、風も音も無かった。ただ、鎧の形にすり減った窪みがひとつ、誰かの帰りを待つように空いていた。ザルムは英傑の遺物を胸に納め、そこに立った。"),
    NARRATION("鎧の中を通り過ぎていった死者たちが、めいめいの故郷を思い出した。麦の匂いを、鐘の音を、名を呼ぶ声を。その重みに引かれて、破片はひとつ、またひとつと寄り添っていった。"),
    NARRATION("役目を終えた赤い糸がほどけ、空の端を染めた。三百年ぶりの朝焼けだった。継ぎ目だらけの世界の真ん中で、楔となった鎧は、遠い館の窓に光が届くのを見ていた。"),
    DOWN_10 "　　朝ですよ、ザルム様。" BR BR
            "　　もうお見送りは要らないのに、" BR
            "　　今日も玄関まで来てしまいました。",
    DOWN_10 "　　・・・あら、この足音。" BR BR
            "　　全てが重なる場所に立つ方は、" BR
            "　　そこに重なるこの館にも、" BR
            "　　いらっしゃるのですね。" BR BR
            "　　お帰りなさいませ。",
    THANKS_HEADING
        "　最後まで遊んでいただき、ありがとうございました。世界は繋がり、ザルムの使命は果たされました。" BR BR
        "　けれど館には、まだ開かれていない扉がひとつ残っています。" BR BR
        "　ストーリーに最後のダンジョン「血の試練」が追加されました。魔女が地下に残したものを、確かめに行ってください。",
    THANKS_HEADING
        "　血の試練は、これまでのどの遺跡よりも過酷です。" BR BR
        "　儀式祭壇では、複数の追加儀法を同時に執り行えるようになりました。伝説級の遺体を迎えて、試練に備えましょう。" BR BR
        "　詳しくはヘルプ『ミズレトの儀式』の「追加儀法 (複数)」をご覧ください。",
};

constexpr std::string_view DAILY_BONUS[] = {
    ASSISTANT("お帰りなさいませ、ザルム様。ご不在の間にアイラ様の御血から血石を精製しておきました。" SEND_OFF),
};

// No commas separate these lines, so they join into one page. The size tag opens in the first
// literal and closes in the last, so new credits belong between them.
constexpr std::string_view CREDITS[] = {
    "<size=28>＜企画・制作＞" BR
    "　Kelvantor 開発チーム" BR
    BR
    "＜フォント＞" BR
    "　BIZ UDGothic" BR
    BR
    "＜音源＞" BR
    "　TimGM6mb" BR
    BR
    "＜ライブラリ＞" BR
    "　SDL2 / SDL2_image" BR
    "　SDL2_ttf / SDL2_mixer" BR
    "　fontconfig / SQLite" BR
    "　RapidJSON / OpenSSL / utfcpp" BR
    BR
    "それぞれの作者の皆様と、" BR
    "遊んでくださったあなたに" BR
    "感謝いたします。</size>" BR,
};

// Also a single page; a comma between notes would start another, which would then need size tags
// of its own.
constexpr std::string_view UPDATE_NOTES[] = {
    "<size=28>＜ver.1.0.0＞" BR "・初版公開</size>" BR,
};
// clang-format on

// One entry for each page of a chapter whose picture or music never changes.
template <const auto& pages, auto value>
constexpr auto THROUGHOUT = [] {
  // The length comes from the page array itself, so chapters using this template can gain or lose
  // pages freely: AFTER_DESOLATE_RUINS has nine pages and gets nine entries.
  std::array<decltype(value), std::size(pages)> entries;
  // Writes every element before the array is returned; the declaration leaves them uninitialised,
  // and reading one in that state would not be a constant expression.
  entries.fill(value);
  return entries;
}();

// Written by hand because the opening verse has no picture. The size is deduced from this list,
// not from OPENING, so keep one entry for each page.
constexpr std::array OPENING_PICTURES = {STORY_IMG::None, STORY_IMG::Doll, STORY_IMG::Doll};
constexpr std::array OPENING_MUSIC = {BGM::Gamestart, BGM::Story, BGM::Story};

constexpr std::array ENDING_PICTURES = {STORY_IMG::Ending, STORY_IMG::Ending, STORY_IMG::Ending,
                                        STORY_IMG::None,   STORY_IMG::None,   STORY_IMG::None,
                                        STORY_IMG::None};
// The music stops for the doll's two unframed pages, then Gameclear begins with the first page of
// thanks.
constexpr std::array ENDING_MUSIC = {BGM::Story,  BGM::Story,     BGM::Story,    BGM::Silent,
                                     BGM::Silent, BGM::Gameclear, BGM::Gameclear};

}  // namespace

// The index selects the text. Slots 0 to 6 are the chapters in story order and line up with the
// picture and music maps. The two empty lists hold slots 7 and 8, which keeps DAILY_BONUS at 9,
// CREDITS at 10 and UPDATE_NOTES at 11.
constinit const std::array<Setting::TextList, 12> Setting::STORY_TEXT = {{
    OPENING,
    AFTER_DESOLATE_RUINS,
    AFTER_PLAIN_RUINS,
    AFTER_GRAND_RUINS,
    AFTER_SOLEMN_RUINS,
    AFTER_HIDDEN_RUINS,
    ENDING,
    {},
    {},
    DAILY_BONUS,
    CREDITS,
    UPDATE_NOTES,
}};

// Covers just the first seven slots of STORY_TEXT, so an index of 7 or more must not be looked up
// here. The spans own nothing; they point at constexpr arrays with static storage, which last as
// long as the program.
constinit const std::array<std::span<const STORY_IMG>, 7> Setting::STORY_IMG_MAP = {
    OPENING_PICTURES,
    THROUGHOUT<AFTER_DESOLATE_RUINS, STORY_IMG::Doll>,
    THROUGHOUT<AFTER_PLAIN_RUINS, STORY_IMG::Doll>,
    THROUGHOUT<AFTER_GRAND_RUINS, STORY_IMG::Doll>,
    THROUGHOUT<AFTER_SOLEMN_RUINS, STORY_IMG::Doll>,
    THROUGHOUT<AFTER_HIDDEN_RUINS, STORY_IMG::Doll>,
    ENDING_PICTURES,
};

// Chapter and page indexes must mean the same here as in the other two tables: STORY_TEXT[6][3],
// the doll's first unframed page, goes with STORY_IMG::None and BGM::Silent.
constinit const std::array<std::span<const BGM>, 7> Setting::STORY_BGM_MAP = {
    OPENING_MUSIC,
    THROUGHOUT<AFTER_DESOLATE_RUINS, BGM::Story>,
    THROUGHOUT<AFTER_PLAIN_RUINS, BGM::Story>,
    THROUGHOUT<AFTER_GRAND_RUINS, BGM::Story>,
    THROUGHOUT<AFTER_SOLEMN_RUINS, BGM::Story>,
    THROUGHOUT<AFTER_HIDDEN_RUINS, BGM::Story>,
    ENDING_MUSIC,
};

}  // namespace kelvantor
