#pragma once

// Frames shared by the talk lines and the story pages. They are macros so that every text is
// joined into one string literal at compile time; include this header only from the text tables.

#define BR "\r\n"

// A page fills the whole panel, so leading line breaks push its words down below the picture.
#define DOWN_8 BR BR BR BR BR BR BR BR
#define DOWN_10 DOWN_8 BR BR
#define DOWN_11 DOWN_10 BR
#define DOWN_12 DOWN_11 BR

// The words may wrap to at most seven lines of twenty characters.
#define SPEECH(speaker, words) DOWN_11 speaker "：" BR "「" words "」"

#define WITCH(words) SPEECH("魔女アイラ", words)
#define ASSISTANT(words) SPEECH("世話人形", words)
#define ALCHEMIST(words) SPEECH("錬金人形", words)
#define SNEAK(words) SPEECH("忍び人形", words)

// The assistant doll's farewell. The story turns on her never finding other words for it.
#define SEND_OFF "それでは頑張ってくださいね"
