// Loads Marubel into the page and stands between the game and the browser. It shows the
// loading card (in the player's language when a visit has told it, else in the browser's),
// downloads the wasm and the data package with a progress bar, and starts the game in the
// canvas. Around the game it keeps the page a phone app: one game per browser (a second tab
// waits), no gesture scrolls, zooms or selects, the browser's back acts as the phone's back key
// through a history entry, the game hears when the page is hidden, the storage is asked to be
// persistent, and the service worker keeps the site for offline visits.
(function () {
  'use strict';

  var WORDS = window.MARUBEL_WORDS;
  var LANGUAGE_KEY = 'marubel.language';
  var LOCK_NAME = 'marubel-game';
  var STALLED_MS = 15000;  // a new version whose files stop coming for this long is not waited for
  var cover = document.getElementById('cover');
  var statusLine = document.getElementById('status');
  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var action = document.getElementById('action');
  var canvas = document.getElementById('canvas');
  var language = chooseLanguage();
  var started = false;  // the game has drawn its first frame and holds the page
  var game = null;      // the game's own handle, for the page's calls into it
  var hadWorker = 'serviceWorker' in navigator && !!navigator.serviceWorker.controller;

  function chooseLanguage() {
    try {
      var kept = localStorage.getItem(LANGUAGE_KEY);
      if (WORDS[kept]) return kept;
    } catch (e) { /* storage blocked: fall back to the browser's languages */ }
    var wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    for (var i = 0; i < wanted.length; ++i) {
      var code = String(wanted[i]).toLowerCase().split('-')[0];
      if (code === 'in') code = 'id';  // the old code for Indonesian
      if (WORDS[code]) return code;
    }
    return 'en';
  }

  function say(key) {
    return (WORDS[language] || WORDS.en)[key];
  }

  // Once the card offers a way on (the game failed or ended), progress no longer moves it.
  var offered = false;

  function showStatus(key, progress) {
    if (offered) return;
    document.documentElement.lang = language;
    statusLine.textContent = say(key);
    bar.hidden = progress === undefined;
    if (progress !== undefined) {
      var percent = Math.round(Math.max(0, Math.min(1, progress)) * 100);
      fill.style.width = percent + '%';
      bar.setAttribute('aria-valuenow', String(percent));
    }
  }

  function offer(key, buttonKey, onTap) {
    cover.classList.remove('gone');
    offered = false;
    showStatus(key);
    offered = true;
    action.textContent = say(buttonKey);
    action.hidden = false;
    action.onclick = onTap;
  }

  function reload() {
    location.reload();
  }

  // ---------------------------------------------------------------- the page as an app

  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(function (error) {
      console.warn('Marubel: no offline copy of the game:', error);
    });
    // A new version took over while this visit was still loading: load the new one.
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (hadWorker && !started) reload();
    });
  }

  // Whether the files kept for offline visits are of `version`. When they are of an older one,
  // the service worker is fetching the new version now; the page waits for it (it takes over
  // and the page loads again) rather than start the old.
  function keptVersionIs(version) {
    if (!hadWorker || !window.caches) return Promise.resolve(true);
    return caches.has('marubel-' + version);
  }

  // Shows the new version's files coming in; should they stop coming (the worker failed), the
  // page starts whatever its worker serves.
  function waitForNewVersion(site) {
    var count = Object.keys(site.sizes).length;
    var seen = -1;
    var since = Date.now();
    var poll = function () {
      caches.open('marubel-' + site.version).then(function (cache) {
        return cache.keys();
      }).then(function (kept) {
        showStatus('loading', kept.length / count);
        if (kept.length !== seen) {
          seen = kept.length;
          since = Date.now();
        }
        if (Date.now() - since > STALLED_MS) return loadVersion(site);
        setTimeout(poll, 250);
      }).catch(function () {
        loadVersion(site);
      });
    };
    poll();
    navigator.serviceWorker.getRegistration().then(function (registration) {
      if (registration) return registration.update();
    }).catch(function () { /* the worker already fetches it */ });
  }

  function keepStorage() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persisted().then(function (persistent) {
      return persistent || navigator.storage.persist();
    }).catch(function () { /* the browser decides; the saves are kept either way */ });
  }

  function guardGestures() {
    var cancel = function (event) { event.preventDefault(); };
    ['touchmove', 'gesturestart', 'gesturechange', 'dblclick', 'contextmenu', 'selectstart', 'dragstart']
      .forEach(function (type) { document.addEventListener(type, cancel, { passive: false }); });
    document.addEventListener('touchstart', function (event) {
      if (event.touches.length > 1) event.preventDefault();  // a pinch
    }, { passive: false });
    document.addEventListener('wheel', function (event) {
      if (event.ctrlKey) event.preventDefault();  // a trackpad's pinch or ctrl+wheel zoom
    }, { passive: false });
  }

  // The browser's back (Android's back gesture) lands on an entry the page keeps in front of
  // itself, and becomes the game's back key; the entry is put back at once, so the page is
  // never left by accident. It is first made at the player's first touch: browsers skip, for
  // the back button, entries a page made before anyone used it.
  function guardBack() {
    var guarded = false;
    var guard = function () {
      if (guarded) return;
      guarded = true;
      history.pushState({ marubel: 'game' }, '');
    };
    ['pointerdown', 'keydown', 'touchstart'].forEach(function (type) {
      document.addEventListener(type, guard, { capture: true, passive: true });
    });
    window.addEventListener('popstate', function () {
      guarded = false;
      guard();
      if (started) Module._marubel_back(game);
    });
  }

  function followVisibility() {
    var tell = function (hidden) {
      if (started) Module._marubel_hidden(game, hidden ? 1 : 0);
    };
    document.addEventListener('visibilitychange', function () { tell(document.hidden); });
    window.addEventListener('pagehide', function () { tell(true); });
    window.addEventListener('pageshow', function (event) {
      if (event.persisted) tell(document.hidden);
    });
  }

  // ---------------------------------------------------------------- loading

  // Downloads one file as an ArrayBuffer, reporting the bytes as they come.
  function download(name, version, onBytes) {
    return fetch(name + '?v=' + version).then(function (response) {
      if (!response.ok) throw new Error(name + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          onBytes(buffer.byteLength);
          return buffer;
        });
      }
      var reader = response.body.getReader();
      var parts = [];
      var length = 0;
      var next = function () {
        return reader.read().then(function (step) {
          if (step.done) return;
          parts.push(step.value);
          length += step.value.length;
          onBytes(step.value.length);
          return next();
        });
      };
      return next().then(function () {
        var whole = new Uint8Array(length);
        var at = 0;
        parts.forEach(function (part) {
          whole.set(part, at);
          at += part.length;
        });
        return whole.buffer;
      });
    });
  }

  function loadScript(src) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement('script');
      script.src = src;
      script.onload = resolve;
      script.onerror = function () { reject(new Error('cannot load ' + src)); };
      document.body.appendChild(script);
    });
  }

  function load() {
    showStatus('loading', 0);
    fetch('files.json', { cache: 'no-cache' }).then(function (response) {
      if (!response.ok) throw new Error('files.json: HTTP ' + response.status);
      return response.json();
    }).then(function (site) {
      return keptVersionIs(site.version).then(function (current) {
        if (current) return loadVersion(site);
        waitForNewVersion(site);
      });
    }).catch(function (error) {
      console.warn('Marubel: the game could not be loaded:', error);
      offer('failed', 'retry', reload);
    });
  }

  function loadVersion(site) {
    var total = site.sizes['marubel.wasm'] + site.sizes['marubel.data'];
    var received = 0;
    var onBytes = function (count) {
      received += count;
      showStatus('loading', received / total);
    };
    return Promise.all([download('marubel.wasm', site.version, onBytes),
      download('marubel.data', site.version, onBytes)]).then(function (files) {
      showStatus('preparing', 1);
      start(site.version, files[0], files[1]);
    });
  }

  function start(version, wasm, data) {
    window.Module = {
      canvas: canvas,
      arguments: [],
      wasmBinary: wasm,
      getPreloadedPackage: function () { return data; },
      locateFile: function (path) { return path + '?v=' + version; },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) {
        console.warn('Marubel stopped:', what);
        offer('failed', 'retry', reload);
      },
      // The game's own words to the page (web/page_link.cpp).
      marubelPage: {
        firstFrame: function () {
          performance.mark('marubel-first-frame');  // read by bench/web
          game = Module.marubelGame;
          started = true;
          cover.classList.add('gone');
          canvas.focus();
        },
        language: function (code) {
          if (!WORDS[code]) return;
          language = code;
          try { localStorage.setItem(LANGUAGE_KEY, code); } catch (e) { /* not kept: fine */ }
        },
        ended: function (why) {
          started = false;
          if (why === 'failed') offer('failed', 'retry', reload);
          else offer('ended', 'again', reload);
        },
      },
      // Questions about the screen, for tests and the curious: "where OBJECT", "dump OBJECT",
      // "scene" (web/browser_game.h).
      marubelAsk: function (question) {
        return game ? Module.ccall('marubel_answer', 'string', ['number', 'string'], [game, question]) : '';
      },
    };
    loadScript('data.js?v=' + version).then(function () {
      return loadScript('marubel.js?v=' + version);
    }).catch(function (error) {
      console.warn('Marubel: the game could not be loaded:', error);
      offer('failed', 'retry', reload);
    });
  }

  // One game per browser: a second tab waits until the first is closed.
  function oneAtATime(begin) {
    if (!navigator.locks || !navigator.locks.request) return begin();
    var forever = function () { return new Promise(function () {}); };
    navigator.locks.request(LOCK_NAME, { ifAvailable: true }, function (lock) {
      if (lock) {
        begin();
        return forever();
      }
      showStatus('elsewhere');
      navigator.locks.request(LOCK_NAME, function () {
        begin();
        return forever();
      });
    });
  }

  keepOffline();
  keepStorage();
  guardGestures();
  guardBack();
  followVisibility();
  if (typeof WebAssembly !== 'object' || !window.WebGLRenderingContext) {
    showStatus('unsupported');
    return;
  }
  oneAtATime(load);
})();
