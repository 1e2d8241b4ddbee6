#include "control/gather.h"

#include <memory>
#include <new>
#include <utility>

#include "control/argument_spellings.h"
#include "control/lexicon_files.h"
#include "convert/converter.h"
#include "convert/lexicon.h"
#include "list/pair_line.h"
#include "sources/folder_scan.h"
#include "sources/undo_file.h"

namespace zuleko::control {
namespace {

// The converters a run may use, each made once: a source is handed the one
// its options choose.
class Converters {
 public:
  explicit Converters(const text::PathSyntax& syntax)
      : with_dictionary_(/*no_dic=*/false, syntax), without_dictionary_(/*no_dic=*/true, syntax) {}

  // Looks for the dictionary of the smart converter; false when there is none.
  bool StartSmart(platform::FileSystem& files) {
    lexicon_ = LoadLexicon(files);
    english_ = LoadEnglishWords(files);
    own_ = LoadOwnWords(files);
    smart_ = std::make_unique<convert::SmartNameConverter>(
        convert::SmartWordLists{lexicon_ ? &*lexicon_ : nullptr, &english_, &own_}, files.Syntax());
    return lexicon_.has_value();
  }

  convert::Converter& For(const SourceOptions& options) {
    if (options.smart) return *smart_;
    if (options.no_dic) return without_dictionary_;
    return with_dictionary_;
  }

 private:
  convert::TableConverter with_dictionary_;
  convert::TableConverter without_dictionary_;
  std::optional<convert::Lexicon> lexicon_;
  convert::WordList english_;
  convert::WordList own_;
  std::unique_ptr<convert::SmartNameConverter> smart_;
};

class Gatherer {
 public:
  Gatherer(const Conventions& conventions, platform::FileSystem& files)
      : conventions_(conventions),
        files_(files),
        syntax_(files.Syntax()),
        traits_(files.Traits()),
        converters_(files.Syntax()) {}

  Gathered Gather(const RunRequest& request) {
    KnowFoldersNeverRenamed(request);
    for (std::size_t i = 0; i < request.sources.size(); ++i) {
      StartSmartBefore(i, request);
      const Source& source = request.sources[i];
      if (!GatherOne(source)) {
        out_.silent = source.options.silent;
        return std::move(out_);
      }
    }
    StartSmartBefore(request.sources.size(), request);
    out_.silent = request.options.silent;
    if (need_default_scan_ && request.ending == Ending::kNone) {
      named_something_ = true;
      ListFolder(base_folder_, request.options);
    }
    out_.named_nothing = !named_something_ && !out_.unnamed.empty();
    // A run that gives an undo file back keeps its record there, so that it
    // never rewrites two undo files; otherwise the last source decides.
    if (out_.given_back) out_.undo_folder = out_.given_back->folder;
    return std::move(out_);
  }

 private:
  // Before anything is listed, the folders no walk may rename, by identity:
  // the current folder, the program's own and those above them, and every
  // folder given, however another argument reaches it.
  void KnowFoldersNeverRenamed(const RunRequest& request) {
    bool walks = request.options.Walks();
    for (const Source& source : request.sources) walks = walks || source.options.Walks();
    if (!walks) return;
    run_folders_.never_renamed = sources::FoldersNeverRenamed(files_);
    for (const Source& source : request.sources) {
      if (source.kind != SourceKind::kPath) continue;
      const std::string path = SpellArgument(source.argument, traits_, !source.options_ended).path;
      if (path.empty() || syntax_.IsPattern(path)) continue;
      if (const std::optional<platform::FolderIdentity> given = files_.IdentityOf(path)) {
        run_folders_.never_renamed.insert(*given);
      }
    }
  }

  void StartSmartBefore(std::size_t source, const RunRequest& request) {
    if (!request.smart_start || request.smart_start->before_source != source) return;
    if (!converters_.StartSmart(files_)) {
      Note({Notice::Kind::kNoLexicon, {}, {}, request.smart_start->silent});
    }
  }

  // False when the run ends here.
  bool GatherOne(const Source& source) {
    switch (source.kind) {
      case SourceKind::kUnusable:
        // A name with no CP1251 form was given on purpose but can never be
        // acted on; listing the current folder in its place would rename
        // files nobody chose.
        need_default_scan_ = false;
        if (conventions_.unnamed_paths_reported) out_.unnamed.push_back({true, std::string()});
        return true;
      case SourceKind::kProgramFolder:
        named_something_ = true;
        ListProgramFolder(source.options);
        return true;
      case SourceKind::kCurrentFolder:
        named_something_ = true;
        ListCurrentFolder(source.options);
        return true;
      case SourceKind::kPath:
        break;
    }
    return GatherPath(source);
  }

