#include "sources/undo_file_lines.h"

#include <algorithm>

#include "list/renaming_list.h"
#include "text/cp1251.h"
#include "text/readable_text.h"

namespace zuleko::sources {
namespace {

// As much of a damaged line as a message shows: about one screen line.
constexpr std::size_t kReadableWidth = 100;

bool HoldsControlByte(std::string_view line) {
  return std::any_of(line.begin(), line.end(),
                     [](char c) { return text::IsControlByte(static_cast<unsigned char>(c)); });
}

// What keeps a Windows-1251 line from being carried out, if anything.
list::LineDamage DamageOfCp1251(std::string_view line) {
  if (line.size() > kLongestUndoLine) return list::LineDamage::kTooLong;
  if (HoldsControlByte(line)) return list::LineDamage::kControlBytes;
  return list::LineDamage::kNone;
}

}  // namespace

UndoFileLines::UndoFileLines(std::string content) {
  const text::DetectedEncoding detected = text::DetectEncoding(content);
  encoding_ = detected.encoding;
  switch (encoding_) {
    case text::TextEncoding::kCp1251:
      bytes_ = std::move(content);
      CutCp1251();
      break;
    case text::TextEncoding::kUtf8:
      ConvertFromUtf8(std::string_view(content).substr(detected.mark_size));
      break;
    case text::TextEncoding::kUtf16LittleEndian:
    case text::TextEncoding::kUtf16BigEndian: {
      std::string utf8 =
          text::Utf16ToUtf8(std::string_view(content).substr(detected.mark_size), encoding_);
      // An odd last byte is half a character: kept on its own, as no text.
      if ((content.size() - detected.mark_size) % 2 != 0) utf8 += content.back();
      std::string().swap(content);  // not held twice
      ConvertFromUtf8(utf8);
      break;
    }
  }
}

void UndoFileLines::CutCp1251() {
  lines_.reserve(static_cast<std::size_t>(std::count(bytes_.begin(), bytes_.end(), '\n')) + 1);
  const std::string_view all = bytes_;
  list::ForEachLineIn(all, [&](std::string_view line) {
    const auto begin = static_cast<std::size_t>(line.data() - all.data());
    lines_.push_back({begin, line.size(), DamageOfCp1251(line), false});
    line_bytes_ += line.size();
  });
}

void UndoFileLines::ConvertFromUtf8(std::string_view utf8) {
  bytes_.reserve(utf8.size());
  std::string converted;
  list::ForEachLineIn(utf8, [&](std::string_view line) {
    Line kept{bytes_.size(), 0, list::LineDamage::kNone, false};
    if (line.size() > kLongestUndoLine) {
      kept.damage = list::LineDamage::kTooLong;
    } else if (!text::IsValidUtf8(line)) {
      kept.damage = list::LineDamage::kInvalidText;
    } else if (!text::Utf8ToCp1251Into(line, converted)) {
      kept.damage = list::LineDamage::kNoCp1251Form;
    } else {
      kept.damage = DamageOfCp1251(converted);
    }
    // A line Windows-1251 holds is kept in it; any other as UTF-8, so that
    // nothing of it is lost.
    const bool as_cp1251 =
        kept.damage == list::LineDamage::kNone || kept.damage == list::LineDamage::kControlBytes;
    kept.utf8 = !as_cp1251;
    bytes_.append(as_cp1251 ? std::string_view(converted) : line);
    kept.size = bytes_.size() - kept.begin;
    line_bytes_ += kept.size;
    lines_.push_back(kept);
  });
}

std::string UndoFileLines::ReadableLine(std::size_t index) const {
  return text::ReadableText(
      (*this)[index], lines_[index].utf8 ? text::TextEncoding::kUtf8 : text::TextEncoding::kCp1251,
      kReadableWidth);
}

}  // namespace zuleko::sources
