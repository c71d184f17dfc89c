// Built into the game's script: keeps the save folder in the browser's IndexedDB.
// Before main() runs, the folder is mounted and filled from IndexedDB; the game points its
// save path there through AQUARIUM_DATA_DIR, and after each save asks for a copy back.
(function () {
  var SAVE_DIR = "/save";
  var syncing = false;
  var again = false;

  function listSaves() {
    var found = {};
    FS.readdir(SAVE_DIR).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = SAVE_DIR + "/" + name;
      if (FS.isFile(FS.stat(path).mode)) found[name] = FS.readFile(path, { encoding: "utf8" });
    });
    return found;
  }

  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("[WebStorage] could not store the saves: " + err);
      Module["aqPersistCount"] = (Module["aqPersistCount"] || 0) + 1;
      if (again) {
        again = false;
        persist();
      }
    });
  }

  Module["aqPersistSaves"] = persist;
  Module["preRun"] = [].concat(Module["preRun"] || []);
  Module["preRun"].push(function () {
    if (typeof ENV !== "undefined") ENV["AQUARIUM_DATA_DIR"] = SAVE_DIR;
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency("aquarium-saves");
    FS.syncfs(true, function (err) {
      if (err) console.warn("[WebStorage] could not read the saves: " + err);
      // What was found before the game ran, for the page and its tests.
      Module["aqRestoredSaves"] = listSaves();
      removeRunDependency("aquarium-saves");
    });
  });
})();