  // A folder, a file, or a path that names nothing; an option that names no
  // path is not reported as one.
  bool GatherPath(const Source& source) {
    const ArgumentSpellings spellings =
        SpellArgument(source.argument, traits_, /*may_be_option=*/!source.options_ended);
    const std::string& path = spellings.path;
    const bool is_option = source.also_option;
    if (syntax_.IsPattern(path)) {
      // A wildcard names no one file: it is a source given that adds nothing,
      // never a reason to list the current folder in its place.
      need_default_scan_ = false;
      if (conventions_.unnamed_paths_reported && !is_option) {
        out_.unnamed.push_back({false, spellings.shown});
      }
      return true;
    }
    // An empty path names no entry, whatever a platform makes of it; nor
    // does a file written as a folder, with a separator at its end.
    platform::EntryKind kind = path.empty() ? platform::EntryKind::kNothing : files_.Probe(path);
    if (kind == platform::EntryKind::kFile && syntax_.IsDelimiter(path.back())) {
      kind = platform::EntryKind::kNothing;
    }
    if (kind != platform::EntryKind::kNothing) named_something_ = true;
    switch (kind) {
      case platform::EntryKind::kFolder:
        ListFolder(path, source.options);
        out_.undo_folder = path;
        need_default_scan_ = false;
        return true;
      case platform::EntryKind::kFile:
        return GatherFile(spellings, source.options);
      case platform::EntryKind::kNothing:
        break;
    }
    // A path that names nothing, a typo most likely, is still a source given:
    // the current folder is never renamed in its place. An argument of blanks
    // alone is no path at all, unless paths are taken exactly as given.
    const bool path_given = !is_option && (!path.empty() || traits_.paths_exactly_as_given);
    if (path_given && conventions_.unnamed_paths_reported) {
      need_default_scan_ = false;
      out_.unnamed.push_back({false, spellings.shown});
    }
    return true;
  }

  // One file, or an undo file, whose lines replace what the list held.
  bool GatherFile(const ArgumentSpellings& spellings, const SourceOptions& options) {
    const std::string& path = spellings.path;
    const std::string folder(syntax_.FolderOf(path));
    out_.undo_folder = folder;
    need_default_scan_ = false;
    if (!sources::HasUndoFileName(spellings.lowered, syntax_)) {
      // The line names the file within its folder; a bare name lies in the
      // base folder, where an undo file or /prog has set one.
      const std::string& shown = spellings.shown;
      const std::string_view shown_folder = syntax_.SystemPathPrefix(shown);
      const std::string_view name = std::string_view(shown).substr(shown_folder.size());
      convert::Converter& converter = converters_.For(options);
      const list::LineTag tag{
          out_.list.AddFolder(shown_folder.empty() ? syntax_.PrefixOf(base_folder_)
                                                   : std::string(shown_folder)),
          list::LineOrigin::kNamed, converter.KeepsLetterCase()};
      if (!list::AddPairLine(name, converter.ConvertFileName(name), tag, out_.list)) {
        out_.left_out.push_back(shown);
      }
      return true;
    }
    base_folder_ = folder;
    // Its lines lie in its own folder, wherever the run was started from.
    std::optional<sources::UndoFileLines> lines;
    try {
      lines = sources::LoadUndoFile(path, syntax_.PrefixOf(base_folder_), out_.list, files_);
    } catch (const platform::FileError& error) {
      out_.undo_load_failure = UndoLoadFailure{error};
    } catch (const std::bad_alloc&) {
      out_.undo_load_failure = UndoLoadFailure{};
    }
    // Pairs gathered before it are gone, and so are their files left out.
    out_.left_out.clear();
    out_.left_out_folders.clear();
    out_.unlisted.clear();
    out_.walks.clear();
    out_.listed_folders.clear();
    out_.given_back.reset();
    if (!lines) return false;
    out_.given_back = GivenBackUndoFile{base_folder_, *std::move(lines)};
    return true;
  }

