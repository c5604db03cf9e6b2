// The player's save in the browser: the save folder (kSaveFolder in SaveFolder.h) is the
// browser's IndexedDB, mounted before the game starts and filled from it before main() runs.
// The game asks for a copy back after every commit that wrote something and when the page is
// hidden; a copy asked for while one runs is made once more after it, so none is lost and two
// never overlap.
Module.hamcamSave = (function () {
  var save = {
    folder: '/save',
    ready: false,
    error: '',
    written: 0, // copies to IndexedDB that completed
    failed: 0,
  };
  var running = false;
  var again = false;

  function copyOut() {
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) {
        save.failed++;
        console.error('hamcam: the save could not be copied to IndexedDB', err);
      } else {
        save.written++;
      }
      if (again) {
        again = false;
        copyOut();
      }
    });
  }

  save.sync = function () {
    if (!save.ready) {
      return;
    }
    if (running) {
      again = true;
      return;
    }
    copyOut();
  };
  // True when every copy asked for has been made.
  save.settled = function () {
    return !running && !again;
  };
  save.showUnsaved = function (why) {
    var notice = document.getElementById('hamcam-notice');
    if (notice) {
      notice.textContent = 'このブラウザではセーブできません。タブを閉じると進みぐあいは消えます。(' +
                           why + ')';
      notice.hidden = false;
    }
  };
  return save;
})();

Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  var save = Module.hamcamSave;
  // IDBFS gives up the whole page when it finds no IndexedDB: ask first.
  var idb = null;
  try {
    idb = typeof indexedDB !== 'undefined' ? indexedDB : null;
  } catch (e) {
    idb = null;
  }
  if (!idb) {
    save.error = 'IndexedDB is not available';
    return;
  }
  try {
    FS.mkdir(save.folder);
    FS.mount(IDBFS, {}, save.folder);
  } catch (e) {
    save.error = String(e);
    return;
  }
  addRunDependency('hamcam-save');
  function settled(err) {
    if (err) {
      save.error = String((err && err.message) || err);
    } else {
      save.ready = true;
    }
    removeRunDependency('hamcam-save');
  }
  try {
    FS.syncfs(true, settled);
  } catch (e) {
    settled(e);
  }
});
