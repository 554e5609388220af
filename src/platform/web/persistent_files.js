// The persistent data folder in the browser: Emscripten's IDBFS, a memory file system copied
// to and from IndexedDB, mounted where the XDG rules put the user's data. It is loaded before
// main() starts and saved when the engine asks (after each write of the settings store) and
// when the page is hidden. Saves never overlap; one asked for during another follows it.
//
// IDBFS saves the files whose modification time differs from the saved copy's, and a memory
// file's time has a millisecond (or coarser) clock: two writes within one tick would look
// unchanged. So each save compares contents with what was saved last and gives every file
// that changed a time later than any before.

var persistentRoot = '/persistent';

Module['persistentFiles'] = (function () {
  var saving = false;
  var again = false;
  var savedContents = {};
  var lastStamp = 0;

  function files() {
    var found = [];
    var pending = [persistentRoot];
    while (pending.length) {
      var dir = pending.pop();
      FS.readdir(dir).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = dir + '/' + name;
        if (FS.isDir(FS.stat(path).mode)) pending.push(path);
        else found.push(path);
      });
    }
    return found;
  }

  function same(a, b) {
    if (!a || a.length !== b.length) return false;
    for (var i = 0; i < a.length; i++) {
      if (a[i] !== b[i]) return false;
    }
    return true;
  }

  function markChanged() {
    files().forEach(function (path) {
      var contents = FS.readFile(path);
      if (same(savedContents[path], contents)) return;
      lastStamp = Math.max(Date.now(), lastStamp + 1);
      FS.utime(path, lastStamp, lastStamp);
      savedContents[path] = contents;
    });
  }

  function remember() {
    files().forEach(function (path) {
      savedContents[path] = FS.readFile(path);
      lastStamp = Math.max(lastStamp, FS.stat(path).mtime.getTime());
    });
  }

  function save() {
    if (saving) {
      again = true;
      return;
    }
    saving = true;
    markChanged();
    FS.syncfs(false, function (error) {
      saving = false;
      if (error) err('The data folder could not be saved: ' + error);
      if (again) {
        again = false;
        save();
      }
    });
  }

  function load() {
    FS.mkdir(persistentRoot);
    FS.mount(IDBFS, {}, persistentRoot);
    ENV['XDG_DATA_HOME'] = persistentRoot;
    addRunDependency('persistent-files');
    FS.syncfs(true, function (error) {
      if (error) err('The saved data folder could not be loaded: ' + error);
      remember();
      removeRunDependency('persistent-files');
    });
  }

  return {
    load: load,
    save: save,
    // True while a save is under way or waiting.
    busy: function () { return saving || again; },
  };
})();

Module['preRun'] = [].concat(Module['preRun'] || [], Module['persistentFiles'].load);

document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module['persistentFiles'].save();
});
window.addEventListener('pagehide', function () { Module['persistentFiles'].save(); });
