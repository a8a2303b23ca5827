#pragma once
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

// No icon a pupil opens comes near this; a larger file is refused before it is read.
constexpr qint64 kLargestIconFileBytes = 16 << 20;

// The whole content of the icon file at path. Throws PlatformError:
// - "ファイル <path> は開けません" when it does not exist, cannot be opened or is no plain file;
// - "ストリームからの読み込みエラー" when reading it fails;
// - "アイコンイメージが不正です" when it is larger than kLargestIconFileBytes.
std::vector<std::uint8_t> readIconFile(const QString& path);

// Writes bytes as the file at path, replacing any file of that name, so that a failed write
// leaves the old file whole (replaceFileContent). Throws PlatformError:
// - "ファイル <path> を作成できません" when no file can be created or opened for writing there;
// - "ストリームへの書き込みエラー" when writing stops part-way.
void writeIconFile(const QString& path, std::span<const std::uint8_t> bytes);
