#pragma once

// What the page does for the game: files the player keeps become downloads and links open in
// a new tab; the page's back gesture reaches the game as the Escape key, and a phone turned
// upright as a loss of focus.

#include <filesystem>
#include <string>

namespace engine {

// Offers `file` to the player as a download under its own name.
void OfferDownload(const std::filesystem::path& file);
// Opens `url` in a new tab that cannot reach back into the page.
void OpenInNewTab(const std::string& url);

} // namespace engine
