// The game's page: fetches the game with a progress bar, runs it in a canvas that fills the
// screen, goes full screen on the first tap, pauses the game while the phone is upright, turns
// the back gesture into the game's Escape, and shows a panel when the game stops.
(function () {
  'use strict';

  var name = 'velmora-racing';
  var files = window.gameFiles; // the byte size of each file, written in by the build
  var canvas = document.getElementById('canvas');
  var loading = document.getElementById('loading');
  var bar = document.getElementById('progress');
  var received = {};
  var started = false;

  function showProgress(file, bytes) {
    received[file] = Math.min(bytes, files[file]);
    var got = 0;
    var total = 0;
    Object.keys(files).forEach(function (key) {
      got += received[key] || 0;
      total += files[key];
    });
    bar.style.transform = 'scaleX(' + (total ? got / total : 0) + ')';
  }

  // The response for `file`, counting its bytes as they arrive.
  function fetchCounted(file) {
    return fetch(name + '.' + file).then(function (response) {
      if (!response.ok) throw new Error(name + '.' + file + ': HTTP ' + response.status);
      if (!response.body || !window.ReadableStream) return response;
      var reader = response.body.getReader();
      var bytes = 0;
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (chunk) {
            if (chunk.done) {
              showProgress(file, files[file]);
              controller.close();
              return;
            }
            bytes += chunk.value.length;
            showProgress(file, bytes);
            controller.enqueue(chunk.value);
          });
        },
      });
      return new Response(counted, { headers: response.headers });
    });
  }

  function stop(title, button) {
    loading.classList.add('done');
    document.getElementById('stopped-title').textContent = title;
    document.getElementById('again').textContent = button || 'Play again';
    document.getElementById('stopped').hidden = false;
  }

  function instantiate(response, imports) {
    if (!WebAssembly.instantiateStreaming) {
      return response.arrayBuffer().then(function (bytes) {
        return WebAssembly.instantiate(bytes, imports);
      });
    }
    // A server that does not name the type application/wasm still serves the bytes.
    var copy = response.clone();
    return WebAssembly.instantiateStreaming(response, imports).catch(function () {
      return copy.arrayBuffer().then(function (bytes) {
        return WebAssembly.instantiate(bytes, imports);
      });
    });
  }

  // Tests and tools drive the game with an automation script handed in before the page loads.
  var automation = window.gameAutomation;
  var scriptPath = '/automation.script';

  var dataBytes = null;
  var wasm;

  window.Module = {
    canvas: canvas,
    arguments: automation ? ['--script', scriptPath] : [],
    preRun: [function () {
      if (automation) window.Module.FS.writeFile(scriptPath, automation.script);
    }],
    instantiateWasm: function (imports, done) {
      wasm.then(function (response) { return instantiate(response, imports); })
        .then(function (result) { done(result.instance, result.module); })
        .catch(function (error) {
          console.error(error);
          stop('The game could not start');
        });
      return {};
    },
    getPreloadedPackage: function () { return dataBytes; },
    onFirstFrame: function () {
      started = true;
      window.gameFirstFrameAt = performance.now(); // read by the benchmark
      loading.classList.add('done');
      followOrientation();
    },
    onEnded: function () { stop('Thanks for playing'); },
    onAbort: function () { stop('The game stopped'); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  function load() {
    wasm = fetchCounted('wasm');
    var data = fetchCounted('data').then(function (response) { return response.arrayBuffer(); });
    var code = fetchCounted('js').then(function (response) { return response.text(); });
    Promise.all([code, data]).then(function (loaded) {
      dataBytes = loaded[1];
      var script = document.createElement('script');
      script.textContent = loaded[0];
      document.body.appendChild(script);
    }).catch(function (error) {
      console.error(error);
      stop('The game could not be loaded');
    });
  }

  // One tab at a time plays: two would each save their own copy of the progress over the
  // other's. The lock is held for as long as the page lives; after a reload the page that
  // went may hold it a moment longer, so it is asked for a few times.
  function claim(tries) {
    navigator.locks.request(name, { ifAvailable: true }, function (lock) {
      if (lock) {
        load();
        return new Promise(function () {});
      }
      if (tries > 1) setTimeout(function () { claim(tries - 1); }, 500);
      else stop('The game is open in another tab', 'Try again');
      return null;
    });
  }
  if (navigator.locks) claim(4);
  else load();

  document.getElementById('again').addEventListener('click', function () {
    location.reload();
  });

  // The first tap on a touch screen also asks for the whole screen, held in landscape.
  function goFullScreen(event) {
    if (event.pointerType !== 'touch') return;
    document.removeEventListener('pointerup', goFullScreen, true);
    var root = document.documentElement;
    var request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request) return;
    Promise.resolve(request.call(root, { navigationUI: 'hide' })).then(function () {
      if (screen.orientation && screen.orientation.lock) {
        return screen.orientation.lock('landscape');
      }
    }).catch(function () {});
  }
  document.addEventListener('pointerup', goFullScreen, true);

  // Upright, the game waits behind the rotate hint as it does when the page loses focus.
  var upright = window.matchMedia('(orientation: portrait)');
  function followOrientation() {
    if (started) window.Module._engine_web_focus(upright.matches ? 0 : 1);
  }
  upright.addEventListener('change', followOrientation);

  // Back (the gesture or the button) reaches the game as Escape: mid-race it opens the pause
  // menu instead of leaving the page. The entry it comes back to is laid at the first tap, as
  // browsers skip entries a page adds before the player has touched it.
  function guardBack() {
    document.removeEventListener('pointerup', guardBack, true);
    document.removeEventListener('keydown', guardBack, true);
    history.pushState({ game: true }, '');
  }
  document.addEventListener('pointerup', guardBack, true);
  document.addEventListener('keydown', guardBack, true);
  window.addEventListener('popstate', function () {
    if (!started) return;
    window.Module._engine_web_back();
    history.pushState({ game: true }, '');
  });
})();
