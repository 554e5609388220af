#pragma once

// The data folder of the browser build lives in IndexedDB: the page loads it before the game
// starts (persistent_files.js) and saves it when asked.

namespace engine {

// Saves the data folder once the current save, if any, is done. Called after each write of the
// settings store, never on a timer, so a save never finds a write half done.
void SavePersistentFiles();

} // namespace engine
