// The page around the game: the first download's progress, the offline copy (sw.js) and when to
// start from it, the script named in the address (?script=NAME plays /scripts/NAME from the
// bundle), the language named in it (?lang=en) or else the browser's own, the page's visibility
// passed to the game as its background and foreground, the save menu below the canvas, and
// `window.hamcam`, the questions a test or a curious player may ask the running game.
var Module = (function () {
  'use strict';

  var bar = document.getElementById('hamcam-progress');
  var bytes = document.getElementById('hamcam-bytes');
  var loading = document.getElementById('hamcam-loading');
  var args = [];
  var params = new URLSearchParams(location.search);
  var script = params.get('script');
  if (script !== null && /^[A-Za-z0-9_.-]+$/.test(script)) {
    args.push('--script', '/scripts/' + script);
  }
  // The page's language preference: ?lang= (English for en..., Japanese for anything else), else
  // the browser's first language the same way, else none (Japanese). A choice the player made in
  // the game wins over either.
  function preferredLanguage() {
    var named = params.get('lang');
    if (named === null || named === '') {
      var list = navigator.languages && navigator.languages.length > 0 ? navigator.languages : [];
      named = list.length > 0 ? list[0] : navigator.language;
    }
    if (typeof named !== 'string' || named === '') {
      return null;
    }
    return /^en/i.test(named) ? 'en' : 'ja';
  }
  var lang = preferredLanguage();
  if (lang !== null) {
    args.push('--lang', lang);
  }

  function showProgress(done, total) {
    bar.style.width = (total > 0 ? (100 * done) / total : 0).toFixed(1) + '%';
    bytes.textContent =
      done.toLocaleString('ja-JP') + ' / ' + total.toLocaleString('ja-JP') + ' バイト';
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
    // The bundle's download reports "Downloading data... (done/total)"; "" once all is in. From
    // the offline copy it comes at once.
    setStatus: function (text) {
      var parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (parts && !loader.fromCache) {
        showProgress(Number(parts[1]), Number(parts[2]));
      } else if (text === '') {
        loading.hidden = true;
      }
    },
    onRuntimeInitialized: function () {
      loader.runMs = performance.now();
      loading.hidden = true;
    },
    // The game asks for the pictures its first screens do not need (the shared "rest") and for
    // the packages of the language it speaks ("en-first", "ja-rest", ...) once it runs; it waits
    // for any picture it needs before its package is there.
    hamcamFetch: function (name) {
      fetchPackage(name);
    },
    onAbort: function (what) {
      var notice = document.getElementById('hamcam-notice');
      notice.textContent = 'ゲームを始められませんでした (' + what + ')';
      notice.hidden = false;
    },
  };

  // Each package's loader (NAME.js, emscripten's packager) once; it fetches NAME.data and writes
  // its files. Loaders added before index.js run before the game starts, in order.
  var packagesFetched = [];
  function fetchPackage(name) {
    if (!/^[a-z]+(-[a-z]+)?$/.test(name) || packagesFetched.indexOf(name) !== -1) {
      return;
    }
    packagesFetched.push(name);
    var element = document.createElement('script');
    element.src = name + '.js';
    element.async = false;
    document.body.appendChild(element);
  }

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
    // The language the game speaks on this screen: "ja" or "en".
    language: function () {
      return call('hamcam_language', 'string');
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
    // Whether pictures of a download the game asked for are still to come, and how many
    // frames the screen on show has waited for them behind the waiting screen.
    picturesComing: function () {
      return call('hamcam_pictures_coming', 'number') === 1;
    },
    framesWaited: function () {
      return call('hamcam_frames_waited', 'number');
    },
    // The packages the page has fetched (or is fetching), in order, and those the game asked for.
    packagesFetched: function () {
      return packagesFetched.slice();
    },
    packagesAsked: function () {
      return (call('hamcam_packages_asked', 'string') || '').split('\n').filter(function (line) {
        return line !== '';
      });
    },
    // The file the game read the picture `name` from (or waits for), '' when it has not.
    picturePath: function (name) {
      return call('hamcam_picture_path', 'string', ['string'], [name]);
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
    // How the page started: { how: "cache" | "network" | "", version, waited, bootMs, startMs,
    // runMs } (when, since the page's start, this script ran, the game's script was asked for
    // and its runtime was up).
    loader: function () {
      return {
        how: loader.how,
        version: loader.version,
        waited: loader.waited,
        bootMs: Math.round(bootMs),
        startMs: Math.round(loader.startMs),
        runMs: Math.round(loader.runMs),
      };
    },
    saveSettled: function () {
      return module.hamcamSave ? module.hamcamSave.settled() : true;
    },
  };

  // --- starting: from the offline copy when there is one -----------------------------------------
  // `how` is "cache" (the game's files come from the offline copy), "network" (no service worker
  // here, or it could not keep the build) or "" before the start.
  var loader = { how: '', fromCache: false, version: null, waited: '', startMs: 0, runMs: 0 };
  var bootMs = performance.now();

  function startGame(how) {
    if (loader.how !== '') {
      return;
    }
    loader.how = how;
    loader.fromCache = how === 'cache';
    loader.startMs = performance.now();
    if (loader.fromCache && loader.waited === '') {
      // Nothing to download: the game is there at once.
      loading.hidden = true;
    }
    // The text pictures of the first screens in the language the page guesses come with the
    // first download; if the game turns out to speak the other one, it asks for that one's.
    fetchPackage((lang || 'ja') + '-first');
    var element = document.createElement('script');
    element.src = 'index.js';
    element.async = false;
    document.body.appendChild(element);
  }

  function withTimeout(promise, ms) {
    return Promise.race([
      promise,
      new Promise(function (resolve, reject) {
        setTimeout(function () {
          reject(new Error('no answer in ' + ms + ' ms'));
        }, ms);
      }),
    ]);
  }

  // Calls `failed` when the worker being installed gives up (a file did not come).
  function whenRedundant(worker, failed) {
    if (worker) {
      worker.addEventListener('statechange', function () {
        if (worker.state === 'redundant') {
          failed();
        }
      });
    }
  }

  // The build the worker keeps, as it says; null when it does not answer.
  function keptVersion() {
    var channel = new MessageChannel();
    var answer = new Promise(function (resolve) {
      channel.port1.onmessage = function (event) {
        resolve(event.data && event.data.version ? event.data.version : null);
      };
    });
    navigator.serviceWorker.controller.postMessage('hamcam-version', [channel.port2]);
    return withTimeout(answer, 1000).catch(function () {
      return null;
    });
  }

  // The build the server has now (version.txt, past the worker and the HTTP cache); null when
  // the network does not answer.
  function servedVersion() {
    if (navigator.onLine === false) {
      return Promise.resolve(null);
    }
    return withTimeout(
      fetch('version.txt', { cache: 'no-store' }).then(function (response) {
        return response.ok ? response.text() : null;
      }),
      2000,
    ).then(
      function (text) {
        return text === null ? null : text.trim();
      },
      function () {
        return null;
      },
    );
  }

  // While a new build comes, a download that stops for long gives way to the kept build.
  var patienceTimer = null;
  function patience() {
    clearTimeout(patienceTimer);
    if (loader.waited === 'new build') {
      patienceTimer = setTimeout(function () {
        console.warn('hamcam: the new build stopped coming; the kept one starts');
        startGame('cache');
      }, 15000);
    }
  }

  function boot() {
    var workers = navigator.serviceWorker;
    if (!workers || !window.isSecureContext) {
      startGame('network');
      return;
    }
    // Asks the browser not to clear the offline copy and the save when space runs short.
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().catch(function () {});
    }
    // The worker this page came from, if any.
    var servedBy = workers.controller;
    var wasControlled = servedBy !== null;
    workers.addEventListener('message', function (event) {
      var message = event.data;
      if (!message || !message.hamcam) {
        return;
      }
      if (message.state === 'downloading' || message.state === 'downloaded') {
        if (loader.how === '') {
          loading.hidden = false;
          showProgress(message.done, message.total);
          patience();
        }
      }
      if (message.version) {
        loader.version = message.version;
      }
    });
    workers.addEventListener('controllerchange', function () {
      if (workers.controller === servedBy || loader.how !== '') {
        // The same worker claiming this page once more, or a new build arriving while the game
        // plays: the game has all its files and goes on; the next visit runs the new build.
        return;
      }
      if (wasControlled) {
        // A new build took over: the page itself comes again, from it.
        console.log('hamcam: a new build took over; the page loads again from it');
        location.reload();
      } else {
        // The first visit's build is in the offline copy, and the copy serves this page now.
        startGame('cache');
      }
    });
    // A returning page has its worker already; registering again would wait for the network.
    var registered = wasControlled
      ? workers.getRegistration().then(function (registration) {
          return registration || workers.register('sw.js');
        })
      : workers.register('sw.js');
    // A browser that neither takes nor refuses the worker: the page goes past it.
    var unanswered = setTimeout(function () {
      console.warn('hamcam: the service worker is not answering; the game loads from the network');
      startGame('network');
    }, 5000);
    registered.then(
      function (registration) {
        clearTimeout(unanswered);
        if (!registration) {
          // Registering "worked" but gave no worker (a browser that blocks them).
          startGame(wasControlled ? 'cache' : 'network');
          return;
        }
        if (!wasControlled) {
          if (workers.controller) {
            startGame('cache');
          } else if (registration.installing || registration.waiting) {
            loader.waited = 'first download';
            whenRedundant(registration.installing, function () {
              startGame('network');
            });
          } else {
            // A reload that skipped the worker (shift-reload): this page goes past it.
            startGame('network');
          }
          return;
        }
        // A returning visit: the kept build at once, unless the network names another one (one
        // small file); then the page waits for the worker of the new build to fetch it whole.
        return Promise.all([keptVersion(), servedVersion()]).then(function (versions) {
          loader.version = versions[0];
          if (versions[1] === null || versions[0] === null || versions[1] === versions[0]) {
            startGame('cache');
            return;
          }
          loader.waited = 'new build';
          patience();
          return registration.update().then(
            function () {
              if (registration.installing || registration.waiting) {
                whenRedundant(registration.installing, function () {
                  startGame('cache');
                });
              } else {
                startGame('cache');
              }
            },
            function () {
              startGame('cache');
            },
          );
        });
      },
      function (error) {
        clearTimeout(unanswered);
        console.warn('hamcam: no offline copy (' + error + ')');
        startGame('network');
      },
    ).catch(function (error) {
      console.warn('hamcam: the offline copy went wrong (' + error + ')');
      startGame(wasControlled ? 'cache' : 'network');
    });
  }

  // --- the save menu: a save file in and out, in the desktop runner's format ----------------------
  var saveMessage = document.getElementById('hamcam-save-message');
  var messageTimer = null;
  var importing = false;

  function say(text, fault) {
    clearTimeout(messageTimer);
    saveMessage.textContent = text;
    saveMessage.style.background = fault ? '#b00' : '#245';
    saveMessage.hidden = false;
    saveMessage.dataset.fault = fault ? '1' : '0';
    // It covers the bottom of the game: a tap or a while puts it away.
    messageTimer = setTimeout(function () {
      saveMessage.hidden = true;
    }, fault ? 20000 : 6000);
  }
  saveMessage.addEventListener('click', function () {
    saveMessage.hidden = true;
  });

  function exportSave() {
    if (!module.calledRun || importing) {
      say('ゲームが始まってから書き出せます', true);
      return;
    }
    var text = module.ccall('hamcam_save_export', 'string', [], []);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
    link.download = 'hamcam-save-' + new Date().toISOString().slice(0, 10) + '.json';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () {
      URL.revokeObjectURL(link.href);
    }, 10000);
    say('セーブを書き出しました (' + link.download + ')');
  }

  // A save file is a few kilobytes; anything much larger is not one.
  var MAX_SAVE_FILE_BYTES = 1 << 20;
  var INCOMING = '/tmp/hamcam-import.json';

  function refuse(why) {
    say('セーブを読みこめませんでした。いまのセーブはそのままです。\n' + why, true);
  }

  function importSave(file) {
    if (!module.calledRun || importing) {
      refuse('ゲームが始まってから読みこめます');
      return;
    }
    if (file.size > MAX_SAVE_FILE_BYTES) {
      refuse(file.name + ': it is ' + file.size + ' bytes, too large for a save file');
      return;
    }
    file.arrayBuffer().then(function (buffer) {
      module.FS.writeFile(INCOMING, new Uint8Array(buffer));
      var why = module.ccall('hamcam_save_import', 'string', ['string', 'string'], [INCOMING, file.name]);
      if (why !== '') {
        refuse(why);
        return;
      }
      // The game has stopped on the new save; once it is in IndexedDB the page starts again on it.
      importing = true;
      say('セーブを読みこみました。ゲームを始めなおします');
      var save = module.hamcamSave;
      var failedBefore = save.failed;
      save.sync();
      var wait = setInterval(function () {
        if (!save.settled()) {
          return;
        }
        clearInterval(wait);
        if (save.failed !== failedBefore) {
          say('読みこんだセーブをこのブラウザにしまえませんでした。ページを読みなおすと前のセーブに戻ります', true);
          return;
        }
        location.reload();
      }, 50);
    }, function (error) {
      refuse(file.name + ': ' + error);
    });
  }

  var chooser = document.getElementById('hamcam-import-file');
  document.getElementById('hamcam-export').addEventListener('click', exportSave);
  document.getElementById('hamcam-import').addEventListener('click', function () {
    chooser.value = '';
    chooser.click();
  });
  chooser.addEventListener('change', function () {
    if (chooser.files && chooser.files.length > 0) {
      importSave(chooser.files[0]);
    }
  });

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

  try {
    boot();
  } catch (error) {
    // A browser that refuses service workers outright may throw on being asked.
    console.warn('hamcam: no offline copy (' + error + ')');
    startGame('network');
  }
  return module;
})();
