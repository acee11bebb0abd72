// Saved files that a crash, a kill or a damaged disk cannot cost the player: a whole-file
// replacement readers see either before or after (never torn), the removal of the temporary file a
// kill left behind, and a place aside for a file that cannot be read, which never covers an earlier
// one. Prefs and the saved tables use all three.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes `contents` to a temporary file beside `path`, flushes it to the disk and renames it over
// `path`. On failure returns false with the reason in `error`; the old file is left as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, std::string* error);

// The line a saver logs once a write is in place: "saved <path> (<n> bytes, checksum <8 hex>)". The
// checksum (32-bit FNV-1a of the bytes written) tells which version a file on the disk is, so a
// player's report or a kill test can match it against the save that was reported.
std::string SavedNote(const std::filesystem::path& path, std::string_view contents);

// The temporary file WriteFileAtomically writes beside `path` ("prefs.json" → "prefs.json.tmp").
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

// Removes the temporary file that a write of `path` killed before its rename left behind; true
// when there was one. The file it belongs to is untouched: it still holds the last whole write.
bool RemoveStaleTemporary(const std::filesystem::path& path);

// Moves a file that cannot be read out of the way, keeping it for the player or a developer: it
// becomes "<path>.corrupt", or "<path>.2.corrupt", "<path>.3.corrupt", ... when earlier copies are
// there, so a second fault never overwrites the first one's evidence. On success `aside` names the
// copy; on failure the file stays where it is and `error` says why.
bool MoveAsideAsCorrupt(const std::filesystem::path& path, std::filesystem::path* aside, std::string* error);

}  // namespace engine
