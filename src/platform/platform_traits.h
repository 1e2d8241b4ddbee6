// What the file system is like, beside its path syntax. Each platform owns
// one of these; the run reads it, never the platform's name. (How options
// are written and how a run ends is no property of the file system: each
// main passes those conventions to the run.)
#ifndef ZULEKO_PLATFORM_PLATFORM_TRAITS_H_
#define ZULEKO_PLATFORM_PLATFORM_TRAITS_H_

namespace zuleko::platform {

struct PlatformTraits {
  // The file system ignores letter case in names, so that a lowered path
  // names the same file. Where it does not, a path is used as given.
  bool names_ignore_case = false;

  // A path argument is used exactly as given, blanks at its ends included:
  // the file system keeps such blanks, so a trimmed path names another file.
  bool paths_exactly_as_given = false;

  // Where the system keeps its hunspell dictionaries (ru_RU.dic, ru_RU.aff),
  // for the /smart option's lexicon; null where it has no such place and the
  // dictionary comes with the program.
  const char* dictionary_folder = nullptr;

  // A plain list of English words (Debian: wamerican), read where the
  // dictionary folder has no en_US.dic; null where there is none.
  const char* english_word_list = nullptr;
};

}  // namespace zuleko::platform

#endif  // ZULEKO_PLATFORM_PLATFORM_TRAITS_H_
