// Loads the game into the page: checks what the browser offers, downloads the program and its
// art with a progress bar, then starts it. The build fills in FILES and VERSION.
(function () {
  'use strict';
  var FILES = '@FILES@';      // {name: size in bytes} of what is downloaded before the start
  var VERSION = '@VERSION@';
  var loading = document.getElementById('loading');
  var fill = document.getElementById('fill');
  var bytesText = document.getElementById('bytes');

  function showMessage(text) {
    var message = document.getElementById('message');
    message.textContent = text;
    message.hidden = false;
    loading.hidden = true;
  }
  function showWarning(text) {
    var warning = document.getElementById('warning');
    warning.textContent = text;
    warning.hidden = false;
  }
  function megabytes(n) { return (n / 1048576).toFixed(1) + ' MB'; }

  // The game's timed sequences hand over to each other as WebAssembly tail calls: a module
  // of one function that tail-calls itself tells whether the browser has them.
  var tailCall = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0,
                                 10, 6, 1, 4, 0, 18, 0, 11]);
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      !WebAssembly.validate(tailCall)) {
    showMessage('This browser cannot run WebAssembly as Dressup Studio needs it. ' +
                'Please open the page in a current browser.');
    return;
  }
  var storageOffered = false;
  try { storageOffered = typeof indexedDB !== 'undefined' && indexedDB !== null; } catch (e) { storageOffered = false; }
  if (!storageOffered) {
    showWarning('This browser keeps no storage for this page (IndexedDB is off or refused), ' +
                'so your progress will be lost when the page closes.');
  }

  var total = 0;
  Object.keys(FILES).forEach(function (name) { total += FILES[name]; });
  var received = {};
  function progress(name, n) {
    received[name] = n;
    var sum = 0;
    Object.keys(received).forEach(function (k) { sum += received[k]; });
    fill.style.width = Math.min(100, (100 * sum) / total).toFixed(1) + '%';
    bytesText.textContent = megabytes(sum) + ' of ' + megabytes(total);
  }

  // Reads one file, counting its bytes as they arrive.
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (b) { progress(name, b.byteLength); return b; });
      }
      var reader = response.body.getReader();
      var parts = [], count = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(count), at = 0;
            parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return whole.buffer;
          }
          parts.push(step.value);
          count += step.value.length;
          progress(name, count);
          return pump();
        });
      }
      return pump();
    });
  }

  // The save as a file of the player's own: downloaded as it is kept, or an uploaded one put
  // back in its place after asking, checked as a backup is checked before it is put back.
  function offerSaveFile() {
    var box = document.getElementById('savefile');
    var actions = document.getElementById('saveactions');
    var toggle = document.getElementById('savetoggle');
    var status = document.getElementById('savestatus');
    var chooser = document.getElementById('importfile');
    function say(text) { status.textContent = text; status.hidden = !text; }
    // The keys go back to the game once a page control has been used.
    function backToGame() { document.activeElement && document.activeElement.blur && document.activeElement.blur(); }
    toggle.addEventListener('click', function () {
      actions.hidden = !actions.hidden;
      toggle.setAttribute('aria-expanded', String(!actions.hidden));
      if (actions.hidden) say('');
      backToGame();
    });
    document.getElementById('exportsave').addEventListener('click', function () {
      backToGame();
      var savePath = Module.ccall('dressup_save_path', 'string', [], []);
      var text;
      try { text = FS.readFile(savePath); } catch (e) { say('There is no progress to export yet.'); return; }
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], { type: 'application/json' }));
      link.download = 'SavedGame.json';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
      say('Your progress was saved as SavedGame.json.');
    });
    document.getElementById('importsave').addEventListener('click', function () {
      backToGame();
      chooser.value = '';
      chooser.click();
    });
    chooser.addEventListener('change', function () {
      var file = chooser.files && chooser.files[0];
      if (!file) return;
      if (!window.confirm('Put back the progress in ' + file.name + '? What you have now will be replaced.')) {
        say('Nothing was imported; your progress is as it was.');
        return;
      }
      file.arrayBuffer().then(function (bytes) {
        // The upload is read from a file of its own, outside the data folder.
        var upload = '/tmp/imported-save.json';
        FS.writeFile(upload, new Uint8Array(bytes));
        var problem = Module.ccall('dressup_import_save', 'string', ['string'], [upload]);
        try { FS.unlink(upload); } catch (e) { /* already gone */ }
        say(problem ? 'Not imported: ' + problem + '.' : 'The progress in ' + file.name + ' was put back.');
      }, function (err) {
        say('The file could not be read (' + err.message + '); your progress is as it was.');
      });
    });
    // Over the main menu only, where nothing of the game sits in that corner.
    function showOver(scene) {
      box.hidden = scene !== 'MainMenu';
      if (box.hidden) { actions.hidden = true; toggle.setAttribute('aria-expanded', 'false'); say(''); }
    }
    Module.onSceneShown = showOver;
    showOver(shownScene);
  }
  var shownScene = '';

  function registerWorker() {
    // After the first frame, so that it fetches nothing while the game downloads; its own
    // fetches then come from the browser's cache.
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.warn('No offline copy: ' + err);
    });
  }

  progress('dressup.wasm', 0);
  Promise.all([download('dressup.wasm'), download('dressup.data')]).then(function (got) {
    var data = got[1];
    window.Module = {
      canvas: document.getElementById('canvas'),
      wasmBinary: got[0],
      getPreloadedPackage: function () { return data; },
      print: function (t) { console.log(t); },
      printErr: function (t) { console.warn(t); },
      onSceneShown: function (name) { shownScene = name; },
      onFirstFrame: function () {
        loading.hidden = true;
        window.dressupFirstFrame = performance.now();
        registerWorker();
        offerSaveFile();
      },
      onStorageProblem: function (text) {
        showWarning('Progress is not kept in this browser\'s storage: ' + text + '. Play goes on.');
      },
      onGameFailed: function (text) { showMessage('The game could not start: ' + text); },
      onGameEnded: function () { showMessage('Thanks for playing Dressup Studio. Reload the page to play again.'); },
      version: VERSION
    };
    // "?scene=NAME" starts in another scene of the build, as the desktop's --scene does.
    var scene = new URLSearchParams(location.search).get('scene');
    if (scene) window.Module.arguments = ['--scene', scene];
    var script = document.createElement('script');
    script.src = 'dressup.js';
    script.onerror = function () { showMessage('The game could not be loaded. Check the connection and reload.'); };
    document.body.appendChild(script);
  }).catch(function (err) {
    showMessage('The game could not be downloaded (' + err.message + '). Check the connection and reload.');
  });
})();
