// The page around the game: the loading bar while the bundle downloads, the script named in the
// address (?script=NAME plays /scripts/NAME from the bundle), the language named in it (?lang=en), the page's visibility passed to
// the game as its background and foreground, and `window.hamcam`, the questions a test or a
// curious player may ask the running game.
var Module = (function () {
  'use strict';

  var bar = document.getElementById('hamcam-progress');
  var loading = document.getElementById('hamcam-loading');
  var args = [];
  var params = new URLSearchParams(location.search);
  var script = params.get('script');
  if (script !== null && /^[A-Za-z0-9_.-]+$/.test(script)) {
    args.push('--script', '/scripts/' + script);
  }
  // ?lang= is the page's language preference (English for en..., Japanese for anything else);
  // a choice the player made in the game wins over it. The browser's own language is not asked
  // yet.
  var lang = params.get('lang');
  if (lang !== null && lang !== '') {
    args.push('--lang', /^en/i.test(lang) ? 'en' : 'ja');
  }

  var module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    print: function (text) {
      console.log(text);
    },
    printErr: function (text) {
      console.warn(text);
    },
    // The bundle's download reports "Downloading data... (done/total)"; "" once all is in.
    setStatus: function (text) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts) {
        bar.style.width = (100 * Number(parts[1]) / Number(parts[2])).toFixed(1) + '%';
      } else if (text === '') {
        loading.hidden = true;
      }
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
    },
    onAbort: function (what) {
      var notice = document.getElementById('hamcam-notice');
      notice.textContent = 'ゲームを始められませんでした (' + what + ')';
      notice.hidden = false;
    },
  };

  function call(name, returns, types, values) {
    return module.calledRun ? module.ccall(name, returns, types || [], values || []) : null;
  }

  window.hamcam = {
    started: function () {
      return module.calledRun === true;
    },
    scene: function () {
      return call('hamcam_scene', 'string');
    },
    flowState: function () {
      return call('hamcam_flow_state', 'number');
    },
    balance: function () {
      return call('hamcam_balance', 'number');
    },
    storeNumber: function (key) {
      return call('hamcam_store_number', 'number', ['string'], [key]);
    },
    storeText: function (key) {
      return call('hamcam_store_text', 'string', ['string'], [key]);
    },
    setStoreNumber: function (key, value) {
      call('hamcam_store_set_number', null, ['string', 'number'], [key, value]);
    },
    // Opens a harvest as a tap on a live camera with a hamster of that camera kind does; true
    // when the home screen was at rest and took it.
    openHarvest: function (cameraKind) {
      return call('hamcam_open_harvest', 'number', ['number'], [cameraKind]) === 1;
    },
    storeInMemory: function () {
      return call('hamcam_store_in_memory', 'number') === 1;
    },
    frames: function () {
      return call('hamcam_frames', 'number');
    },
    scriptState: function () {
      return call('hamcam_script_state', 'string');
    },
    screenshots: function () {
      var lines = call('hamcam_screenshots', 'string') || '';
      return lines.split('\n').filter(function (line) {
        return line !== '';
      });
    },
    // A file of the page's file system (a screenshot) as base64, or null.
    fileBase64: function (path) {
      try {
        var bytes = module.FS.readFile(path);
        var text = '';
        for (var i = 0; i < bytes.length; i += 0x8000) {
          text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        }
        return btoa(text);
      } catch (e) {
        return null;
      }
    },
    frameStats: function () {
      return JSON.parse(call('hamcam_frame_stats', 'string') || '{}');
    },
    saveSettled: function () {
      return module.hamcamSave ? module.hamcamSave.settled() : true;
    },
  };

  function passVisibility(hidden) {
    if (module.calledRun) {
      module.ccall('hamcam_page_hidden', null, ['number'], [hidden ? 1 : 0]);
    }
  }
  document.addEventListener('visibilitychange', function () {
    passVisibility(document.hidden);
  });
  // A tab being closed or navigated away is hidden for good: what was saved goes out now.
  window.addEventListener('pagehide', function () {
    passVisibility(true);
  });

  return module;
})();
