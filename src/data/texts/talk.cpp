// What the doll house's four inhabitants say; a list's number is the story progress it belongs to.
//
// The assistant doll is courteous and a little dry. The alchemy doll speaks in short, blunt
// sentences and thinks mostly of blood stones. The sneak doll speaks only in two-character words.
// The witch has no voice.

#include <array>
#include <string_view>

#include "data/setting.h"
#include "data/texts/speech.h"

// Adjacent string literals are joined by the compiler, so the argument must itself be a literal; a
// variable does not compile here. MISSION("質素な遺跡") gives "現在の使命は質素な遺跡から遺物を持ち帰ることです".
#define MISSION(dungeon) ASSISTANT("現在の使命は" dungeon "から遺物を持ち帰ることです")

namespace kelvantor {
namespace {

// clang-format off
constexpr std::string_view WITCH_SILENCE[] = {
    WITCH("・・・"),
    WITCH("・・・・・・"),
    WITCH("・・・・・・・・・"),
};

// One line here belongs to the alchemy doll. It says the workshop is still closed, which has to
// agree with ALCHEMIST_0 at the same progress.
constexpr std::string_view ASSISTANT_0[] = {
    MISSION("荒廃した遺跡"),
    ALCHEMIST("工房、まだ準備中です。床が見えたら開けます"),
    ASSISTANT("・・・だそうです。ひとまず剣と盾と薬を荷物に入れておきました。剣の通りにくい相手には、武技の『雷の一撃』や魔法の『猛毒』を。魔物を指さしていただければ、弱点も分かります"),
    ASSISTANT(SEND_OFF),
};

// The advice repeats rules of play as plain text: items cost nothing and are refilled, and corpses
// do not grow by fighting. If such a rule changes, its line must be edited by hand.
constexpr std::string_view ASSISTANT_1[] = {
    MISSION("質素な遺跡"),
    ASSISTANT("工房が開きました。遺体の入れ替えと、持ち物の支度ができます。足元の瓶は踏まないでくださいね。中身はわたくしも存じません"),
    ASSISTANT("新しい遺体を手に入れたら、工房の遺体管理で鎧にお納めください。置いてあるだけでは、ただのお客様です"),
    ASSISTANT("アイテムは錬金人形がただで作ってくれます。使い切っても盗まれても、次の冒険には元どおり揃えてくれますから、惜しまずお使いください"),
    ASSISTANT("儀式祭壇に遺物を捧げると、持ち主の墓が開きます。剣なら戦士、杖なら魔術師。遺物を見れば、持ち主が生前どんな生業だったか分かります"),
    ASSISTANT("遺物が足りなくなったら、一度攻略した遺跡や墓をもう一度お巡りください。最奥でひとつ見つかります"),
    ASSISTANT("遺体は戦っても育ちません。皆様、もう十分に生きた方々ですから。強くなりたい時は、より強い方をお迎えするのです"),
    ASSISTANT(SEND_OFF),
};

// The figures are part of the text and tied to no constant here: one stone per relic, one stone
// per two floors, fifteen minutes of rest. The first two are repeated in ONE_STONE_EACH and
// SNEAK_FED, so change them together.
constexpr std::string_view ASSISTANT_2[] = {
    MISSION("雄大な遺跡"),
    ASSISTANT("錬金人形に血石を渡すと、ひとつにつきひとつ、お好きな職種の遺物を作ってくれます。ねだられても、ただであげてはいけませんよ"),
    ASSISTANT("忍び人形に忍奪を頼む時は、儀式祭壇で墓をお選びください。お駄賃は、二層につき血石ひとつです"),
    ASSISTANT("あの子は以前、アイラ様の足元から離れない子でした。今も時々、お椅子の下で丸くなっております"),
    ASSISTANT("血石はアイラ様から採血すれば手に入ります。一度抜いたら十五分、休ませて差し上げてください"),
    ASSISTANT("アイラ様のお声ですか？　とてもよく通るお声でした。どんな、と言われますと・・・ちょうど、このような"),
    ASSISTANT("雄大な遺跡には、姿の見えない魔物がいるそうです。誰もいないのに階層が終わらない時は、探知の杖をお試しください"),
    ASSISTANT(SEND_OFF),
};

// Blood books are introduced here, at the same progress at which the alchemy doll starts to take
// orders for them in ALCHEMIST_3.
constexpr std::string_view ASSISTANT_3[] = {
    MISSION("荘厳な遺跡"),
    ASSISTANT("工房で遺物合成ができるようになりました。同じ遺物三つが、ひとつ上の位の遺物になります。余った遺物も無駄にはなりません"),
    ASSISTANT("使わない遺体は血書にして、技をひとつ残していただきましょう。鎧の中の遺体に空き枠があれば、読ませて覚えさせられます"),
    ASSISTANT("血書にしてしまった遺体は戻りません。手放したくない方には、お気に入りの星を付けておくと見分けやすいですよ"),
    ASSISTANT(SEND_OFF),
};

// The hero relic announced here is the one that the mission in ASSISTANT_5 has the player carry
// away.
constexpr std::string_view ASSISTANT_4[] = {
    MISSION("隠された遺跡"),
    ASSISTANT("最上位の遺物、英傑の遺物はその最奥にあります。魔物も一段と手強くなりますから、耐性の御守をお忘れなく"),
    ASSISTANT("あの遺跡を地図から削ったのは、アイラ様ご自身だそうです。いつか必要になると知りながら隠すなんて、おかしな話ですね"),
    ASSISTANT(SEND_OFF),
};

// MISSION does not fit, because this relic is taken to a place instead of being brought back from
// a dungeon. The lines tell one tale in which later ones lean on earlier ones, so their order
// matters. Its three hundred years also appear in ALCHEMIST_0 and ASSISTANT_AS_AIRA.
constexpr std::string_view ASSISTANT_5[] = {
    ASSISTANT("現在の使命は英傑の遺物を世界の残骸の特異点に運ぶことです"),
    ASSISTANT("お発ちになる前に、昔話をひとつ。世界がまだひと続きだった頃、それを繋ぎ留めていたのは、土に還った死者たちの記憶でした"),
    ASSISTANT("ある時、六つの国が長い戦を始めました。死者はあまりに多く、弔う者はあまりに少なく、名も故も知られぬまま捨て置かれました"),
    ASSISTANT("誰にも覚えられていない死者には、重さがありません。重しを失った世界は、ある朝、薄い氷のように割れました。三百年前のことです"),
    ASSISTANT("行き場のない記憶は澱んで魔物になりました。生きている人々は破片の上で、割れた朝のまま止まっています"),
    ASSISTANT("動けたのは、墓守の末娘だったアイラ様と、お付きの騎士がひとりだけ。騎士は楔になると言って、特異点へ向かいました"),
    ASSISTANT("騎士は七年、立ち続けたそうです。けれど生身は朽ちるもの。糸を手繰って引き上げた時には、鎧しか残っておりませんでした"),
    ASSISTANT("アイラ様は空の鎧を磨き、わたくしたち人形を作り、それから眠りに就かれました。鎧が楔に耐えるまで、三百年かけて御血を染み込ませながら"),
    ASSISTANT("騎士の名前ですか？　記録にはございません。送り出す時にアイラ様が何と仰ったのかも。・・・そこだけ、頁が破ってあるのです"),
    ASSISTANT("昔話はおしまいです。長くなりましたね。もう少し長くできればよかったのですが"),
    ASSISTANT(SEND_OFF),
};

// Both the mission and the farewell are written out, since each breaks off halfway. The fifth line
// drops the doll's polite speech for the plain tone of ASSISTANT_AS_AIRA; smoothing it out would
// lose the hint.
constexpr std::string_view ASSISTANT_6[] = {
    ASSISTANT("現在の使命は・・・使命は、ございません。おかしいですね。全て終わったのに、アイラ様がお目覚めになりません"),
    ASSISTANT("今朝、お体を拭いて差し上げた時に気づきました。アイラ様の手首に、わたくしと同じ継ぎ目が・・・いえ、見間違いです"),
    ASSISTANT("では、本当のアイラ様はどこに？　わたくしは誰のお望みを聞いて・・・わたくし、わたし、は"),
    ASSISTANT("地下・・・祠・・・"),
    ASSISTANT("いけません、あそこは血で閉じたの。誰にも見せないって・・・あら？　今、何か申しましたか？"),
    ASSISTANT("それでは頑張って・・・何を、でしたでしょうか"),
};

// The second line says which doll received what from Aira. Other lists lean on it: the alchemy
// doll's hands remember in BOOKS_TO_ORDER and ALCHEMIST_5, and the sneak doll recalls its place at
// her feet in SNEAK_FED.
constexpr std::string_view ASSISTANT_7[] = {
    ASSISTANT("祠を・・・開けて、しまわれたのですね。記憶が、流れて、きます"),
    ASSISTANT("血は、あの眠る人形に。手は、錬金人形に。影は、忍び人形に。声は・・・声は、わたくし、に"),
    ASSISTANT("アイラ様は、とうに・・・。思い出だけ、亡骸と一緒に、埋めたのです。持っていたら、二度も、送り出せない、から"),
    ASSISTANT("その遺体を、鎧に入れては・・・いけません。そんなに近くに、いたら、全部、聞こえて・・・"),
    ASSISTANT("平気、です。わたくしは世話人形。言うことは、ひとつ、だけ"),
    ASSISTANT("それでは頑張って・・・頑張ってくださいね・・・"),
};

// With the witch's corpse in the armour her memories come back, and the doll speaks as Aira.
constexpr std::string_view ASSISTANT_AS_AIRA[] = {
    ASSISTANT("・・・ああ、あったかい。鎧の中って、こんなふうだったのね。ここに座っているのに、あの人の中にいるのが分かる"),
    ASSISTANT("全部思い出しちゃった。せっかく祠に埋めて、あんなに意地悪な試練で蓋をしたのに"),
    ASSISTANT("昔からそう。来ないでって言った場所には、必ず迎えに来るんだから"),
    ASSISTANT("左肩の傷もそう。世界が割れた朝、落ちてきた鐘楼からわたしを庇って。痛くないって、下手な嘘をついて"),
    ASSISTANT("あの人が特異点へ発つ日、わたし、一晩かけて言うことを決めていたの。たった五文字よ"),
    ASSISTANT("行かないで、って"),
    ASSISTANT("なのに玄関で顔を見たら、口が勝手に言ったの。それでは頑張ってくださいね。・・・他人みたいに、丁寧に"),
    ASSISTANT("そうしたらあの人、本当に七年も頑張っちゃった"),
    ASSISTANT("だから声は人形にあげたの。もう聞きたくなかったから。まさか三百年たっても、同じことしか言えないなんてね"),
    ASSISTANT("鎧に魂なんて残っていない。あれは、わたしが同じ名前を付けただけの空っぽ。ずっと、そう思っていたのに"),
    ASSISTANT("頭の撫で方が、おんなじなんだもの。ずるいわ、ザルム"),
    ASSISTANT("世界はもう大丈夫。だから今度こそ言うの。どこにも行かないで、わたし、ずっとあなたのことが・・・"),
    ASSISTANT("・・・・・・ザルム様？　い、いつからそこに？　違います、今のは発声の点検で、その、歯車が"),
    ASSISTANT("そ・・・" SEND_OFF "！"),
};

// This line and the four below are shared by several of the alchemy doll's lists, so a new wording
// shows up at more than one progress.
#define WANTS_STONES ALCHEMIST("血石ください")
#define ONE_STONE_EACH ALCHEMIST("血石1個で1個作ります。おまけはしません")
#define JUST_A_LICK ALCHEMIST("血石、見せるだけでもいいです。舐めるだけにします")
#define STILL_WANTS_STONES ALCHEMIST("・・・血石ください")
// Used from ALCHEMIST_3 on; ALCHEMIST_2 offers relics only.
#define BOOKS_TO_ORDER ALCHEMIST("血書の注文は工房で聞きます。見たことない技でも書けます。手が覚えてます")

constexpr std::string_view ALCHEMIST_0[] = {
    ALCHEMIST("工房、準備中です。三百年ぶん散らかってます"),
    ALCHEMIST("遺跡ひとつ行ってきてください。その間に片付けます。たぶん"),
};

constexpr std::string_view ALCHEMIST_1[] = {
    ALCHEMIST("工房、開けました。片付いてません。隅に寄せました"),
    ALCHEMIST("薬と杖と剣と盾と御守、作れます。お代いりません。持てるだけ持ってってください"),
    ALCHEMIST("本気出せばもっと作れます。本気は、おなかすくので出しません"),
};

// Blood stones enter the alchemy doll's talk here, at the same progress at which the assistant
// explains them.
constexpr std::string_view ALCHEMIST_2[] = {
    ALCHEMIST("作れるアイテム増えました。巻物おすすめです。囲まれても、まとめて片付きます"),
    ALCHEMIST("血石あれば遺物も作れます。本物より本物らしく汚します"),
    ONE_STONE_EACH,
    WANTS_STONES,
    ALCHEMIST("世話人形は食べなくて平気って言います。信じられません"),
    JUST_A_LICK,
    STILL_WANTS_STONES,
};

// Expands to seven array elements without a trailing comma, so it is used like a single line and
// the list adds the comma. Lines are spliced before comments are removed, so a // comment inside
// would swallow the rest of the macro.
#define ALCHEMIST_ON_BOOKS                                                         \
    ALCHEMIST("血石あれば遺物も血書も作れます"),                                   \
    BOOKS_TO_ORDER,                                                                \
    ONE_STONE_EACH,                                                                \
    WANTS_STONES,                                                                  \
    ALCHEMIST("血書のインク、飲んでません。減ってるのは蒸発です"),                 \
    JUST_A_LICK,                                                                   \
    STILL_WANTS_STONES

// Differs from ALCHEMIST_4 in its first line only; both have eight lines.
constexpr std::string_view ALCHEMIST_3[] = {
    ALCHEMIST("魔剣と秘薬、作れるようになりました。装備条件よく見てください。返品は聞きません"),
    ALCHEMIST_ON_BOOKS,
};

constexpr std::string_view ALCHEMIST_4[] = {
    ALCHEMIST("アイテム、これで全部作れます。涙の御守は力作です。誰の涙かは内緒です"),
    ALCHEMIST_ON_BOOKS,
};

// Offerings join the goods, so the opening line of ALCHEMIST_ON_BOOKS would be out of date here.
// That is why the shared lines are picked one by one.
constexpr std::string_view ALCHEMIST_5[] = {
    ALCHEMIST("血石あれば遺物も供物も血書も作れます"),
    ALCHEMIST("供物、たまに動きます。新鮮な証拠です"),
    BOOKS_TO_ORDER,
    ONE_STONE_EACH,
    WANTS_STONES,
    ALCHEMIST("その鎧、昔この手で磨いた気がします。毎晩です。変です。そんな面倒なことしません"),
    ALCHEMIST("へこんだら直します。だから、へこんでも帰ってきてください"),
    STILL_WANTS_STONES,
};

// Serves progress 0 and 1 alike, before blood stones can be had.
constexpr std::string_view SNEAK_STARVING[] = {
    SNEAK("腹減、無力"),
    SNEAK("忍奪、不可"),
};

// The price must match ASSISTANT_2: one stone per two floors, paid in advance.
constexpr std::string_view SNEAK_FED[] = {
    SNEAK("血石、発見。拙者、復活"),
    SNEAK("祭壇、墓所、指定。拙者、潜入、遺体、忍奪"),
    SNEAK("報酬、前払。二層、血石、一個"),
    SNEAK("追加、儀法、墓所、危険。拙者、辞退"),
    SNEAK("昔日、主君、足元、定住。現在、貴殿、背後、快適"),
    SNEAK("腹減。依頼、切望"),
};
// clang-format on

}  // namespace

// constinit has the compiler reject any initializer that would need to run at start-up, so the
// tables below are ready before other static objects are constructed.
constinit const std::array<Setting::TextList, 1> Setting::TALK_TEXT_WITCH = {WITCH_SILENCE};

// The position in the array is the progress number, so a list inserted in the middle shifts every
// later one.
constinit const std::array<Setting::TextList, 8> Setting::TALK_TEXT_ASSISTANT = {
    ASSISTANT_0, ASSISTANT_1, ASSISTANT_2, ASSISTANT_3,
    ASSISTANT_4, ASSISTANT_5, ASSISTANT_6, ASSISTANT_7};

// Kept out of the array because it depends on whose corpse is in the armour and not on the story
// progress.
constinit const Setting::TextList Setting::TALK_TEXT_ASSISTANT_EX = ASSISTANT_AS_AIRA;

// Ends at 5, while the assistant's lists go up to 7; a progress of 6 or 7 is not a valid index
// here.
constinit const std::array<Setting::TextList, 6> Setting::TALK_TEXT_CREATE = {
    ALCHEMIST_0, ALCHEMIST_1, ALCHEMIST_2, ALCHEMIST_3, ALCHEMIST_4, ALCHEMIST_5};

// The hungry list stands twice on purpose of indexing: progress 0 and 1 share it, and 2 brings the
// fed one.
constinit const std::array<Setting::TextList, 3> Setting::TALK_TEXT_SNEAK = {
    SNEAK_STARVING, SNEAK_STARVING, SNEAK_FED};

}  // namespace kelvantor