  void ListProgramFolder(const SourceOptions& options) {
    need_default_scan_ = false;
    const std::optional<std::string> own_path = files_.OwnPath();
    if (!own_path) {
      // A folder that cannot be named is not listed.
      if (conventions_.command_line_tool) {
        Note({Notice::Kind::kOwnFolderUnknown, {}, {}, options.silent});
      }
      return;
    }
    const std::string folder(syntax_.FolderOf(*own_path));
    if (files_.IsProgramFolder(folder)) {
      // The option is for a program kept in the folder it works on; an
      // installed program's folder holds other programs, never music.
      Note({Notice::Kind::kProgramFolderRefused, folder, {}, options.silent});
      return;
    }
    base_folder_ = folder;
    out_.undo_folder = base_folder_;
    ListFolder(base_folder_, options);
  }

  void ListCurrentFolder(const SourceOptions& options) {
    need_default_scan_ = false;
    const std::optional<std::string> current = files_.CurrentFolder();
    if (!current) return;
    out_.undo_folder = *current;
    ListFolder(*current, options);
  }

  // Lists a folder (the current one when empty) into the renaming list, with
  // the options of its source.
  void ListFolder(const std::string& folder, const SourceOptions& options) {
    const sources::ScanOptions scan{options.no_filt, &converters_.For(options)};
    if (options.Walks()) {
      ListTree(folder, scan, options);
      return;
    }
    sources::ScanResult result =
        sources::ScanFolder(folder, scan, out_.list, files_, &run_folders_.listed);
    for (std::string& path : result.left_out) out_.left_out.push_back(std::move(path));
    if (result.problem) out_.unlisted.push_back({folder, *result.problem});
    if (result.listed) KeepListed(std::move(*result.listed));
  }

  void ListTree(const std::string& folder, const sources::ScanOptions& scan,
                const SourceOptions& options) {
    sources::TreeScan walk = sources::ScanTree(
        folder, scan, {options.subfolders, options.folder_names}, out_.list, files_, run_folders_);
    for (std::string& path : walk.left_out) out_.left_out.push_back(std::move(path));
    walk.left_out.clear();
    for (std::string& path : walk.left_out_folders) {
      out_.left_out_folders.push_back(std::move(path));
    }
    walk.left_out_folders.clear();
    if (walk.problem) {
      out_.unlisted.push_back({folder, *walk.problem});
      return;
    }
    // Given again, or inside a folder walked already: its files are listed.
    if (walk.listed_before) return;
    for (const auto& [below, problem] : walk.unread) {
      out_.unlisted.push_back({syntax_.PrefixOf(folder) + below, problem});
    }
    std::vector<std::string> other_mounts;
    std::vector<std::string> listed_already;
    for (const auto& [below, why] : walk.not_entered) {
      (why == sources::NotEntered::kOtherMount ? other_mounts : listed_already).push_back(below);
    }
    if (!other_mounts.empty()) {
      Note({Notice::Kind::kOtherMountFolders, folder, std::move(other_mounts), options.silent});
    }
    if (!listed_already.empty()) {
      Note(
          {Notice::Kind::kFoldersListedAlready, folder, std::move(listed_already), options.silent});
    }
    if (!walk.unnamable_in.empty()) {
      Note({Notice::Kind::kUnnamableFolders, folder, std::move(walk.unnamable_in), options.silent});
    }
    KeepListed(std::move(walk.listed));
    out_.walks.push_back(std::move(walk));
  }

  // The first folder listed under a list folder's path is the one its lines
  // were listed from: another argument spelled so is listed already.
  void KeepListed(sources::ListedFolder listed) {
    for (const sources::ListedFolder& kept : out_.listed_folders) {
      if (kept.number == listed.number) return;
    }
    out_.listed_folders.push_back(std::move(listed));
  }

  void Note(Notice notice) { out_.notices.push_back(std::move(notice)); }

  const Conventions& conventions_;
  platform::FileSystem& files_;
  const text::PathSyntax& syntax_;
  const platform::PlatformTraits& traits_;
  Converters converters_;
  Gathered out_;
  // The folders known by identity across every source.
  sources::RunFolders run_folders_;
  // Where bare-name lines are applied: set by /prog and by an undo file.
  std::string base_folder_;
  bool need_default_scan_ = true;  // no argument has named a source yet
  bool named_something_ = false;   // a source named an entry that exists
};

}  // namespace

Gathered Gather(const RunRequest& request, const Conventions& conventions,
                platform::FileSystem& files) {
  return Gatherer(conventions, files).Gather(request);
}

}  // namespace zuleko::control
